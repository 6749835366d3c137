// The screen's edges as walls for the player, while the camera holds them:
// the player may not leave the view sideways, nor drop out of it at the
// bottom without dying.
#pragma once

#include "objects/BlockCollision.h"
#include "objects/Player.h"
#include "objects/World.h"

namespace vh::objects {

// Only while the camera axis scrolls by itself or is fixed, or the player flies.
void ScreenWallX(Player& p, World& w);
// Dies when a walking player is pushed off the bottom of the screen.
PushResult ScreenWallY(Player& p, World& w);

}  // namespace vh::objects
