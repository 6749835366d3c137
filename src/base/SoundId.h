// The sound effects of the system, by the group each plays: the simulation,
// the scenes, the editor and the sound table all name them here. The value is
// the group's index in the sound table and the number the play traces print.
#pragma once

namespace vh::base {

enum class SoundId : int {
  kCursor = 0,
  kDecide = 1,
  kCancel = 2,
  kError = 3,
  kClear = 4,
  kCountdown = 5,
  kSword = 6,
  kJump = 7,
  kScream = 8,
  kDamage = 9,
  kDefeat = 10,
  kShot = 11,
  kFire = 12,
  kLight = 13,
  kWind = 14,
  kThunder = 15,
  kDark = 16,
  kVanish = 17,
  kWarCry = 18,
  kUp = 19,
  kUp2 = 20,
  kDown = 21,
  kDown2 = 22,
  kHeal = 23,
  kGem = 24,
  kGem2 = 25,
  kSwitch = 26,
  kMessage = 27,
  kEquip = 28,
  kEquip2 = 29,
  kScroll = 30,
};

inline constexpr int kSoundIdCount = static_cast<int>(SoundId::kScroll) + 1;

constexpr int SoundIndex(SoundId id) { return static_cast<int>(id); }

}  // namespace vh::base
