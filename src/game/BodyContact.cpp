// Body contact between the player and the characters of the other factions.
//
// The rule: when the contact boxes of the player and a character of another
// faction overlap and neither has a guard entry for the other,
//  1. the character loses the player's CharDef.damage hit points and the
//     player loses the character's (hit points 255 never change);
//  2. each is knocked back with the other's CharDef.impact: horizontally in
//     the direction the other moves (its vx), or away from the other's body
//     centre when it does not move sideways; vertically only by a flying
//     other's vy (a walking body's vy is gravity, not a push);
//  3. both keep a contactGuard entry for the other for 30 frames
//     (30 x subSteps sub-steps), during which they touch without effect.
// A character brought to 0 hit points is defeated (SoundId 10 and the defeat
// routine, whose result is returned); a player brought to 0 misses. A hurt
// player who survives hears SoundId 9. Dying characters, characters hidden by
// their appearance flag, platforms (becomesBlock 1) and pairs with neither
// damage nor impact take no part.
#include <cmath>

#include "game/PlaySession.h"
#include "objects/Physics.h"

namespace vh::game {

namespace {

struct Push {
  double dx = 0, dy = 0;
};

// The direction `from` pushes `to` in.
Push PushDirection(const objects::Character& from, const objects::Character& to) {
  const double dy = from.flying ? from.vy : 0;
  if (from.vx != 0) return {from.vx, dy};
  const double fromCentre = from.x + from.width / 2.0, toCentre = to.x + to.width / 2.0;
  if (toCentre == fromCentre) return {static_cast<double>(from.FacingSign()), dy};
  return {toCentre > fromCentre ? 1.0 : -1.0, dy};
}

}  // namespace

int PlaySession::ContactWith(objects::Enemy& e, const input::InputState& input) {
  objects::Player& p = player_;
  const int toEnemy = p.def.damage, toPlayer = e.def.damage;
  if (toEnemy == 0 && toPlayer == 0 && p.def.impact == 0 && e.def.impact == 0) return kResultNone;
  const Push onPlayer = PushDirection(e, p), onEnemy = PushDirection(p, e);
  const int guard = world_.units.n30;
  p.AddGuard(e.id, guard);
  e.AddGuard(p.id, guard);
  objects::ImpactStart(p, world_.units, e.def.impact, onPlayer.dx, onPlayer.dy);
  objects::ImpactStart(e, world_.units, p.def.impact, onEnemy.dx, onEnemy.dy);
  int result = kResultNone;
  if (toEnemy != 0 && e.ApplyHpChange(-toEnemy) == 1) {
    world_.PlaySound(objects::kSoundDefeat);
    result = Defeat(e, input);
  }
  if (toPlayer != 0 && p.def.hp != objects::kInvincibleHp) {
    if (p.ApplyHpChange(-toPlayer) == 1) return kResultMiss;
    world_.PlaySound(objects::kSoundHit);
  }
  return result;
}

int PlaySession::BodyContact(const input::InputState& input) {
  const uint32_t flags = world_.activeFlagMask;
  for (int faction = 0; faction < kFactionCount; ++faction) {
    if (faction == player_.faction) continue;
    // Defeats change no list here (the defeated stay until their animation ends).
    for (objects::Character* c : objectsByFaction_[static_cast<std::size_t>(faction)]) {
      // The overlap first: it rules out nearly every character at once.
      if (c == &player_ || !c->contactBox.Overlaps(player_.contactBox)) continue;
      auto& e = static_cast<objects::Enemy&>(*c);
      if (e.dead || e.IsBlock() || !e.Appears(flags) || player_.Guarded(e.id) || e.Guarded(player_.id)) continue;
      const int result = ContactWith(e, input);
      if (result != kResultNone) return result;
    }
  }
  return kResultNone;
}

}  // namespace vh::game
