// The runtime map and its cameras, set up from a loaded stage.
#pragma once

#include "objects/BlockMap.h"
#include "objects/Player.h"
#include "objects/World.h"
#include "stage/Stage.h"

namespace vh::game {

// The scroll limits and auto-scroll of both axes over a map of `widthChips`
// by `rows` chips; the runtime block map must already have its size.
void SetUpCameras(objects::World& world, const stage::StageSettings& settings, int widthChips, int rows);
// The stage's blocks, between the runtime map's margins.
void CopyBlocks(objects::BlockMap& blocks, const stage::StageMap& map);
// Both cameras as near to centring the player as their limits allow.
void CentreCamera(objects::World& world, const objects::Player& player);

}  // namespace vh::game
