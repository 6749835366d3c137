// The pictures the game view draws from: which bitmaps a run of the game
// loads, and loading them with the shared palette onto a drawing device.
#pragma once

#include <span>

#include "draw/DrawDevice.h"

namespace vh::game::view {

// The bitmap ids a run of the game loads when it begins.
std::span<const int> GameBitmaps();

// Loads the palette picture's colours (true and shown) and transmit colour,
// then `bitmaps`. False when any of them cannot be loaded.
bool LoadGamePictures(draw::DrawDevice& dd, std::span<const int> bitmaps = GameBitmaps());

}  // namespace vh::game::view
