#include "input/KeyAssignment.h"

#include <fstream>
#include <vector>

#include "base/ByteReader.h"
#include "platform/VirtualKeys.h"

namespace vh::input {

KeyAssignment DefaultKeyAssignment() {
  namespace vk = platform::vk;
  const std::array<uint16_t, kKeyEntryCount> codes{
      vk::kLeft, vk::kRight, vk::kUp, vk::kDown, 'Z', 'X', 'C', 'V'};
  KeyAssignment keys;
  for (int i = 0; i < kKeyEntryCount; ++i) keys.entries[i] = {kKeyboardDevice, codes[i], 0};
  return keys;
}

std::optional<KeyAssignment> ParseKeyAssignment(std::span<const uint8_t> bytes) {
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
  keys = DefaultKeyAssignment();
  std::ifstream in(file, std::ios::binary);
  if (!in) return KeyFileStatus::Missing;
  // One byte more than the record tells a long file from an exact one
  // without reading all of it.
  std::vector<uint8_t> bytes(kKeyAssignmentBytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  const auto parsed = ParseKeyAssignment(bytes);
  if (!parsed) return KeyFileStatus::WrongSize;
  keys = *parsed;
  return KeyFileStatus::Loaded;
}

}  // namespace vh::input
