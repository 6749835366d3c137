// The sound effect an item's `effectSound` setting plays.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/SoundId.h"

namespace vh::stage {

// Setting 0 means no sound when an item is taken, which the caller checks;
// the editor's preview of it is the cursor tick.
inline constexpr std::array<base::SoundId, 17> kEffectSoundIds{
    base::SoundId::kCursor, base::SoundId::kClear,   base::SoundId::kGem,    base::SoundId::kGem2,
    base::SoundId::kSwitch, base::SoundId::kUp,      base::SoundId::kUp2,    base::SoundId::kDown,
    base::SoundId::kDown2,  base::SoundId::kHeal,    base::SoundId::kDamage, base::SoundId::kScroll,
    base::SoundId::kMessage, base::SoundId::kEquip,  base::SoundId::kEquip2, base::SoundId::kWarCry,
    base::SoundId::kError};

// The sound effect of setting n; none for a setting outside the table.
constexpr std::optional<base::SoundId> EffectSoundId(int setting) {
  if (setting < 0 || setting >= static_cast<int>(kEffectSoundIds.size())) return std::nullopt;
  return kEffectSoundIds[static_cast<std::size_t>(setting)];
}

}  // namespace vh::stage
