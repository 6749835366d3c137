// Helpers for 16 x 16 interface icons: a three-tone emboss, filled polygons,
// turning a drawn shape and the final dark outline.
#pragma once

#include <cstdint>

#include "GamePalette.h"
#include "IndexedImage.h"

namespace vh::assetgen::icon {

constexpr int kSize = 16;

// Light, face and dark entries of one part of an icon.
struct Tone {
  uint8_t light, face, dark;
};

constexpr Tone RampTone(pal::Ramp ramp) { return {pal::Shade(ramp, 7), pal::Shade(ramp, 5), pal::Shade(ramp, 2)}; }
constexpr Tone kPaper{pal::kWhite, pal::Grey(13), pal::Grey(9)};

// A blank icon canvas (transmit colour).
IndexedImage Canvas();

// Lights the face pixels whose upper or left neighbour is empty and darkens
// those whose lower or right neighbour is empty, so flat shapes read as raised.
void Emboss(IndexedImage& c, Tone tone);

// Convex quadrilateral, corners in order round the edge.
void Quad(IndexedImage& c, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, uint8_t colour);
// Diamond centred on (cx, cy) reaching hw sideways and hh up and down.
void Diamond(IndexedImage& c, int cx, int cy, int hw, int hh, uint8_t colour);

// The canvas mirrored left to right, top to bottom, or across its diagonal
// (a left-pointing shape points up).
IndexedImage FlippedH(const IndexedImage& c);
IndexedImage FlippedV(const IndexedImage& c);
IndexedImage Transposed(const IndexedImage& c);

// Rings everything drawn with black, corners included: every icon's last step.
IndexedImage Outlined(IndexedImage c);

}  // namespace vh::assetgen::icon
