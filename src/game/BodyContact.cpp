// Body contact between the player and the characters of the other factions.
//
// The rule: when the contact boxes of the player and a character of another
// faction overlap and neither has a guard entry for the other,
//  1. the character loses the player's CharDef.damage hit points and the
//     player loses the character's (hit points 255 never change);
//  2. each is knocked back with the other's CharDef.impact in the direction
//     the other moves (its vx, vy): a body that stands still pushes nobody;
//  3. both keep a contactGuard entry for the other for 30 frames
//     (30 x subSteps sub-steps), during which they touch without effect.
// A character brought to 0 hit points is defeated (the defeat sound and the defeat
// routine, whose result is returned); a player brought to 0 misses. A hurt
// player who survives hears the damage sound. Dying characters, characters hidden by
// their appearance flag, platforms (becomesBlock 1) and pairs with neither
// damage nor impact take no part.
#include "game/Interactions.h"
#include "objects/Physics.h"

namespace vh::game {

Result Interactions::ContactWith(objects::Enemy& e) {
  objects::Player& p = s_.player;
  const int toEnemy = p.def.damage, toPlayer = e.def.damage;
  if (toEnemy == 0 && toPlayer == 0 && p.def.impact == 0 && e.def.impact == 0) return Result::kNone;
  const int guard = s_.world.units.n30;
  p.AddGuard(e.id, guard);
  e.AddGuard(p.id, guard);
  // Both pushes take the motion from before either: a knock-back stops the
  // vertical motion it opposes.
  const double playerVx = p.vx, playerVy = p.vy;
  objects::ImpactStart(p, s_.world.units, e.def.impact, e.vx, e.vy);
  objects::ImpactStart(e, s_.world.units, p.def.impact, playerVx, playerVy);
  Result result = Result::kNone;
  if (toEnemy != 0 && e.ApplyHpChange(-toEnemy) == 1) {
    s_.world.PlaySound(base::SoundId::kDefeat);
    result = Defeat(e);
  }
  if (toPlayer != 0 && p.def.hp != objects::kInvincibleHp) {
    if (p.ApplyHpChange(-toPlayer) == 1) return Result::kMiss;
    s_.world.PlaySound(base::SoundId::kDamage);
  }
  return result;
}

Result Interactions::BodyContact() {
  const uint32_t flags = s_.world.activeFlagMask;
  for (int faction = 0; faction < kFactionCount; ++faction) {
    if (faction == s_.player.faction) continue;
    // Defeats change no list here (the defeated stay until their animation ends).
    for (objects::Character* c : s_.population.BySide()[static_cast<std::size_t>(faction)]) {
      // The overlap first: it rules out nearly every character at once.
      if (c == &s_.player || !c->contactBox.Overlaps(s_.player.contactBox)) continue;
      auto& e = static_cast<objects::Enemy&>(*c);
      if (e.dead || e.IsBlock() || !e.Appears(flags) || s_.player.Guarded(e.id) || e.Guarded(s_.player.id)) continue;
      const Result result = ContactWith(e);
      if (result != Result::kNone) return result;
    }
  }
  return Result::kNone;
}

}  // namespace vh::game
