/*
 * Chooses the save target and the proposed name from the current file's extension, and detects
 * unsaved work by hashing the serialized stage. The savedFingerprint kept in EditorFiles is
 * compared with a fresh StageFingerprint. KeepUnsavedStage uses that test to decide whether to
 * write the recovery file.
 */
#include "editor/EditorFiles.h"

#include <string_view>
#include <vector>

#include "stage/FileVersion.h"
#include "stage/StageFile.h"

namespace vh::editor {

namespace {

// The extension without its dot.
std::string ExtensionOf(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  // A path without an extension gives an empty string; otherwise the leading dot is dropped, so
  // ".b" becomes "b".
  return extension.empty() ? extension : extension.substr(1);
}

std::string WithSaveExtension(const std::filesystem::path& file) {
  // Only the stem is kept, so a name in the older format is proposed under the same base name with
  // the current save extension.
  return file.stem().string() + "." + std::string(stage::kStageExtension);
}

}  // namespace

std::optional<std::filesystem::path> OverwriteTarget(const std::filesystem::path& current) {
  // Any other extension, including the older generation's, sends the save to the dialog instead.
  if (current.empty() || ExtensionOf(current) != stage::kStageExtension) return std::nullopt;
  return current;
}

std::string ProposedStageName(const std::filesystem::path& current, bool saveAs) {
  if (current.empty()) return {};
  const bool older = ExtensionOf(current).starts_with(stage::kOlderStagePrefix);
  // With "save as", a current-format file gets no proposed name, only an older-format one does.
  if (saveAs && !older) return {};
  return WithSaveExtension(current.filename());
}

uint64_t StageFingerprint(const stage::Stage& stage, const stage::Palette& palette) {
  // FNV-1a over the file image: cheap next to writing the file, and two
  // different stages colliding would need a 64-bit accident.
  uint64_t hash = 14695981039346656037ull;
  // The hash covers exactly the bytes SerializeStage produces, so an edit that leaves the file
  // image unchanged does not count as unsaved.
  for (uint8_t byte : stage::SerializeStage(stage, palette, nullptr)) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::filesystem::path RecoveryFile(const std::filesystem::path& dataRoot) {
  return dataRoot / "user_data" / "stg3" / ("recovery." + std::string(stage::kStageExtension));
}

bool HasUnsavedChanges(const EditorFiles& files, const stage::Stage& stage, const stage::Palette& palette) {
  return StageFingerprint(stage, palette) != files.savedFingerprint;
}

stage::SaveResult KeepUnsavedStage(const EditorFiles& files, const stage::Stage& stage, const stage::Palette& palette,
                                   const std::filesystem::path& dataRoot, const base::WriteOptions& options) {
  // An unchanged stage writes nothing and returns a default SaveResult, which the header treats as
  // success.
  if (!HasUnsavedChanges(files, stage, palette)) return {};
  return stage::SaveStageFile(RecoveryFile(dataRoot), stage, palette, nullptr, options);
}

}  // namespace vh::editor
