/*
 * Builds 16 x 16 icons from a blank transmit-coloured canvas. It provides an emboss that shades
 * face pixels from their empty neighbours, quadrilaterals and diamonds made of two triangles,
 * mirrored or transposed copies, and the final black ring. Callers draw flat, turn the shape if
 * needed, emboss, then outline, because Emboss only finds edges while the surrounding pixels are
 * still the transmit colour.
 */
#include "IconKit.h"

#include "PixelArt.h"

namespace vh::assetgen::icon {

IndexedImage Canvas() { return IndexedImage(kSize, kSize, pal::kTransmit); }

void Emboss(IndexedImage& c, Tone tone) {
  // Reads from an unchanged copy so each pixel's shading depends only on the shape as drawn.
  const IndexedImage before = c;
  const auto empty = [&before](int x, int y) { return before.At(x, y) == pal::kTransmit; };
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      if (before.At(x, y) != tone.face) continue;
      // Light wins when a pixel has empty space on both sides; a one-pixel-tall bar, for example,
      // comes out all light.
      if (empty(x, y - 1) || empty(x - 1, y)) {
        c.Set(x, y, tone.light);
      } else if (empty(x, y + 1) || empty(x + 1, y)) {
        c.Set(x, y, tone.dark);
      }
    }
  }
}

void Quad(IndexedImage& c, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, uint8_t colour) {
  art::FillTriangle(c, x0, y0, x1, y1, x2, y2, colour);
  // The two triangles split the shape along the diagonal from corner 0 to corner 2, which covers
  // it exactly only when it is convex.
  art::FillTriangle(c, x0, y0, x2, y2, x3, y3, colour);
}

void Diamond(IndexedImage& c, int cx, int cy, int hw, int hh, uint8_t colour) {
  Quad(c, cx - hw, cy, cx, cy - hh, cx + hw, cy, cx, cy + hh, colour);
}

IndexedImage FlippedH(const IndexedImage& c) {
  IndexedImage out(c.Width(), c.Height());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) out.Set(c.Width() - 1 - x, y, c.At(x, y));
  return out;
}

IndexedImage FlippedV(const IndexedImage& c) {
  IndexedImage out(c.Width(), c.Height());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) out.Set(x, c.Height() - 1 - y, c.At(x, y));
  return out;
}

IndexedImage Transposed(const IndexedImage& c) {
  // Width and height swap places, so a 16 x 8 input gives an 8 x 16 output.
  IndexedImage out(c.Height(), c.Width());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) out.Set(y, x, c.At(x, y));
  return out;
}

IndexedImage Outlined(IndexedImage c) {
  art::Outline(c, 0, 0, c.Width(), c.Height(), pal::kBlack, true);
  return c;
}

}  // namespace vh::assetgen::icon
