// The characters' part of a sub-step, and the sub-step's start that lists
// which of them may act.
#include "game/CharacterStep.h"

#include "game/Interactions.h"
#include "objects/Actions.h"
#include "objects/BlockCollision.h"
#include "objects/EnemyMovement.h"
#include "objects/FlightType.h"
#include "objects/Physics.h"
#include "objects/Platforms.h"
#include "objects/Territory.h"

namespace vh::game {

namespace {

constexpr int kTransparentTerritory = 2;  // transparent until its territory condition holds

bool OverlapsView(double low, double high, double pos, int view) { return high >= pos && pos + view > low; }

// The conditions of the wake check that do not depend on the other characters.
// Only a character that acted can be jumping, and acting sets `awake`, so a
// sleeper is ruled out by the fields next to `awake` alone.
bool MayWake(const objects::Enemy& e) {
  return e.inViewNow || e.groupMask != 0 || (e.awake && !e.flying && (e.jumping || e.airborne));
}

}  // namespace

// Steps 2 to 4 of a sub-step in one pass over the characters: each step acts
// on one character alone, so merging them keeps the result.
void PrepareObjects(PlayState& state, WakeCandidates& candidates) {
  const objects::CameraAxis &cx = state.world.cameraX, &cy = state.world.cameraY;
  const uint32_t flags = state.world.activeFlagMask;
  state.player.CountDownGuard();
  state.player.active = 1;
  state.groupsInView = 0;
  candidates.blocks.clear();
  candidates.others.clear();
  state.platforms.Clear();
  for (const auto it : state.population.Order()) {
    objects::Enemy& e = *it;
    e.CountDownGuard();
    if (e.IsBlock()) state.platforms.Add(&e);
    if (e.Appears(flags)) {
      const bool inX = OverlapsView(e.x, e.right, cx.pos, cx.view);
      const bool inY = OverlapsView(e.y, e.bottom, cy.pos, cy.view);
      e.active = inX && inY;
      e.inViewNow = (e.ignoreViewX || inX) && (e.ignoreViewY || inY);
      if (e.inViewNow) state.groupsInView |= e.groupMask;
    } else {
      e.active = e.inViewNow = 0;
    }
    if (!e.dead && MayWake(e)) (e.IsBlock() ? candidates.blocks : candidates.others).push_back(it);
    e.ClearBlocked();
    e.SavePosition();
  }
  for (objects::Item& item : state.items) item.active = item.Appears(flags) && item.InView(state.world);
  for (objects::Shot& s : state.player.playerShots) s.active = s.InView(state.world);
  for (objects::Shot& s : state.shots.CharacterShots()) s.active = s.InView(state.world);
  state.player.ClearBlocked();
  state.player.SavePosition();
  state.player.savedFacing = state.player.facing;
}

Result CharacterStep::Run(const WakeCandidates& candidates, bool blockCharacters) {
  const uint32_t flags = s_.world.activeFlagMask;
  for (const auto it : blockCharacters ? candidates.blocks : candidates.others) {
    objects::Enemy& e = *it;
    if (e.dead || !e.Appears(flags) || !WakeCheck(e)) continue;
    bool remove = false;
    const Result result = Update(e, blockCharacters, remove);
    if (remove) EraseCharacter(s_.population, s_.platforms, it);
    if (result != Result::kNone) return result;
  }
  return Result::kNone;
}

bool CharacterStep::WakeCheck(objects::Enemy& e) const {
  const bool acts = e.inViewNow || (e.groupMask & s_.groupsInView) != 0 ||
                    (!e.flying && (e.jumping || (e.awake && e.airborne)));
  if (!acts) return false;
  e.awake = 1;
  if (e.groupKind == objects::GroupKind::kB) e.ignoreViewX = e.ignoreViewY = 1;
  return true;
}

// The screen rectangle is brought up to date first: the territory test and
// the boss's pace read it, and the drawing pass may not have run since the
// enemy or the camera moved.
bool CharacterStep::Think(objects::Enemy& e) {
  e.ComputeScreenRect(s_.world);
  e.vx = 0;
  if (e.flying) e.vy = 0;
  const bool flightByTerritory = objects::FlightOf(e.def) == objects::FlightType::kByTerritory;
  const bool transparentByTerritory = e.def.transparent == kTransparentTerritory;
  if (objects::TerritoryMet(e, s_.player, e.territoryRange, e.territoryKind, e.territoryMet)) {
    if (flightByTerritory) {
      e.flying = 0;
      if (e.anim.pose == 0) e.anim.SetPose(1);
    }
    if (transparentByTerritory) e.alwaysTransparent = 0;
    objects::MoveByType(e, {s_.world, s_.platforms, s_.player});
  } else {
    if (flightByTerritory) {
      e.flying = 1;
      if (e.anim.pose == 1) e.anim.SetPose(0);
    }
    if (transparentByTerritory) e.alwaysTransparent = 1;
  }
  e.transparentNow = 0;
  return objects::RunEnemyActions(e, s_.player, s_.world, host_) != 0;
}

Result CharacterStep::Update(objects::Enemy& e, bool blockCharacter, bool& remove) {
  objects::World& w = s_.world;
  if (Think(e)) {
    remove = true;
    return Defeat(e);
  }
  // After the think, which sets the character's own velocity: a rider adds
  // its platform's displacement to it and so moves along with the platform.
  if (!blockCharacter && e.riding) objects::FollowRidden(e, s_.platforms);
  objects::OpenEdges open;
  const objects::MoveResult acrossMove = e.MoveX(w);
  const objects::PushResult acrossPush = objects::BlockPassX(e, w, open);
  objects::ApplyGravity(e, w.units);
  const objects::MoveResult upDownMove = e.MoveY(w);
  const objects::PushResult upDownPush = objects::BlockPassY(e, w, open);
  bool crushed = false;
  if (!blockCharacter) {
    const objects::PlatformResult platformContact = objects::PlatformCollision(e, w, s_.platforms);
    objects::RepushX(e, w, open);
    objects::RepushY(e, w, open);
    crushed = platformContact == objects::PlatformResult::kCrushed || (e.blockedLeft && e.blockedRight) ||
              (e.blockedUp && e.blockedDown);
  }
  if (upDownPush == objects::PushResult::kDies || upDownMove == objects::MoveResult::kFellOut ||
      acrossPush == objects::PushResult::kDies || crushed) {
    w.PlaySound(base::SoundId::kDefeat);
    const Result result = Defeat(e);
    remove = result == Result::kClear;
    return result;
  }
  if (acrossMove == objects::MoveResult::kLeftMap || upDownMove == objects::MoveResult::kFlewOut) {
    remove = true;
    return Result::kNone;
  }
  objects::DecayImpact(e, w.units);
  return Result::kNone;
}

Result CharacterStep::Defeat(objects::Enemy& e) { return Interactions(s_, stageNumber_, input_).Defeat(e); }

}  // namespace vh::game
