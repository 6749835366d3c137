// Composite drawings built on the copies: framed windows, window texts and
// numbers drawn with digit glyphs.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"

namespace vh::draw {

// Copies the window's size of src from (0, 0) to the window's place without
// colour key, then frames it on the outside: DDFrameRect at (x - t, y - t),
// (w + 2t, h + 2t).
int DDDrawWindow(const DrawDevice& dd, SurfaceDesc& dst, Rect window, const SurfaceDesc& src,
                 int thickness, int palNum);

// DDDrawWindow, then the text at (x + indent, y) with the given bitmap font
// and cell size.
int DDDrawWindowText(const DrawDevice& dd, SurfaceDesc& dst, Rect window, const SurfaceDesc& src,
                     int thickness, int palNum, const SurfaceDesc& font, Size cell,
                     std::string_view text, int indent);

// Draws value in decimal at `to` with the digit glyphs 0..9 laid side by
// side in src, `zero` being the glyph of 0. With fewer digits than fieldWidth
// the number is right-aligned in the field, or centred (half the offset)
// when centre is set.
int DDDrawNumber(const DrawDevice& dd, SurfaceDesc& dst, Point to, const SurfaceDesc& src,
                 Rect zero, int colorKey, uint32_t value, int fieldWidth, int centre);

}  // namespace vh::draw
