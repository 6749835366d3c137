// An enemy's movement by its definition's movement type: the velocity it
// takes in a sub-step its territory condition holds.
#pragma once

#include "objects/Enemy.h"
#include "objects/PlatformSet.h"
#include "objects/Player.h"
#include "objects/World.h"

namespace vh::objects {

// What a movement looks at besides the enemy itself.
struct MovementContext {
  World& world;                 // terrain, camera and the wave tables it fills in
  const PlatformSet& platforms;  // the block characters a walker may stand on
  const Player& player;          // what chasers and bosses aim at
};

// Sets `e`'s velocity for this sub-step; an unknown type leaves it standing.
void MoveByType(Enemy& e, const MovementContext& context);

}  // namespace vh::objects
