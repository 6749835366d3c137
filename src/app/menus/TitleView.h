// The title screen's picture: the logo, the captions of the menu's entries
// and, while the menu is open, the cursor.
#pragma once

#include "app/menus/TitleMenu.h"
#include "scene/SceneContext.h"

namespace vh::app {

void DrawTitle(scene::SceneContext& ctx, const TitleMenu& menu, bool withCursor);

}  // namespace vh::app
