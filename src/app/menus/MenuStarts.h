// The menus' ways into the game and the editor over the application's run
// data: each loads its stage as the current one and sets up the run.
#pragma once

#include "app/AppState.h"
#include "app/menus/MenuRun.h"

namespace vh::app {

MenuRun MakeMenuRun(AppState& app);

}  // namespace vh::app
