#include "draw/Effects.h"

#include <algorithm>
#include <cmath>

#include "draw/Blit.h"

namespace vh::draw {

int DDBltSpin(const DrawDevice& dd, SurfaceDesc& dst, Rect card, const SurfaceDesc& front,
              Point frontAt, const SurfaceDesc& back, Point backAt, Size source, int colorKey,
              int phase, int axis) {
  if ((axis != 0 && axis != 1) || phase < 0) return 0;
  const int size = axis == 0 ? card.w : card.h;
  const int u = size / 2;
  if (u <= 0) return 0;  // a card one pixel across has no turn to show
  // A triangle wave between 0 and u - 1: how far each edge has moved in.
  const int v = (phase / u) % 2 == 0 ? phase % u : u - (phase % u) - 1;
  const bool showBack = ((phase + u) / size) % 2 == 1;
  const SurfaceDesc& src = showBack ? back : front;
  const Point at = showBack ? backAt : frontAt;
  const Rect from{at.x, at.y, source.w, source.h};
  const Rect to = axis == 0 ? Rect{card.x + v, card.y, card.w - 2 * v, card.h}
                            : Rect{card.x, card.y + v, card.w, card.h - 2 * v};
  return DDBltEx(dd, dst, to, src, from, colorKey);
}

int DDBltSplit4(const DrawDevice& dd, SurfaceDesc& dst, Point to, const SurfaceDesc& src,
                Rect from, int spread, int colorKey) {
  const int w2 = from.w / 2;
  const int h2 = from.h / 2;
  const int left = to.x - spread, right = to.x + w2 + spread;
  const int top = to.y - spread, bottom = to.y + h2 + spread;
  int drawn = DDBlt(dd, dst, {left, top}, src, {from.x, from.y, w2, h2}, colorKey);
  drawn |= DDBlt(dd, dst, {right, top}, src, {from.x + w2, from.y, w2, h2}, colorKey);
  drawn |= DDBlt(dd, dst, {left, bottom}, src, {from.x, from.y + h2, w2, h2}, colorKey);
  drawn |= DDBlt(dd, dst, {right, bottom}, src, {from.x + w2, from.y + h2, w2, h2}, colorKey);
  return drawn;
}

int DDBltCircle(const DrawDevice& dd, const CircleBlt& c) {
  if (c.dst == nullptr || c.src == nullptr || c.radius <= 0 || c.bandHeight <= 0) return 0;
  const int r = c.radius;
  const int band = c.bandHeight;
  int drawn = 0;
  // Band i holds the rows at heights i .. i + band - 1 above the centre, from
  // the top of the circle down; with one-row bands the disc is symmetric
  // about the centre row.
  for (int i = r - band; i >= -r; i -= band) {
    const int top = -(i + band - 1);  // offset of the band's first row from the centre
    if (std::abs(top) > c.halfHeightLimit || std::abs(top + band - 1) > c.halfHeightLimit) continue;
    const double middle = i + (band - 1) / 2.0;
    const double squared = static_cast<double>(r) * r - middle * middle;
    const int chord = squared > 0 ? static_cast<int>(std::sqrt(squared)) : 0;
    if (chord == 0) continue;
    const int left = c.dx - chord;
    const int width = std::min(2 * chord, c.rightClip - left);
    if (width <= 0) continue;
    drawn |= DDBlt(dd, *c.dst, {left, c.dy + top}, *c.src, {c.sx - chord, c.sy + top, width, band},
                   c.colorKey);
  }
  return drawn;
}

}  // namespace vh::draw
