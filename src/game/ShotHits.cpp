// Shots against objects, once per sub-step: every on-screen shot of one side
// against every on-screen object of the other sides. Shots that vanish on
// shots meet the shots of the other sides first.
#include <algorithm>

#include "game/PlaySession.h"
#include "objects/Construction.h"
#include "objects/Physics.h"
#include "objects/ShotMotion.h"

namespace vh::game {

namespace {

bool Indestructible(const objects::Character& c, const objects::Character& player) {
  return &c != &player && static_cast<const objects::Enemy&>(c).IsBlock() && c.def.hp == objects::kInvincibleHp;
}

bool HasHit(const objects::Shot& s, int32_t id) {
  return std::find(s.hitList.begin(), s.hitList.end(), id) != s.hitList.end();
}

bool Overlaps(const objects::Shot& a, const objects::Shot& b) { return a.BodyBox().Overlaps(b.BodyBox()); }

// A swing passes through what it hits; a projectile does when it pierces
// characters.
bool PassesThrough(const objects::Shot& s) { return !s.isProjectile || s.shotDef.pierceChars != 0; }

}  // namespace

// A shot that vanishes on shots ends when it touches a shot of another side
// (a projectile or a swing); the other shot goes on unless it vanishes too.
void PlaySession::ShotsAgainstShots() {
  for (int i = 0; i < kFactionCount; ++i)
    for (objects::Shot* a : liveShots_[i]) {
      if (!a->vanishesOnShots || a->ended) continue;
      for (int j = 0; j < kFactionCount && !a->ended; ++j) {
        if (j == i) continue;
        for (objects::Shot* b : liveShots_[j]) {
          if (!Overlaps(*a, *b)) continue;
          EndShot(*a);
          if (b->vanishesOnShots) EndShot(*b);
          break;
        }
      }
    }
}

// One shot on one object it overlaps: damage, defeat, knock-back, the hit
// list and a dropped item. A clear or a miss ends the frame at once.
Result PlaySession::ShotHit(objects::Shot& s, objects::Character& c, input::StepInput input) {
  const objects::ShotDef& d = s.shotDef;
  Result result = Result::kNone;
  if (c.ApplyHpChange(-int{d.damage}) == 1) {
    if (&c == &player_) return Result::kMiss;
    world_.PlaySound(base::SoundId::kDefeat);
    result = Defeat(static_cast<objects::Enemy&>(c), input);
    if (result == Result::kClear || result == Result::kMiss) return result;
  } else if (d.damage != 0 || d.impact != 0 || d.pickupItem != 0) {
    world_.PlaySound(base::SoundId::kDamage);
  }
  if (!Indestructible(c, player_)) {
    if (s.isProjectile) objects::ImpactStart(c, world_.units, d.impact, s.vx, s.vy);
    else objects::ImpactStart(c, world_.units, d.impact, s.FacingSign(), 0);
  }
  s.hitList.push_back(c.id);
  if (!PassesThrough(s)) EndShot(s);
  if (d.pickupItem > 0 && d.pickupItem < stage::kPaletteEntryCount && palette_ != nullptr) {
    objects::Item item;
    objects::InitItem(item, TakeId(nextItemId_), palette_->entries[d.pickupItem].item,
                      palette_->messages[d.pickupItem], 0);
    const Result dropped = ApplyItem(item, input);
    if (dropped != Result::kNone) result = dropped;
  }
  return result;
}

bool PlaySession::CollectLiveShots() {
  bool any = false;
  for (int f = 0; f < kFactionCount; ++f) {
    liveShots_[f].clear();
    for (objects::Shot* s : shotsByFaction_[f])
      if (s->active && !s->ended) liveShots_[f].push_back(s);
    any = any || !liveShots_[f].empty();
  }
  return any;
}

void PlaySession::CollectTargets() {
  for (int f = 0; f < kFactionCount; ++f) {
    targets_[f].clear();
    grids_[f].Reset(world_.cameraX.pos, world_.cameraY.pos);
    for (objects::Character* c : population_.BySide()[f])
      if (c->active && !c->dead) {
        grids_[f].Add(static_cast<int>(targets_[f].size()), c->hitBox);
        targets_[f].push_back(c);
      }
  }
}

// One shot against the on-screen objects of one side, in their list order.
Result PlaySession::ShotAgainstSide(objects::Shot& s, int side, input::StepInput input) {
  Result message = Result::kNone;
  grids_[side].Near(s.BodyBox(), near_);
  for (const int index : near_) {
    if (s.ended) break;
    objects::Character& c = *targets_[side][static_cast<std::size_t>(index)];
    // An invincible platform stops shots like a block; shots that pierce
    // blocks pass it.
    if (c.dead || (Indestructible(c, player_) && s.piercesBlocks)) continue;
    if (!s.BodyBox().Overlaps(c.hitBox) || HasHit(s, c.id)) continue;
    const Result result = ShotHit(s, c, input);
    if (result == Result::kClear || result == Result::kMiss) return result;
    if (result == Result::kMessage) message = result;
  }
  return message;
}

Result PlaySession::ShotsAgainstObjects(input::StepInput input) {
  if (!CollectLiveShots()) return Result::kNone;
  ShotsAgainstShots();
  CollectTargets();
  Result message = Result::kNone;
  for (int i = 0; i < kFactionCount; ++i)
    for (int j = 0; j < kFactionCount; ++j) {
      if (j == i || targets_[j].empty()) continue;
      for (objects::Shot* s : liveShots_[i]) {
        if (s->ended) continue;
        const Result result = ShotAgainstSide(*s, j, input);
        if (result == Result::kClear || result == Result::kMiss) {
          SweepShots();
          return result;
        }
        if (result == Result::kMessage) message = result;
      }
    }
  SweepShots();
  return message;
}

}  // namespace vh::game
