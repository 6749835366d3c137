// What the editor scene reaches beyond the scene context: the files it works
// on, the test play it starts, the file dialog, and the loading and message
// services of the application.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/AtomicSave.h"
#include "editor/EditorFiles.h"
#include "scene/dialogs/FileChooser.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::editor {

struct EditRun {
  EditorFiles& files;
  bool& testPlay;                           // set while the game plays the stage being edited
  std::filesystem::path& gameStageFile;     // the file the game names its replays after
  scene::FileChooser chooseFile;            // null: no dialog, every choice counts as cancelled
  // Loads a stage, replay or older stage file into the current stage and
  // palette for editing; false, with the reason shown, when it did not load.
  std::function<bool(const std::filesystem::path& file)> loadStage{};
  std::function<void(const std::string& utf8)> showError{};  // a message box
  std::function<uint64_t()> freeMemoryBytes{};  // what a larger stage may take; null: no limit
  base::WriteOptions writeOptions{};        // how saves reach the disk
  draw::SystemFont* font = nullptr;         // the dialogs' text; null without a Japanese face
};

}  // namespace vh::editor
