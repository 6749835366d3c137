// A shot or a sword swing. Nothing in the stage set-up creates shots; the
// actions that fire them fill the lists of the play session.
#pragma once

#include <cstdint>
#include <vector>

#include "objects/GameObject.h"

namespace vh::objects {

// ActionDef bytes 10..29.
struct ShotDef {
  int8_t graphic, giantScale;
  uint8_t damage;
  int8_t impact, moveType, pierce, speed, count, formation, formationValue, direction,
      cloneCount, cloneSpeed;
  uint8_t reserved[2];
  int8_t maxSpeed, faction, pickupItem, pierceChars, reach;
};
static_assert(sizeof(ShotDef) == 20);

class Shot : public GameObject {
 public:
  Shot() = default;
  int32_t isProjectile = 1;
  int32_t lifetime = 0;          // sub-steps; 0 = no limit
  int32_t counter = 0;
  int32_t piercesBlocks = 0;
  int32_t vanishesOnShots = 0;
  int32_t enemyShot = 0;
  int32_t age = 0;
  int32_t fresh = 1;
  int32_t ownerFaction = 0;
  int32_t ended = 0;             // to be removed by the next sweep of its list
  std::vector<int32_t> hitList;  // ids of the characters already hit
  ShotDef shotDef{};
};

}  // namespace vh::objects
