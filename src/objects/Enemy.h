// A character other than the player ("enemy" whatever its role).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "objects/ActionSlot.h"
#include "objects/Character.h"
#include "objects/Item.h"
#include "objects/TerritoryKind.h"

namespace vh::objects {

// The group value's kind: A wakes in view, B once woken keeps acting out of
// view, and "all" acts wherever it is.
enum class GroupKind : int32_t { kA = 0, kB = 1, kAll = 2 };

class Enemy final : public Character {
 public:
  Enemy() = default;

  // Read for every character in every sub-step; kept together.
  uint32_t appearMask = 0;
  uint32_t groupMask = 0;
  GroupKind groupKind = GroupKind::kA;
  int32_t ignoreViewX = 0, ignoreViewY = 0;
  int32_t inViewNow = 0;
  int32_t awake = 0;
  double enemySpeed = 0, enemySubSpeed = 0;
  int32_t motionState = 0;
  int32_t territoryMet = 0;
  int32_t territoryRange = 0;
  TerritoryKind territoryKind = TerritoryKind::kAlways;
  int32_t motionLength = 0;
  int32_t motionDirX = 0, motionDirY = 0;
  std::array<int32_t, 4> charge{};   // [0]: the charge velocity is locked
  double chargeVx = 0, chargeVy = 0;
  int32_t jumpState = 0;
  std::vector<ActionSlot> enemyActions;
  Item carried;

  bool Appears(uint32_t activeFlags) const {
    return appearMask == 0 || (appearMask & activeFlags) != 0;
  }
  bool IsBlock() const { return def.becomesBlock == 1; }

  const Item* CarriedItem() const override { return carried.Empty() ? nullptr : &carried; }
  int SettleX(World& world) override;
  int SettleY(World& world) override;
  MoveResult MoveX(World& world) override;
  MoveResult MoveY(World& world) override;
  void OnPlatformLanding() override { ceilingHit = 0; }
  void ScaleRects(int scale) override;
};

}  // namespace vh::objects
