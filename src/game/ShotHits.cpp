/*
 * Runs the shot tests of a sub-step in passes that share the member working lists: the live shots
 * of each side are gathered, shots that vanish on shots meet the other sides' shots, then each
 * side's live targets go into a grid anchored at the camera and every shot is tested against the
 * nearby targets of every other side through the caller's Rule. Shots ended during the passes are
 * only marked; Run sweeps them before it returns a result.
 */
#include "game/ShotHits.h"

#include <algorithm>

#include "objects/Enemy.h"

namespace vh::game {

namespace {

bool HasHit(const objects::Shot& s, int32_t id) {
  return std::find(s.hitList.begin(), s.hitList.end(), id) != s.hitList.end();
}

bool Overlaps(const objects::Shot& a, const objects::Shot& b) { return a.BodyBox().Overlaps(b.BodyBox()); }

bool Stops(Result r) { return r == Result::kClear || r == Result::kMiss; }

}  // namespace

bool Indestructible(const objects::Character& c, const objects::Character& player) {
  // The player is tested first, so the cast to Enemy is made only for other characters; invincible
  // means hp equal to kInvincibleHp.
  return &c != &player && static_cast<const objects::Enemy&>(c).IsBlock() && c.def.hp == objects::kInvincibleHp;
}

bool ShotHits::CollectLiveShots(const ShotLists& shots) {
  bool any = false;
  for (int f = 0; f < kFactionCount; ++f) {
    liveShots_[f].clear();
    for (objects::Shot* s : shots.BySide()[f])
      if (s->active && !s->ended) liveShots_[f].push_back(s);
    // Run returns kNone at once when no side has a live shot.
    any = any || !liveShots_[f].empty();
  }
  return any;
}

void ShotHits::CollectTargets(const Population::Sides& targets, const objects::World& world) {
  for (int f = 0; f < kFactionCount; ++f) {
    targets_[f].clear();
    // Each grid is anchored at the camera, and a target's hit box is stored under its index in
    // targets_, which is how Near's indices lead back to characters.
    grids_[f].Reset(world.cameraX.pos, world.cameraY.pos);
    for (objects::Character* c : targets[f])
      if (c->active && !c->dead) {
        grids_[f].Add(static_cast<int>(targets_[f].size()), c->hitBox);
        targets_[f].push_back(c);
      }
  }
}

// A shot that vanishes on shots ends when it touches a shot of another side
// (a projectile or a swing); the other shot goes on unless it vanishes too.
void ShotHits::ShotsAgainstShots(ShotLists& shots) {
  for (int i = 0; i < kFactionCount; ++i)
    for (objects::Shot* a : liveShots_[i]) {
      if (!a->vanishesOnShots || a->ended) continue;
      // One overlap always ends `a`, and the break then stops both loops, so a shot meets at most
      // one other shot.
      for (int j = 0; j < kFactionCount && !a->ended; ++j) {
        if (j == i) continue;
        for (objects::Shot* b : liveShots_[j]) {
          if (!Overlaps(*a, *b)) continue;
          shots.End(*a);
          if (b->vanishesOnShots) shots.End(*b);
          break;
        }
      }
    }
}

// One shot against the on-screen objects of one side, in their list order.
Result ShotHits::ShotAgainstSide(objects::Shot& s, int side, const objects::Character& player, Rule& rule) {
  Result message = Result::kNone;
  grids_[side].Near(s.BodyBox(), near_);
  for (const int index : near_) {
    // A shot ended by an earlier hit because it does not pass through tests no further targets.
    if (s.ended) break;
    objects::Character& c = *targets_[side][static_cast<std::size_t>(index)];
    // An invincible platform stops shots like a block; shots that pierce
    // blocks pass it.
    if (c.dead || (Indestructible(c, player) && s.piercesBlocks)) continue;
    // The hit list keeps a shot that goes on, a swing or a piercing projectile, from hitting the
    // same object again on later sub-steps.
    if (!s.BodyBox().Overlaps(c.hitBox) || HasHit(s, c.id)) continue;
    const Result result = rule.Hit(s, c);
    if (Stops(result)) return result;
    // A message is remembered, but the tests go on to the other targets.
    if (result == Result::kMessage) message = result;
  }
  return message;
}

Result ShotHits::Run(ShotLists& shots, std::list<objects::Shot>& playerShots, const Population::Sides& targets,
                     const objects::World& world, const objects::Character& player, Rule& rule) {
  if (!CollectLiveShots(shots)) return Result::kNone;
  ShotsAgainstShots(shots);
  CollectTargets(targets, world);
  Result message = Result::kNone;
  for (int i = 0; i < kFactionCount; ++i)
    for (int j = 0; j < kFactionCount; ++j) {
      // Shots are never tested against their own side, and a side with no live target is skipped.
      if (j == i || targets_[j].empty()) continue;
      for (objects::Shot* s : liveShots_[i]) {
        if (s->ended) continue;
        const Result result = ShotAgainstSide(*s, j, player, rule);
        if (Stops(result)) {
          // The sweep also runs before an early return, so ended shots do not stay in the lists.
          shots.Sweep(playerShots);
          return result;
        }
        if (result == Result::kMessage) message = result;
      }
    }
  shots.Sweep(playerShots);
  return message;
}

}  // namespace vh::game
