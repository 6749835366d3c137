/*
 * Handles pixel storage for surfaces: allocating zeroed buffers, filling in-bounds rectangles at
 * 1, 2 or 4 bytes per pixel, and keeping the device's transmit colour in all three depth forms at
 * once.
 */
#include "draw/SurfacePixels.h"

#include <new>

#include "draw/PixelFormat.h"

namespace vh::draw::detail {

bool AllocatePixels(SurfaceDesc& s, int width, int height, int bytesPerPixel) {
  // The limits are checked before multiplying, and the pixel count is computed in 64 bits so the
  // area test cannot overflow.
  if (width < 0 || height < 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
      static_cast<int64_t>(width) * height > kMaxSurfacePixels)
    return false;
  try {
    s.pixels.assign(static_cast<size_t>(width) * height * bytesPerPixel, 0);
  } catch (const std::bad_alloc&) {
    // On allocation failure the buffer is emptied, but the size fields keep whatever values they
    // held before.
    s.pixels = {};
    return false;
  }
  s.width = s.textureWidth = width;
  s.height = s.textureHeight = height;
  s.bytesPerPixel = bytesPerPixel;
  // Rows are packed with no padding, so the pitch is exactly width * bytesPerPixel.
  s.pitch = width * bytesPerPixel;
  return true;
}

void FillPixels(SurfaceDesc& s, Rect r, uint32_t value) {
  // Nothing is clipped here; DDFillRect clips before calling. The value is truncated to the pixel
  // type.
  WithPixelType(s.bytesPerPixel, [&](auto* type) {
    using Pixel = std::remove_pointer_t<decltype(type)>;
    for (int row = r.y; row < r.y + r.h; ++row) {
      Pixel* p = s.Row<Pixel>(row) + r.x;
      std::fill(p, p + r.w, static_cast<Pixel>(value));
    }
  });
}

uint32_t TransmitPixel(const DrawDevice& dd) {
  switch (dd.BytesPerPixel) {
    case 1: return dd.transmit.byTransmit_8;
    case 2: return dd.transmit.wTransmit_16;
    default: return dd.transmit.dwTransmit_32;
  }
}

// All forms are written together, so TransmitPixel returns the same colour whatever the device
// depth.
void SetTransmitColor(DrawDevice& dd, uint8_t r, uint8_t g, uint8_t b, uint8_t index) {
  dd.transmit.rgbTransmit.rgbtRed = r;
  dd.transmit.rgbTransmit.rgbtGreen = g;
  dd.transmit.rgbTransmit.rgbtBlue = b;
  dd.transmit.wTransmit_16 = PackRgb565(r, g, b);
  dd.transmit.dwTransmit_32 = PackXrgb(r, g, b);
  dd.transmit.byTransmit_8 = index;
}

}  // namespace vh::draw::detail
