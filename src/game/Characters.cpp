// The characters' part of a sub-step: who wakes, what each thinks, its moves
// against the blocks, and the defeat routine.
#include "game/PlaySession.h"
#include "objects/BlockCollision.h"
#include "objects/Physics.h"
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

// The territory condition against the player; "B" kinds remember a success.
bool PlaySession::TerritoryMet(objects::Enemy& e) const {
  if (e.territoryMet) return true;
  const int kind = e.territoryKind;
  const bool ridden = player_.riding && player_.ridingId == e.id;
  if (kind == 0 || (kind == 2 && ridden)) {
    e.territoryMet = 1;
    return true;
  }
  if (kind == 1) return ridden;
  if (kind < 3 || kind > 6) return false;
  const int r = e.territoryRange, h = e.drawWidth >> 1, c = e.screenLeft + h;
  int a = r, b = r;
  if (kind >= 5) {
    a = e.facing == 1 ? 0 : r;
    b = e.facing == 1 ? r : 0;
  }
  int left = a > 0 ? c - h - a : c, right = b > 0 ? c + h + b : c;
  if (kind <= 4 && r == 0) {
    left = c - h;
    right = c + h;
  }
  const int playerLeft = player_.screenLeft + player_.drawOffsetX;
  const int playerRight = player_.screenRight - player_.drawOffsetX;
  const bool met = left <= playerRight && playerLeft <= right;
  if (met && (kind == 4 || kind == 6)) e.territoryMet = 1;
  return met;
}

// The screen rectangle is brought up to date first: the territory test and
// the boss's pace read it, and the drawing pass may not have run since the
// enemy or the camera moved.
void PlaySession::EnemyThink(objects::Enemy& e) {
  e.ComputeScreenRect(world_);
  e.vx = 0;
  if (e.flying) e.vy = 0;
  const bool flightByTerritory = e.def.flight == kFlightTerritory;
  const bool transparentByTerritory = e.def.transparent == kTransparentTerritory;
  if (TerritoryMet(e)) {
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
  if (!blockCharacter && e.riding) objects::FollowRidden(e, platforms_);
  EnemyThink(e);
  const int b = e.MoveX(w);
  const int c = objects::BlockPassX(e, w);
  objects::ApplyGravity(e, w.units);
  const int h = e.MoveY(w);
  const int k = objects::BlockPassY(e, w);
  bool crushed = false;
  if (!blockCharacter) {
    const int m = objects::PlatformCollision(e, w, platforms_);
    objects::RepushX(e, w);
    objects::RepushY(e, w);
    crushed = m == objects::kCrushed || (e.blockedLeft && e.blockedRight) ||
              (e.blockedUp && e.blockedDown);
  }
  if (k == objects::kPushDies || h == 7 || c == objects::kPushDies || crushed) {
    w.PlaySound(objects::kSoundDefeat);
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
