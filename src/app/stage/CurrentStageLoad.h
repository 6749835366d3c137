// Loading a file into the one current stage and palette, for the game or for
// the editor, and showing why one did not load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/AppState.h"
#include "stage/LoadResult.h"

namespace vh::app {

// Loads `file` through the loading worker; for a replay its records go to
// `inputLog`. A load that must end the program has asked the window to close.
stage::LoadResult LoadIntoCurrentStage(AppState& app, const std::filesystem::path& file, bool forEditor,
                                       std::vector<int32_t>* inputLog = nullptr);

// The reason in a message box, or that the file cannot be opened.
void ShowLoadFailure(AppState& app, const std::filesystem::path& file, const stage::LoadResult& result);

}  // namespace vh::app
