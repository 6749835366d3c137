// The sound effect an item's `effectSound` setting plays.
#pragma once

#include <array>

namespace vh::stage {

inline constexpr std::array<int, 17> kEffectSoundIds{0, 4, 24, 25, 26, 19, 20, 21, 22, 23, 9, 30, 27, 28, 29, 18, 3};

// The sound effect of setting n; -1 for a setting outside the table.
constexpr int EffectSoundId(int setting) {
  return setting >= 0 && setting < static_cast<int>(kEffectSoundIds.size())
             ? kEffectSoundIds[static_cast<std::size_t>(setting)]
             : -1;
}

}  // namespace vh::stage
