// The select screen's rows, kept by the scene manager while the menus come
// and go; choosing a title entry forgets them.
#pragma once

namespace vh::app {

struct MenuMemory {
  int editMenuRow = 0;
  int listRow = 0;
  int listScroll = 0;
};

}  // namespace vh::app
