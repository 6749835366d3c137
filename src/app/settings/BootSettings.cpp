/*
 * Reads and writes the boot file: two 32-bit integers, the drawing mode then the dialog switch, in
 * the same order both ways.
 */
#include "app/settings/BootSettings.h"

#include "base/AtomicSave.h"
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/WholeFile.h"

namespace vh::app {

std::optional<BootSettings> ParseBoot(std::span<const uint8_t> bytes) {
  // Any size other than kBootBytes is refused, so a short or padded file gives nothing.
  if (bytes.size() != kBootBytes) return std::nullopt;
  base::ByteReader in(bytes);
  BootSettings settings;
  in.I32(settings.drawMode, "the drawing mode");
  in.I32(settings.hideDialog, "the dialog switch");
  return settings;
}

bool ReadBoot(const std::filesystem::path& file, BootSettings& settings) {
  // A long file is refused by its size, without being read.
  const base::FileBytes read = base::ReadWholeFile(file, kBootBytes);
  const auto parsed = ParseBoot(read.bytes);
  // On failure the caller's settings stay as they were.
  if (!parsed) return false;
  settings = *parsed;
  return true;
}

bool WriteBoot(const std::filesystem::path& file, const BootSettings& settings) {
  base::ByteWriter bytes;
  bytes.I32(settings.drawMode);
  bytes.I32(settings.hideDialog);
  // Success is the ok flag of the atomic write.
  return base::WriteFileAtomically(file, bytes.Data()).ok;
}

}  // namespace vh::app
