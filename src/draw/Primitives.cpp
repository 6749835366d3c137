/*
 * Turns palette numbers into pixel values at the device depth and fills rectangles with them.
 * DDFillRect clips each rectangle to the destination before passing it to detail::FillPixels,
 * which does no clipping of its own. DDClear and DDFrameRect are built on DDFillRect. Each of the
 * three returns 1 when some pixels were written and 0 when nothing was.
 */
#include "draw/Primitives.h"

#include <algorithm>
#include <string>

#include "draw/PaletteNumbers.h"
#include "draw/PixelFormat.h"
#include "draw/SurfacePixels.h"
#include "platform/Diagnostics.h"

namespace vh::draw {

uint32_t PalNumToPixel(const DrawDevice& dd, int palNum) {
  // A number outside kPalFirst..kPalLast is logged and replaced by kPalTransmit, so TruePalette is
  // only indexed inside that range.
  if (palNum < kPalFirst || palNum > kPalLast) {
    dd.diag.DebugLog("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = " + std::to_string(palNum));
    palNum = kPalTransmit;
  }
  // On Direct3D the transmit number maps to the device's stored colour key instead of its palette
  // entry, so keyed pixels match that key exactly.
  if (dd.Direct3D && palNum == kPalTransmit) return detail::TransmitPixel(dd);
  const PaletteEntry& e = dd.TruePalette[palNum];
  switch (dd.BytesPerPixel) {
    // At one byte per pixel the palette number itself is the pixel.
    case 1: return static_cast<uint32_t>(palNum);
    case 2: return PackRgb565(e.red, e.green, e.blue);
    default: return PackXrgb(e.red, e.green, e.blue);
  }
}

int DDFillRect(const DrawDevice& dd, SurfaceDesc& dst, Rect r, int palNum) {
  const uint32_t value = PalNumToPixel(dd, palNum);
  if (!dst.Exists() || r.w <= 0 || r.h <= 0) return 0;
  // Clipping is done in 64 bits so that x + w cannot overflow. Example: r = {-10, 5, 30, 20} on a
  // 16-wide surface gives left 0 and right min(20, 16) = 16, so the fill is 16 wide starting at
  // (0, 5).
  const int64_t left = std::max<int64_t>(r.x, 0);
  const int64_t top = std::max<int64_t>(r.y, 0);
  const int64_t right = std::min<int64_t>(int64_t{r.x} + r.w, dst.width);
  const int64_t bottom = std::min<int64_t>(int64_t{r.y} + r.h, dst.height);
  // A rectangle lying wholly off the surface draws nothing and returns 0.
  if (left >= right || top >= bottom) return 0;
  detail::FillPixels(dst,
                     {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top)},
                     value);
  return 1;
}

int DDClear(const DrawDevice& dd, SurfaceDesc& dst, int palNum) {
  return DDFillRect(dd, dst, {0, 0, dst.width, dst.height}, palNum);
}

int DDFrameRect(const DrawDevice& dd, SurfaceDesc& dst, Rect r, int thickness, int palNum) {
  if (r.w <= 0 || r.h <= 0 || thickness <= 0) return 0;
  // The thickness is capped at the width and height. Example: a 10 x 6 frame of thickness 4 gives
  // t = 4 and side = -2. Only the top and bottom bands are drawn, and they overlap by 2 rows.
  const int t = std::min({thickness, r.w, r.h});
  const int side = r.h - 2 * t;
  // The results are ORed together, so the frame reports 1 if any band drew.
  int drawn = DDFillRect(dd, dst, {r.x, r.y, r.w, t}, palNum);
  drawn |= DDFillRect(dd, dst, {r.x, r.y + r.h - t, r.w, t}, palNum);
  if (side > 0) {
    drawn |= DDFillRect(dd, dst, {r.x, r.y + t, t, side}, palNum);
    drawn |= DDFillRect(dd, dst, {r.x + r.w - t, r.y + t, t, side}, palNum);
  }
  return drawn;
}

}  // namespace vh::draw
