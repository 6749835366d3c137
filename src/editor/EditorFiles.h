// The files the editor works on, kept by the application across the test
// plays that end the editor scene, and the names its saves choose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/AtomicSave.h"
#include "stage/FileIo.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::editor {

struct EditorFiles {
  std::filesystem::path stage;    // the current stage file; empty: none
  std::filesystem::path palette;  // the current palette file; empty: none
  // The stage and palette as they were last saved or loaded, to tell
  // whether leaving would lose work.
  uint64_t savedFingerprint = 0;
};

// The file an overwrite save writes without a dialog: the current file when
// its extension is exactly the save extension.
std::optional<std::filesystem::path> OverwriteTarget(const std::filesystem::path& current);

// The name the save dialog proposes. For an overwrite save that fell
// through to the dialog: the current file's name with the save extension,
// empty without a current file. For "save as": that name only when the
// current file is of the older generation.
std::string ProposedStageName(const std::filesystem::path& current, bool saveAs);

// A digest of everything a stage file would hold.
uint64_t StageFingerprint(const stage::Stage& stage, const stage::Palette& palette);

// Where the editor keeps an unsaved stage when the program closes.
std::filesystem::path RecoveryFile(const std::filesystem::path& dataRoot);

// The stage differs from what was last saved or loaded.
bool HasUnsavedChanges(const EditorFiles& files, const stage::Stage& stage, const stage::Palette& palette);

// Writes the stage to the recovery file when it changed since it was last
// saved or loaded; nothing to do counts as success.
stage::SaveResult KeepUnsavedStage(const EditorFiles& files, const stage::Stage& stage, const stage::Palette& palette,
                                   const std::filesystem::path& dataRoot, const base::WriteOptions& options);

}  // namespace vh::editor
