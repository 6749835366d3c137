// The characters' part of a sub-step: who wakes, what each thinks, its moves
// against the blocks, and the defeat routine.
#include "game/Interactions.h"
#include "game/PlaySession.h"
#include "objects/Actions.h"
#include "objects/BlockCollision.h"
#include "objects/EnemyMovement.h"
#include "objects/FlightType.h"
#include "objects/Physics.h"
#include "objects/Territory.h"
#include "objects/Platforms.h"

namespace vh::game {

namespace {

constexpr int kTransparentTerritory = 2;  // transparent until its territory condition holds

}  // namespace

bool PlaySession::WakeCheck(objects::Enemy& e) const {
  const bool acts = e.inViewNow || (e.groupMask & state_.groupsInView) != 0 ||
                    (!e.flying && (e.jumping || (e.awake && e.airborne)));
  if (!acts) return false;
  e.awake = 1;
  if (e.groupKind == objects::GroupKind::kB) e.ignoreViewX = e.ignoreViewY = 1;
  return true;
}

// The screen rectangle is brought up to date first: the territory test and
// the boss's pace read it, and the drawing pass may not have run since the
// enemy or the camera moved.
bool PlaySession::EnemyThink(objects::Enemy& e) {
  e.ComputeScreenRect(state_.world);
  e.vx = 0;
  if (e.flying) e.vy = 0;
  const bool flightByTerritory = objects::FlightOf(e.def) == objects::FlightType::kByTerritory;
  const bool transparentByTerritory = e.def.transparent == kTransparentTerritory;
  if (objects::TerritoryMet(e, state_.player, e.territoryRange, e.territoryKind, e.territoryMet)) {
    if (flightByTerritory) {
      e.flying = 0;
      if (e.anim.pose == 0) e.anim.SetPose(1);
    }
    if (transparentByTerritory) e.alwaysTransparent = 0;
    objects::MoveByType(e, {state_.world, state_.platforms, state_.player});
  } else {
    if (flightByTerritory) {
      e.flying = 1;
      if (e.anim.pose == 1) e.anim.SetPose(0);
    }
    if (transparentByTerritory) e.alwaysTransparent = 1;
  }
  e.transparentNow = 0;
  return objects::RunEnemyActions(e, state_.player, state_.world, spawner_) != 0;
}

Result PlaySession::UpdateCharacter(objects::Enemy& e, bool blockCharacter, bool& remove,
                                    input::StepInput input) {
  objects::World& w = state_.world;
  if (EnemyThink(e)) {
    remove = true;
    return Interactions(state_, progress_->stage, input).Defeat(e);
  }
  // After the think, which sets the character's own velocity: a rider adds
  // its platform's displacement to it and so moves along with the platform.
  if (!blockCharacter && e.riding) objects::FollowRidden(e, state_.platforms);
  objects::OpenEdges open;
  const objects::MoveResult acrossMove = e.MoveX(w);
  const objects::PushResult acrossPush = objects::BlockPassX(e, w, open);
  objects::ApplyGravity(e, w.units);
  const objects::MoveResult upDownMove = e.MoveY(w);
  const objects::PushResult upDownPush = objects::BlockPassY(e, w, open);
  bool crushed = false;
  if (!blockCharacter) {
    const objects::PlatformResult platformContact = objects::PlatformCollision(e, w, state_.platforms);
    objects::RepushX(e, w, open);
    objects::RepushY(e, w, open);
    crushed = platformContact == objects::PlatformResult::kCrushed || (e.blockedLeft && e.blockedRight) ||
              (e.blockedUp && e.blockedDown);
  }
  if (upDownPush == objects::PushResult::kDies || upDownMove == objects::MoveResult::kFellOut ||
      acrossPush == objects::PushResult::kDies || crushed) {
    w.PlaySound(base::SoundId::kDefeat);
    const Result result = Interactions(state_, progress_->stage, input).Defeat(e);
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

Result PlaySession::UpdateCharacters(bool blockCharacters, input::StepInput input) {
  const uint32_t flags = state_.world.activeFlagMask;
  for (const auto it : blockCharacters ? blockCandidates_ : otherCandidates_) {
    objects::Enemy& e = *it;
    if (e.dead || !e.Appears(flags) || !WakeCheck(e)) continue;
    bool remove = false;
    const Result result = UpdateCharacter(e, blockCharacters, remove, input);
    if (remove) {
      EraseCharacter(state_.population, state_.platforms, it);
    }
    if (result != Result::kNone) return result;
  }
  return Result::kNone;
}

}  // namespace vh::game
