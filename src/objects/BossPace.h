// A boss keeps to one side of the screen: its horizontal pace.
#pragma once

#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/World.h"

namespace vh::objects {

// Sets `e`'s horizontal velocity from its zone at the screen's edge, `u`
// being its second speed; with auto-scroll it keeps pace with the camera.
void BossPace(Enemy& e, double u, const Player& player, const World& world);

}  // namespace vh::objects
