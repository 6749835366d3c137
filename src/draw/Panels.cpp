/*
 * Builds composite drawings from DDBlt copies: framed windows, windows with a text line, and
 * numbers drawn glyph by glyph. Each returns the OR of its copies' results, so a nonzero value
 * means something was drawn.
 */
#include "draw/Panels.h"

#include "draw/Blit.h"
#include "draw/Primitives.h"
#include "draw/TextOut.h"

namespace vh::draw {

int DDDrawWindow(const DrawDevice& dd, SurfaceDesc& dst, Rect window, const SurfaceDesc& src,
                 int thickness, int palNum) {
  const int copied = DDBlt(dd, dst, {window.x, window.y}, src, {0, 0, window.w, window.h}, 0);
  const Rect frame{window.x - thickness, window.y - thickness, window.w + 2 * thickness,
                   window.h + 2 * thickness};
  const int framed = DDFrameRect(dd, dst, frame, thickness, palNum);
  // Nonzero when either the copy or the frame drew anything.
  return copied | framed;
}

int DDDrawWindowText(const DrawDevice& dd, SurfaceDesc& dst, Rect window, const SurfaceDesc& src,
                     int thickness, int palNum, const SurfaceDesc& font, Size cell,
                     std::string_view text, int indent) {
  const int drawn = DDDrawWindow(dd, dst, window, src, thickness, palNum);
  // The text's result is not counted in the return value.
  DDTextOut(dd, dst, {window.x + indent, window.y}, cell, font, text);
  return drawn;
}

int DDDrawNumber(const DrawDevice& dd, SurfaceDesc& dst, Point to, const SurfaceDesc& src,
                 Rect zero, int colorKey, uint32_t value, int fieldWidth, int centre) {
  // Ten digits hold any uint32_t, the largest being 4294967295.
  char digits[10];
  int count = 0;
  // The do-while gives 0 a single digit; digits are collected least significant first.
  do {
    digits[count++] = static_cast<char>(value % 10);
    value /= 10;
  } while (value != 0);
  int offset = 0;
  // For example, value 42 in a field of 5 with 8-pixel glyphs gives an offset of 3 * 8 = 24, or 12
  // when centred.
  if (count < fieldWidth) {
    offset = (fieldWidth - count) * zero.w;
    if (centre) offset /= 2;
  }
  int drawn = 0;
  // Walks the digits from the most significant down, moving right one glyph width per digit.
  for (int i = count - 1; i >= 0; --i) {
    // The glyph of digit d lies d glyph widths to the right of the glyph of 0.
    const Rect glyph{zero.x + zero.w * digits[i], zero.y, zero.w, zero.h};
    drawn |= DDBlt(dd, dst, {to.x + offset, to.y}, src, glyph, colorKey);
    to.x += zero.w;
  }
  return drawn;
}

}  // namespace vh::draw
