// The darkness that limits a player's view to a square or a disc around it:
// a mask built once per stage set-up, and its window drawn over the view.
#pragma once

#include "draw/DrawDevice.h"
#include "objects/Player.h"

namespace vh::game::view {

// Builds the mask in the work slot of the bitmap list for a player with a
// light radius (a Player::viewKind other than always): dark everywhere but a
// square, or for the kinds "around" and "in front" a disc, of the player's
// viewRange at its centre. Releases
// both work slots first. False when a surface cannot be made (out of memory).
bool BuildDarknessMask(draw::DrawDevice& dd, const objects::Player& player);

// Covers everything outside the hole with the dark colour, the hole centred on
// the player's sprite at `at` (or, for kinds 5 and 6, lying ahead of it).
void DrawDarkness(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Player& player,
                  objects::ScreenPos at);

}  // namespace vh::game::view
