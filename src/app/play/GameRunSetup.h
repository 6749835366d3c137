// The game scene's run as the application holds it, and starting a run
// straight from a stage file (`vormholt --play FILE`).
#pragma once

#include <filesystem>

#include "app/AppState.h"
#include "game/scene/GameScene.h"

namespace vh::app {

// What a new game scene plays: the run progress, the play mode of the scene
// switch, the records and the loader of the next stage.
game::GameRun MakeGameRun(AppState& app);

// Loads `file` as a user stage and makes the game the first scene, as the
// edit menu's play entry does. A file that does not load is shown in a
// message box and the title comes first instead.
void StartWithStage(AppState& app, const std::filesystem::path& file);

// A file the file dialog chose: relative ones lie in the data folder.
std::filesystem::path ChosenFile(const AppState& app, const std::filesystem::path& file);

// Loads the newest numbered version of a built-in stage ("data/...stg3p");
// a damaged file is shown, a missing one is passed over quietly.
bool LoadNumberedStage(AppState& app, const std::filesystem::path& base);

// Loads a user's stage (or a replay's stage); one that does not load is shown
// in a message box and nothing changes.
bool LoadUserStage(AppState& app, const std::filesystem::path& file);

// Loads a replay file: its stage becomes the current stage and its records
// the current replay log, rewound. A file that does not load is shown in a
// message box and nothing changes; false then.
bool LoadReplay(AppState& app, const std::filesystem::path& file);

// Loads `file` as a replay and makes its playback the first scene, as the
// title menu's replay entry does; a file that does not load leaves the title
// first.
void StartWithReplay(AppState& app, const std::filesystem::path& file);

}  // namespace vh::app
