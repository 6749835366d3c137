/*
 * Builds an idle runtime slot from an action definition, multiplying its times by 6 * units.n and
 * dividing its speeds by units.nd, and looks up shot sounds by graphic.
 */
#include "objects/ActionSlots.h"

#include <algorithm>
#include <array>

#include "objects/Physics.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

using base::SoundId;

// Indexed by shot graphic 0..26; the last graphic is silent.
constexpr std::array<std::optional<SoundId>, 27> kShotSounds{
    SoundId::kShot,  SoundId::kShot,  SoundId::kFire,    SoundId::kLight, SoundId::kWind,  SoundId::kFire,
    SoundId::kLight, SoundId::kWind,  SoundId::kFire,    SoundId::kLight, SoundId::kWind,  SoundId::kThunder,
    SoundId::kWind,  SoundId::kWind,  SoundId::kFire,    SoundId::kLight, SoundId::kDark,  SoundId::kDark,
    SoundId::kDark,  SoundId::kDark,  SoundId::kShot,    SoundId::kLight, SoundId::kJump,  SoundId::kJump,
    SoundId::kJump,  SoundId::kJump,  std::nullopt};

// A move A covers its amount of half cells over the use; a use of no length
// has no speed rather than a division by zero.
double MoveASpeed(const stage::ActionDef& d, const Units& u) {
  if (d.useDuration == 0) return 0.0;
  return ((d.impact * stage::kChipPixels) / 2) / (d.useDuration * 6.0) / u.nd;
}

}  // namespace

ActionSlot MakeSlot(const stage::ActionDef& def, const Units& u, bool player) {
  ActionSlot s;
  s.def = def;
  if (def.useKey >= 5 && def.useKey <= 8) s.def.useKey = static_cast<int8_t>(def.useKey - 4);
  s.interval = def.useInterval * 6 * u.n;
  // Time before the first use: useInterval 10, timing 3 and n 2 give (10 - 3) * 6 * 2 = 84; a
  // timing past the interval gives 0.
  s.countdown = std::max(0, (def.useInterval - def.timing) * 6) * u.n;
  s.duration = def.useDuration * 6 * u.n;
  // A use of no length has no period, so PeriodDue never fires for it.
  s.period = def.useDuration != 0 ? 6 * u.n : 0;
  s.speed = def.speed / u.nd;
  s.maxSpeed = def.maxSpeed / u.nd;
  s.warpDistance = (def.useDuration * stage::kChipPixels) / 2;
  // The jump, move A and accelerated move replace the plain speed set above.
  switch (def.actionType) {
    case kActionJump: s.speed = JumpVelocity(u, def.useDuration, player); break;
    case kActionMoveA: s.speed = MoveASpeed(def, u); break;
    case kActionAcceleratedMove: s.speed = (def.speed / u.nd) / u.nd / 60; break;
    default: break;
  }
  s.remaining = 0;
  return s;
}

std::optional<SoundId> ShotSoundOf(int graphic) {
  if (graphic < 0 || graphic >= static_cast<int>(kShotSounds.size())) return std::nullopt;
  return kShotSounds[static_cast<std::size_t>(graphic)];
}

}  // namespace vh::objects
