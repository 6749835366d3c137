// Rectangle copies between surfaces of the same device.
#pragma once

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"

namespace vh::draw {

// Copies the rectangle `from` of src to `to` of dst, clipped to both
// surfaces. colorKey 1 skips pixels of the transmit colour when src was made
// with the colour-key option. Returns 0 when nothing was drawn.
int DDBlt(const DrawDevice& dd, SurfaceDesc& dst, Point to, const SurfaceDesc& src, Rect from,
          int colorKey);

// Copies the source rectangle `from` scaled to the destination rectangle
// `to`. A negative from.w mirrors left-right and a negative from.h
// top-bottom; the source rectangle then extends to the left of from.x /
// above from.y.
int DDBltEx(const DrawDevice& dd, SurfaceDesc& dst, Rect to, const SurfaceDesc& src, Rect from,
            int colorKey);

}  // namespace vh::draw
