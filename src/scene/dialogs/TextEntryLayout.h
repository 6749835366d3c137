// Where the parts of the name and message dialogs lie in the 640 x 480
// picture. Drawing and the mouse read the same rectangles.
#pragma once

#include "draw/Geometry.h"

namespace vh::scene {

struct TextEntryLayout {
  draw::Rect window;
  draw::Point title;
  draw::Rect field;  // the text box
  int rows;          // lines the text box shows
  draw::Point hint;
  draw::Rect check;      // the check box itself; empty for the name
  draw::Rect checkArea;  // the box with its label, where a click toggles it
  draw::Rect ok;
  draw::Rect cancel;
};

inline constexpr int kEntryLineHeight = 16;
inline constexpr int kEntryTextIndent = 4;

inline constexpr TextEntryLayout kNameLayout{
    .window = {48, 168, 544, 144},
    .title = {64, 176},
    .field = {64, 204, 512, 20},
    .rows = 1,
    .hint = {64, 236},
    .check = {},
    .checkArea = {},
    .ok = {384, 280, 80, 16},
    .cancel = {480, 280, 96, 16},
};

inline constexpr TextEntryLayout kMessageLayout{
    .window = {16, 24, 608, 432},
    .title = {32, 32},
    .field = {32, 104, 576, 4 + 12 * kEntryLineHeight},
    .rows = 12,
    .hint = {32, 340},
    .check = {32, 313, 14, 14},
    .checkArea = {28, 309, 180, 22},
    .ok = {400, 428, 80, 16},
    .cancel = {496, 428, 96, 16},
};

constexpr bool InsideRect(draw::Rect r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

}  // namespace vh::scene
