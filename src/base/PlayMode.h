// How a run was started: what the title menu chose. The number is the title
// menu entry's, which also picks its caption in the title bitmap.
#pragma once

#include <cstdint>

namespace vh::base {

enum class PlayMode : int32_t {
  kNormal = 0,    // the worlds
  kHell = 1,      // the hell stages
  kEditMenu = 2,  // a user stage from the edit menu (and the editor's test play)
  kReplay = 3,
  kQuit = 4,      // the title's quit entry: no run
};

}  // namespace vh::base
