// The shots' part of a sub-step: each shot's move and what its hits do.
#include "game/Interactions.h"
#include "game/PlaySession.h"
#include "game/TakeId.h"
#include "objects/Construction.h"
#include "objects/Physics.h"
#include "objects/ShotMotion.h"

namespace vh::game {

namespace {

// A swing passes through what it hits; a projectile does when it pierces
// characters.
bool PassesThrough(const objects::Shot& s) { return !s.isProjectile || s.shotDef.pierceChars != 0; }

}  // namespace

// Behaviour, gravity, the vertical and the horizontal move, then the tests
// that end a shot: out of reach, a finished swing, a block in the way. The
// animation moves on once per frame with the drawing, as every object's
// does: a swing then lasts its 21 frames at every hit-test level, in step
// with the owner's sword pose and the swing's own lowering at 7 and 14
// frames.
void PlaySession::UpdateShots(std::list<objects::Shot>& shots) {
  const objects::World& w = state_.world;
  for (objects::Shot& s : shots) {
    if (s.ended) continue;
    if (!objects::ShotThink(s, state_.player, w)) {
      state_.shots.End(s);
      continue;
    }
    if (!s.flying) s.vy += w.units.stepGravity;
    objects::ShotMoveY(s, w);
    objects::ShotMoveX(s, w);
    const bool gone = objects::ShotOutOfReach(s, w) ||
                      (s.isProjectile ? objects::ShotHitsBlock(s, w) : s.anim.Cell() == objects::kFinished);
    if (gone) state_.shots.End(s);
  }
  state_.shots.Sweep(state_.player.playerShots);
}

Result PlaySession::ShotsAgainstObjects(input::StepInput input) {
  struct Rule final : ShotHits::Rule {
    Rule(PlaySession& session, input::StepInput input) : session(session), input(input) {}
    Result Hit(objects::Shot& s, objects::Character& c) override { return session.ShotHit(s, c, input); }
    PlaySession& session;
    input::StepInput input;
  } rule(*this, input);
  return shotHits_.Run(state_.shots, state_.player.playerShots, state_.population.BySide(), state_.world,
                       state_.player, rule);
}

// One shot on one object it overlaps: damage, defeat, knock-back, the hit
// list and a dropped item. A clear or a miss ends the frame at once.
Result PlaySession::ShotHit(objects::Shot& s, objects::Character& c, input::StepInput input) {
  const objects::ShotDef& d = s.shotDef;
  Result result = Result::kNone;
  if (c.ApplyHpChange(-int{d.damage}) == 1) {
    if (&c == &state_.player) return Result::kMiss;
    state_.world.PlaySound(base::SoundId::kDefeat);
    result = Interactions(state_, progress_->stage, input).Defeat(static_cast<objects::Enemy&>(c));
    if (result == Result::kClear || result == Result::kMiss) return result;
  } else if (d.damage != 0 || d.impact != 0 || d.pickupItem != 0) {
    state_.world.PlaySound(base::SoundId::kDamage);
  }
  if (!Indestructible(c, state_.player)) {
    if (s.isProjectile) objects::ImpactStart(c, state_.world.units, d.impact, s.vx, s.vy);
    else objects::ImpactStart(c, state_.world.units, d.impact, s.FacingSign(), 0);
  }
  s.hitList.push_back(c.id);
  if (!PassesThrough(s)) state_.shots.End(s);
  if (d.pickupItem > 0 && d.pickupItem < stage::kPaletteEntryCount && palette_ != nullptr) {
    objects::Item item;
    objects::InitItem(item, TakeId(state_.nextItemId), palette_->entries[d.pickupItem].item,
                      palette_->messages[d.pickupItem], 0);
    const Result dropped = Interactions(state_, progress_->stage, input).ApplyItem(item);
    if (dropped != Result::kNone) result = dropped;
  }
  return result;
}

}  // namespace vh::game
