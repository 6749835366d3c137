/*
 * Builds key assignments: a keyboard default in the readers' entry order, parsing of the
 * fixed-size record, and loading it from a file.
 */
#include "input/KeyAssignment.h"

#include "base/ByteReader.h"
#include "base/WholeFile.h"
#include "platform/VirtualKeys.h"

namespace vh::input {

KeyAssignment DefaultKeyAssignment() {
  namespace vk = platform::vk;
  const std::array<uint16_t, kKeyEntryCount> codes{
      vk::kLeft, vk::kRight, vk::kUp, vk::kDown, 'Z', 'X', 'C', 'V'};
  KeyAssignment keys;
  // Entries 0..3 are left, right, up and down, 4..7 buttons 1 to 4, the order ReadCustomInput
  // reads them in.
  for (int i = 0; i < kKeyEntryCount; ++i) keys.entries[i] = {kKeyboardDevice, codes[i], 0};
  return keys;
}

std::optional<KeyAssignment> ParseKeyAssignment(std::span<const uint8_t> bytes) {
  // Only the exact record size parses: eight entries of device, code and reserved field, then the
  // three counts, whose values are not checked here.
  if (bytes.size() != kKeyAssignmentBytes) return std::nullopt;
  base::ByteReader in(bytes);
  KeyAssignment keys;
  for (KeyEntry& entry : keys.entries) {
    in.I32(entry.device, "a key entry");
    in.U16(entry.code, "a key entry");
    in.U16(entry.reserved, "a key entry");
  }
  in.I32(keys.entryCount, "the entry count");
  in.I32(keys.joystickCount, "the joystick count");
  in.I32(keys.customInUse, "the in-use switch");
  return keys;
}

KeyFileStatus LoadKeyAssignment(const std::filesystem::path& file, KeyAssignment& keys) {
  // Defaults are set first so any failure returns with the default assignment in place.
  keys = DefaultKeyAssignment();
  // A long file is refused by its size, without being read.
  const base::FileBytes read = base::ReadWholeFile(file, kKeyAssignmentBytes);
  if (read.status == base::ReadStatus::CannotOpen) return KeyFileStatus::Missing;
  const auto parsed = ParseKeyAssignment(read.bytes);
  if (!parsed) return KeyFileStatus::WrongSize;
  keys = *parsed;
  return KeyFileStatus::Loaded;
}

}  // namespace vh::input
