// The shots' part of a sub-step: each shot's move and what its hits do.
#include "game/ShotStep.h"

#include "game/Interactions.h"
#include "game/TakeId.h"
#include "objects/Construction.h"
#include "objects/Physics.h"
#include "objects/ShotMotion.h"

namespace vh::game {

namespace {

// A swing passes through what it hits; a projectile does when it pierces
// characters.
bool PassesThrough(const objects::Shot& s) { return !s.isProjectile || s.shotDef.pierceChars != 0; }

// One shot on one object it overlaps: damage, defeat, knock-back, the hit
// list and a dropped item. A clear or a miss ends the frame at once.
class HitRule final : public ShotHits::Rule {
 public:
  HitRule(PlayState& state, const stage::Palette* palette, int32_t stageNumber, input::StepInput input)
      : s_(state), palette_(palette), touches_(state, stageNumber, input) {}
  Result Hit(objects::Shot& s, objects::Character& c) override;

 private:
  PlayState& s_;
  const stage::Palette* palette_;
  Interactions touches_;
};

}  // namespace

// Behaviour, gravity, the vertical and the horizontal move, then the tests
// that end a shot: out of reach, a finished swing, a block in the way. The
// animation moves on once per frame with the drawing, as every object's
// does: a swing then lasts its 21 frames at every hit-test level, in step
// with the owner's sword pose and the swing's own lowering at 7 and 14
// frames.
void UpdateShots(PlayState& state, std::list<objects::Shot>& shots) {
  const objects::World& w = state.world;
  for (objects::Shot& s : shots) {
    if (s.ended) continue;
    if (!objects::ShotThink(s, state.player, w)) {
      state.shots.End(s);
      continue;
    }
    if (!s.flying) s.vy += w.units.stepGravity;
    objects::ShotMoveY(s, w);
    objects::ShotMoveX(s, w);
    const bool gone = objects::ShotOutOfReach(s, w) ||
                      (s.isProjectile ? objects::ShotHitsBlock(s, w) : s.anim.Cell() == objects::kFinished);
    if (gone) state.shots.End(s);
  }
  state.shots.Sweep(state.player.playerShots);
}

Result ShotsAgainstObjects(ShotHits& hits, PlayState& state, const stage::Palette* palette, int32_t stageNumber,
                           input::StepInput input) {
  HitRule rule(state, palette, stageNumber, input);
  return hits.Run(state.shots, state.player.playerShots, state.population.BySide(), state.world, state.player, rule);
}

Result HitRule::Hit(objects::Shot& s, objects::Character& c) {
  const objects::ShotDef& d = s.shotDef;
  Result result = Result::kNone;
  if (c.ApplyHpChange(-int{d.damage}) == 1) {
    if (&c == &s_.player) return Result::kMiss;
    s_.world.PlaySound(base::SoundId::kDefeat);
    result = touches_.Defeat(static_cast<objects::Enemy&>(c));
    if (result == Result::kClear || result == Result::kMiss) return result;
  } else if (d.damage != 0 || d.impact != 0 || d.pickupItem != 0) {
    s_.world.PlaySound(base::SoundId::kDamage);
  }
  if (!Indestructible(c, s_.player)) {
    if (s.isProjectile) objects::ImpactStart(c, s_.world.units, d.impact, s.vx, s.vy);
    else objects::ImpactStart(c, s_.world.units, d.impact, s.FacingSign(), 0);
  }
  s.hitList.push_back(c.id);
  if (!PassesThrough(s)) s_.shots.End(s);
  if (d.pickupItem > 0 && d.pickupItem < stage::kPaletteEntryCount && palette_ != nullptr) {
    objects::Item item;
    objects::InitItem(item, TakeId(s_.nextItemId), palette_->entries[d.pickupItem].item,
                      palette_->messages[d.pickupItem], 0);
    const Result dropped = touches_.ApplyItem(item);
    if (dropped != Result::kNone) result = dropped;
  }
  return result;
}

}  // namespace vh::game
