// Colour cycling of the water, lava and light colours on 8-bit screens.
#pragma once

#include "draw/DrawDevice.h"
#include "game/view/ViewContext.h"

namespace vh::game::view {

// Every 6th call the phase moves on (0..7); the six groups of eight entries
// from 192 are shown rotated by the phase. Only 8-bit screens have a palette
// to cycle; other depths are left alone.
void CyclePalette(draw::DrawDevice& dd, ViewCounters& counters);

}  // namespace vh::game::view
