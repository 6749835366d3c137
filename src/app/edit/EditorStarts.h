// The ways into the editor: from the edit menu (a fresh stage) and straight
// from the command line (`vormholt --edit [FILE]`), and what the editor
// scene is given to reach the application's files and dialogs.
#pragma once

#include <filesystem>
#include <optional>

#include "app/AppState.h"
#include "editor/scene/EditRun.h"

namespace vh::app {

editor::EditRun MakeEditRun(AppState& app);

// The edit menu's entry: the default palette, a new stage, no current files.
void PrepareEditor(AppState& app);

// Makes the editor the first scene, on `file` when one is given (a stage,
// replay or older stage file) or on a new stage. A file that does not load
// is shown and the editor opens on a new stage.
void StartInEditor(AppState& app, const std::optional<std::filesystem::path>& file);

// The program is closing during a test play: the stage in memory is the
// editor's, so unsaved work goes to the recovery file as the editor's own
// close does.
void KeepTestPlayStage(AppState& app);

}  // namespace vh::app
