/*
 * Applies an item's effects to the player. ApplyPlayerChanges goes through the item's settings in
 * a fixed order and skips any that equal kUnchanged. A hit-point change that kills returns at
 * once, so none of the later settings is applied. A size change goes through ApplySize and a
 * flight change through SetFlight, whose result reaches the caller as walksAgain. ItemWarp places
 * the player at a map cell, and AddItemActions appends the item's actions.
 */
#include "objects/ItemEffects.h"

#include "objects/Actions.h"
#include "objects/BlockCollision.h"
#include "objects/Construction.h"
#include "objects/Item.h"
#include "objects/Trunc.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

bool Changes(int value) { return value != kUnchanged; }

void ApplySize(Player& p, World& w, int scale) {
  // A scale below 1 would give the body no size at all.
  if (scale < 1) return;
  // SetBodyScale receives the old scale from def.giantScale, so the new scale may only be stored
  // after this call.
  p.SetBodyScale(w, scale, p.def.giantScale);
  p.def.giantScale = static_cast<int8_t>(scale);
  p.SettleX(w);
  p.SettleY(w);
}

// Pushes out of blocks after a change of body, nearer cell side first.
void RepushByPosition(Player& p, World& w) {
  // The body's left edge lies in the left half of its cell, so the left side is pushed out first,
  // then the right; the same rule picks ceiling or floor first on y.
  if (Trunc(p.x) % stage::kChipPixels < stage::kChipPixels / 2) {
    PushLeftSide(p, w);
    PushRightSide(p, w);
  } else {
    PushRightSide(p, w);
    PushLeftSide(p, w);
  }
  if (Trunc(p.y) % stage::kChipPixels < stage::kChipPixels / 2) {
    PushCeiling(p, w);
    PushFloor(p, w);
  } else {
    PushFloor(p, w);
    PushCeiling(p, w);
  }
}

}  // namespace

bool SetFlight(Player& p, World& w, FlightType flight) {
  // Read before ApplyPlayerFlightShape recomputes `flying` for the new type, so the two can be
  // compared afterwards.
  const bool flewBefore = p.flying != 0;
  p.def.flight = static_cast<int8_t>(flight);
  ApplyPlayerFlightShape(p, true);
  p.facing = 1;
  // The height change between the flying and walking shapes: with giantScale 2 the body moves 16
  // pixels.
  const int growth = p.def.giantScale * 8;
  // Flying before and walking now: the body grows upwards by `growth`, every motion and jump state
  // is dropped, and it is pushed out of blocks in its new size.
  if (!p.flying && flewBefore) {
    w.debugLog.emplace_back("Jump Clear 2 !");
    p.vx = p.vy = p.inertiaVx = p.inertiaVy = 0;
    p.fallCount = 0;
    p.jumping = p.jumpLocked = p.ceilingHit = 0;
    p.standingOn = kNoCell;
    p.airborne = 1;
    p.y -= growth;
    p.SettleY(w);
    RepushX(p, w);
    RepushY(p, w);
    p.ClearBlocked();
    return true;
  }
  if (p.flying) {
    p.airborne = 1;
    if (!flewBefore) {
      // Walking before and flying now: the body moves down by the same amount the walking case
      // moves it up.
      p.y += growth;
      p.SettleY(w);
    }
    if (flight == FlightType::kStoppedByBlocks) RepushByPosition(p, w);
  }
  return false;
}

void ItemWarp(Player& p, World& w, const stage::ItemDef& item) {
  const int s = p.def.giantScale;
  // A value of -1 leaves that axis as it is.
  if (item.warpX != -1) {
    // Item cells are counted from the stage area, so the camera's margin cells are added: warpX 3
    // with 2 margin cells gives cell 5.
    p.x = (item.warpX + w.cameraX.marginCells) * stage::kChipPixels + p.baseDrawOffsetX + 0.5;
    // A scaled body is moved left by half of each extra base width, so it stays centred on the
    // cell: scale 2 with baseWidth 20 moves it 10 pixels.
    p.x -= (s - 1) * (p.baseWidth >> 1);
    p.SettleX(w);
  }
  if (item.warpY != -1) {
    p.y = (item.warpY + w.cameraY.marginCells) * stage::kChipPixels + p.baseDrawOffsetY;
    // The feet stay on the target cell: each extra scale step raises the top by one base height.
    p.y -= (s - 1) * p.baseHeight;
    p.SettleY(w);
  }
}

PlayerChange ApplyPlayerChanges(Player& p, World& w, const stage::ItemDef& item) {
  PlayerChange change;
  const int hp = p.def.hp;
  if (item.hpChangePercent != 0 && hp != kInvincibleHp &&
      p.ApplyHpChange(item.hpChangePercent * hp / 100) == 1) {
    change.killed = true;
    return change;
  }
  if (Changes(item.giantScale)) ApplySize(p, w, item.giantScale);
  if (Changes(item.damage)) p.def.damage = static_cast<uint8_t>(item.damage);
  if (Changes(item.impact)) p.def.impact = item.impact;
  if (Changes(item.flight)) change.walksAgain = SetFlight(p, w, static_cast<FlightType>(item.flight));
  if (Changes(item.speed)) {
    // def keeps the raw speed, while walkSpeed is spread over the n sub-steps of a frame.
    p.walkSpeed = item.speed / w.units.nd;
    p.def.speed = item.speed;
  }
  if (Changes(item.inertiaType)) {
    p.def.inertiaType = item.inertiaType;
    // Inertia type 0 sets velocity directly, so any stored inertia velocity is dropped.
    if (item.inertiaType == 0) p.inertiaVx = p.inertiaVy = 0;
  }
  if (Changes(item.maxSpeed)) {
    p.def.maxSpeed = item.maxSpeed;
    p.maxSpeed = item.maxSpeed / w.units.nd;
  }
  return change;
}

void AddItemActions(Player& p, const stage::ItemDef& item, input::StepInput input,
                    const Units& units) {
  for (const stage::ActionDef& a : item.actions) AddAction(p, a, input, units);
}

}  // namespace vh::objects
