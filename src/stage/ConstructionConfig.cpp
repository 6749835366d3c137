/*
 * Builds, checks, reads and writes the 100-byte construction record, which the file stores right
 * after the file-version image. Reading starts from the defaults, so a missing or damaged file
 * still leaves a usable config. Parsing copies the raw record, turns a stored frame rate of 0 into
 * 60, and refuses world or hell counts outside 0..kMaxWorlds. Writing emits the version image
 * followed by the record bytes unchanged.
 */
#include "stage/ConstructionConfig.h"

#include <cstring>

#include "stage/ByteIo.h"
#include "stage/FileVersion.h"

namespace vh::stage {

ConstructionConfig DefaultConstructionConfig() {
  ConstructionConfig c;
  // Zeroing the whole record first clears every flag and the reserved bytes, so equality checks
  // and written images hold no stray values.
  std::memset(&c, 0, sizeof c);
  c.musicEnabled = 1;
  c.normalWorldsEntry = c.hellStagesEntry = c.userStagesEntry = 1;
  c.worldCount = 4;
  c.hellCount = 8;
  c.livesNormal = c.livesHell = c.livesUser = 3;
  c.frameRate = 60;
  return c;
}

int FrameRateTarget(const ConstructionConfig& config) {
  return config.fixedFrameRate != 0 ? config.frameRate : 60;
}

bool ParseConstructionConfig(std::span<const uint8_t> bytes, ConstructionConfig& out) {
  // A file shorter than the version plus one record is refused and out is left untouched; bytes
  // after the record are ignored.
  if (bytes.size() < kFileVersionBytes + sizeof(ConstructionConfig)) return false;
  ConstructionConfig c;
  std::memcpy(&c, bytes.data() + kFileVersionBytes, sizeof c);
  // This runs before the range check, so an old file that stored 0 passes as 60 rather than
  // failing the "below 1" test.
  if (c.frameRate == 0) c.frameRate = 60;
  if (c.worldCount < 0 || c.worldCount > kMaxWorlds || c.hellCount < 0 || c.hellCount > kMaxWorlds ||
      c.frameRate < 1)
    return false;
  out = c;
  return true;
}

UserFileStatus ReadConstructionConfig(const std::filesystem::path& path, ConstructionConfig& config) {
  // Parse assigns config only on success, so on the Missing and Damaged paths config still holds
  // these defaults.
  config = DefaultConstructionConfig();
  const FileBytes file = ReadWholeFile(path, 1024);
  if (file.status == ReadStatus::CannotOpen) return UserFileStatus::Missing;
  if (file.status != ReadStatus::Ok || !ParseConstructionConfig(file.bytes, config))
    return UserFileStatus::Damaged;
  return UserFileStatus::Loaded;
}

SaveResult WriteConstructionConfig(const std::filesystem::path& path, const ConstructionConfig& config,
                                   const WriteOptions& options) {
  ByteWriter out;
  out.Bytes(kFileVersionImage, kFileVersionBytes);
  out.Bytes(&config, sizeof config);
  return WriteFileReplacing(path, out.Data(), options);
}

}  // namespace vh::stage
