// The select screen's picture: the window, the list of worlds or hell stages
// with their best results and clear marks, or the edit menu, and while the
// menu is open the cursor.
#pragma once

#include "app/menus/SelectMenu.h"
#include "scene/SceneContext.h"

namespace vh::app {

void DrawSelect(scene::SceneContext& ctx, const SelectMenu& menu, bool withCursor);

}  // namespace vh::app
