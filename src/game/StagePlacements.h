// Creates a stage's characters and items into the play state's lists.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/Population.h"
#include "objects/Enemy.h"
#include "objects/Item.h"
#include "objects/Player.h"
#include "objects/World.h"
#include "stage/Stage.h"

namespace vh::game {

struct StagePlacements {
  // Every placed character (with its copies) and item, and the riders that
  // start on a platform; the player must be placed already.
  void Create(const stage::StageMap& map);

  objects::World& world;
  objects::Player& player;
  Population& population;
  std::vector<objects::Item>& items;
  int32_t& nextCharacterId;
  int32_t& nextItemId;

 private:
  // The first character created at each stage cell, by cell index.
  using Placed = std::vector<std::pair<int, objects::Enemy*>>;
  Placed CreatePlacements(const stage::StageMap& map);
  // The first copy created, or null.
  objects::Enemy* CreateCharacters(const stage::CharDef& def, int col, int row, const objects::Item* carried);
  void SetUpRiders(const stage::StageMap& map, const Placed& placed);
};

}  // namespace vh::game
