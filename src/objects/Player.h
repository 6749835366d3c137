// The player: controls, jump state, block effects, action lists and its shots.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "objects/ActionSlot.h"
#include "objects/Character.h"
#include "objects/Shot.h"
#include "objects/TerritoryKind.h"

namespace vh::objects {

// A block effect under the feet: kind 3 faster, 4 slower, 5 conveyor left, 6 right.
struct BlockEffect {
  int32_t kind = 0;
  double value = 0;
  int32_t left = 0;
};

class Player : public Character {
 public:
  Player() = default;

  std::list<Shot> playerShots;
  int32_t viewRange = 0;
  TerritoryKind viewKind = TerritoryKind::kAlways;
  int32_t walkPoseFlag = 0;
  int32_t holdCount = 0;
  int32_t jumpRearmed = 1;
  int32_t jumpBlocked = 0;
  double walkSpeed = 0;
  int32_t jumpDone = 0;
  int32_t moveKeysOff = 0;
  int32_t actionKeysOff = 0;
  int32_t savedFacing = 1;
  std::array<int32_t, kPlayerListCount> actionRunning{};
  std::vector<int32_t> touchList;  // ids of repeating items being touched
  std::array<std::vector<ActionSlot>, kPlayerListCount> actionLists;
  BlockEffect blockEffect;
  int32_t actionCounter = 0;

  int SettleX(World& world) override;
  int SettleY(World& world) override;
  MoveResult MoveX(World& world) override;
  MoveResult MoveY(World& world) override;
  void OnFallTimeout() override { jumpRearmed = 1; }
  // A platform is no jump-barring block: the jump is free again.
  void OnPlatformLanding() override { jumpBlocked = 0; }

  // Screen left follows the centred drawing while the camera follows freely.
  void ComputePlayerScreenRect(const World& world);
  ScreenPos PlayerScreenPosIn(const World& world) const;
  // True when the player stands on a block solid for its faction or rides.
  bool Stands(const World& world) const;
};

}  // namespace vh::objects
