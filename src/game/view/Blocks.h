// The stage behind the objects: the tiled background picture and the blocks
// of one display layer, both placed from the camera.
#pragma once

#include "draw/DrawDevice.h"
#include "objects/World.h"

namespace vh::game::view {

// Tiles the background over the whole screen, opaque and unscaled, so that it
// scrolls with the blocks. Nothing when there is no picture.
void DrawBackground(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const draw::SurfaceDesc* background,
                    const objects::World& world);

// The blocks of display layer `layer` in the 21 x 16 cells the view can
// touch: present by the switch flags, not transparent, graphic not 0.
void DrawBlocks(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::World& world, int layer);

}  // namespace vh::game::view
