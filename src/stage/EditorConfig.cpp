/*
 * Builds, reads and writes the editor's configuration record, stored as the file-version bytes
 * followed by the raw EditorConfig struct, and uses it to choose the palette the editor starts
 * with. LoadEditorDefaultPalette ties the pieces together. It reads the config through
 * ReadEditorConfig and ParseEditorConfig. When the file is missing or damaged it falls back to a
 * fresh record holding kDefaultPalettePath, and may write that record out. It then loads the named
 * palette, or builds the built-in one when that load fails.
 */
#include "stage/EditorConfig.h"

#include <algorithm>
#include <cstring>

#include "stage/FileVersion.h"
#include "stage/PaletteFile.h"
#include "stage/StageFileParts.h"

namespace vh::stage {

EditorConfig MakeEditorConfig(std::string_view palettePath) {
  EditorConfig config;
  // Zeroing the whole record first leaves reserved and every byte after the copied path at 0, so
  // the written file carries no stray bytes and the path always ends in a NUL.
  std::memset(&config, 0, sizeof config);
  // The cut keeps the last byte free for the NUL: a 300-byte path copies 259 bytes.
  const std::size_t n = std::min(palettePath.size(), sizeof config.palettePath - 1);
  std::memcpy(config.palettePath, palettePath.data(), n);
  return config;
}

std::string_view PalettePathOf(const EditorConfig& config) {
  // The search stays inside the 260-byte array, so a record with no NUL yields all 260 bytes
  // rather than running past the array.
  const char* end = std::find(config.palettePath, config.palettePath + sizeof config.palettePath, '\0');
  return {config.palettePath, static_cast<std::size_t>(end - config.palettePath)};
}

bool ParseEditorConfig(std::span<const uint8_t> bytes, EditorConfig& out) {
  // The leading version bytes are skipped, not checked; a file shorter than them plus 292 bytes is
  // rejected, and any bytes after the record are ignored.
  if (bytes.size() < kFileVersionBytes + sizeof(EditorConfig)) return false;
  std::memcpy(&out, bytes.data() + kFileVersionBytes, sizeof out);
  // A path read from disk goes through TerminateText with the array's size before callers treat it
  // as text.
  TerminateText(out.palettePath, sizeof out.palettePath);
  return true;
}

UserFileStatus ReadEditorConfig(const std::filesystem::path& path, EditorConfig& config) {
  // CannotOpen counts as missing; every other non-Ok read status, or a parse failure, counts as
  // damaged.
  const FileBytes file = ReadWholeFile(path, 4096);
  if (file.status == ReadStatus::CannotOpen) return UserFileStatus::Missing;
  EditorConfig read;
  if (file.status != ReadStatus::Ok || !ParseEditorConfig(file.bytes, read)) return UserFileStatus::Damaged;
  // config is assigned only on success, so the caller's value survives a missing or damaged file.
  config = read;
  return UserFileStatus::Loaded;
}

SaveResult WriteEditorConfig(const std::filesystem::path& path, const EditorConfig& config,
                             const WriteOptions& options) {
  ByteWriter out;
  out.Bytes(kFileVersionImage, kFileVersionBytes);
  out.Bytes(&config, sizeof config);
  return WriteFileReplacing(path, out.Data(), options);
}

DefaultPaletteOutcome LoadEditorDefaultPalette(const base::DataFolder& data, Palette& palette,
                                               bool writeMissingConfig, const WriteOptions& options) {
  DefaultPaletteOutcome outcome;
  EditorConfig config = MakeEditorConfig(kDefaultPalettePath);
  const UserFileStatus status = ReadEditorConfig(data.EditConfigFile(), config);
  if (status != UserFileStatus::Loaded) {
    config = MakeEditorConfig(kDefaultPalettePath);
    // Only a missing file is written; a damaged file is left on disk as it is and is not
    // overwritten with defaults.
    if (writeMissingConfig && status == UserFileStatus::Missing)
      outcome.configWrite = WriteEditorConfig(data.EditConfigFile(), config, options);
  }
  outcome.palettePath = std::string(PalettePathOf(config));
  // Any failure to load the named palette falls through to BuildDefaultPalette, while palettePath
  // still records the path that was tried.
  outcome.fromFile = LoadPaletteFile(data.Resolve(outcome.palettePath), palette).ok();
  if (!outcome.fromFile) BuildDefaultPalette(palette);
  return outcome;
}

}  // namespace vh::stage
