// Positions, sizes and rectangles in pixels: origin top left, x to the right,
// y down. They keep the drawing calls readable where a run of bare ints would
// not say which number is which.
#pragma once

namespace vh::draw {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int w = 0;
  int h = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

}  // namespace vh::draw
