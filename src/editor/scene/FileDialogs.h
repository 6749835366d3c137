// The editor's file work behind its buttons and file menu: saving the stage
// over its own file or under a chosen name, loading a stage, saving and
// loading the palette, choosing the default palette, and the fingerprint
// that tells unsaved work.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/scene/EditRun.h"
#include "editor/scene/Feedback.h"
#include "editor/scene/TextMenu.h"
#include "scene/Modal.h"
#include "scene/SceneContext.h"

namespace vh::editor {

// Where the dialogs go, and whom they tell of another stage in memory.
struct FileDialogLinks {
  std::unique_ptr<scene::Modal>& dialog;
  std::optional<TextMenu>& notice;  // the "saved" note
  std::function<void()> stageLoaded;
};

class FileDialogs {
 public:
  FileDialogs(scene::SceneContext& ctx, EditRun& run, const Feedback& feedback, FileDialogLinks links);

  // Writes the stage over its own file when that is of this version, else
  // asks for a name.
  void SaveOverwrite();
  void SaveAs();
  void OpenStageLoadDialog();
  void OpenPaletteDialog(bool save);
  void OpenDefaultPaletteDialog();
  // The stage and palette in memory count as saved.
  void MarkSaved();

 private:
  void Ask(const scene::FileDialogRequest& request, scene::FileChosen done);
  void OpenStageSaveDialog(const std::string& proposed);
  bool WriteStage(const std::filesystem::path& file);
  void UsePalette(const std::filesystem::path& file, bool save);

  scene::SceneContext& ctx_;
  EditRun& run_;
  const Feedback& feedback_;
  FileDialogLinks links_;
};

}  // namespace vh::editor
