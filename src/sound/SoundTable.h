// The 31 sound-effect groups: the files they are loaded from, in the order
// of their ids.
#pragma once

#include <array>

#include "base/SoundId.h"

namespace vh::sound {

inline constexpr int kSoundGroupCount = base::kSoundIdCount;

struct SoundTableRow {
  const char* fileName;  // Windows path, UTF-8 ("wave\\決定.wav")
  int bufferCount;
  int volume;  // hundredths of a decibel, 0 = full
};

extern const std::array<SoundTableRow, kSoundGroupCount> kSoundTable;

}  // namespace vh::sound
