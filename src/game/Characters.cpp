// The characters' part of a sub-step: who wakes, what each thinks, its moves
// against the blocks, and the defeat routine.
#include "game/PlaySession.h"
#include "objects/Actions.h"
#include "objects/BlockCollision.h"
#include "objects/Physics.h"
#include "objects/Territory.h"
#include "objects/Platforms.h"

namespace vh::game {

namespace {

constexpr int kFlightTerritory = 4;      // flies until its territory condition holds
constexpr int kTransparentTerritory = 2; // transparent until then

}  // namespace

bool PlaySession::WakeCheck(objects::Enemy& e) const {
  const bool acts = e.inViewNow || (e.groupMask & groupsInView_) != 0 ||
                    (!e.flying && (e.jumping || (e.awake && e.airborne)));
  if (!acts) return false;
  e.awake = 1;
  if (e.groupKind == 1) e.ignoreViewX = e.ignoreViewY = 1;
  return true;
}

// The screen rectangle is brought up to date first: the territory test and
// the boss's pace read it, and the drawing pass may not have run since the
// enemy or the camera moved.
bool PlaySession::EnemyThink(objects::Enemy& e) {
  e.ComputeScreenRect(world_);
  e.vx = 0;
  if (e.flying) e.vy = 0;
  const bool flightByTerritory = e.def.flight == kFlightTerritory;
  const bool transparentByTerritory = e.def.transparent == kTransparentTerritory;
  if (objects::TerritoryMet(e, player_, e.territoryRange, e.territoryKind, e.territoryMet)) {
    if (flightByTerritory) {
      e.flying = 0;
      if (e.anim.pose == 0) e.anim.SetPose(1);
    }
    if (transparentByTerritory) e.alwaysTransparent = 0;
    MoveByType(e);
  } else {
    if (flightByTerritory) {
      e.flying = 1;
      if (e.anim.pose == 1) e.anim.SetPose(0);
    }
    if (transparentByTerritory) e.alwaysTransparent = 1;
  }
  e.transparentNow = 0;
  return objects::RunEnemyActions(e, player_, world_, *this) != 0;
}

int PlaySession::Defeat(objects::Enemy& e, const input::InputState& input) {
  const objects::Item* item = e.CarriedItem();
  const int result = item != nullptr ? ApplyItem(*item, input) : kResultNone;
  e.dead = 1;
  return result;
}

int PlaySession::UpdateCharacter(objects::Enemy& e, bool blockCharacter, bool& remove,
                                 const input::InputState& input) {
  objects::World& w = world_;
  if (EnemyThink(e)) {
    remove = true;
    return Defeat(e, input);
  }
  // After the think, which sets the character's own velocity: a rider adds
  // its platform's displacement to it and so moves along with the platform.
  if (!blockCharacter && e.riding) objects::FollowRidden(e, platforms_);
  objects::OpenEdges open;
  const int b = e.MoveX(w);
  const int c = objects::BlockPassX(e, w, open);
  objects::ApplyGravity(e, w.units);
  const int h = e.MoveY(w);
  const int k = objects::BlockPassY(e, w, open);
  bool crushed = false;
  if (!blockCharacter) {
    const int m = objects::PlatformCollision(e, w, platforms_);
    objects::RepushX(e, w, open);
    objects::RepushY(e, w, open);
    crushed = m == objects::kCrushed || (e.blockedLeft && e.blockedRight) ||
              (e.blockedUp && e.blockedDown);
  }
  if (k == objects::kPushDies || h == 7 || c == objects::kPushDies || crushed) {
    w.PlaySound(base::SoundId::kDefeat);
    const int result = Defeat(e, input);
    remove = result == kResultClear;
    return result;
  }
  if (b == 4 || h == 8) {
    remove = true;
    return kResultNone;
  }
  objects::DecayImpact(e, w.units);
  return kResultNone;
}

int PlaySession::UpdateCharacters(bool blockCharacters, const input::InputState& input) {
  const uint32_t flags = world_.activeFlagMask;
  for (const auto it : blockCharacters ? blockCandidates_ : otherCandidates_) {
    objects::Enemy& e = *it;
    if (e.dead || !e.Appears(flags) || !WakeCheck(e)) continue;
    bool remove = false;
    const int result = UpdateCharacter(e, blockCharacters, remove, input);
    if (remove) {
      EraseCharacter(it);
    }
    if (result != kResultNone) return result;
  }
  return kResultNone;
}

}  // namespace vh::game
