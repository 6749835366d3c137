// Where the parts of the file dialog lie in the 640 x 480 picture. Drawing
// and the mouse read the same rectangles.
#pragma once

#include "draw/Geometry.h"

namespace vh::scene::dialog_layout {

inline constexpr draw::Rect kWindow{32, 32, 576, 416};
inline constexpr draw::Point kTitle{48, 40};
inline constexpr draw::Point kFolder{48, 62};
inline constexpr draw::Rect kList{48, 84, 544, 270};
inline constexpr int kRowHeight = 18;
inline constexpr int kVisibleRows = kList.h / kRowHeight;
inline constexpr int kTextIndent = 4;
inline constexpr draw::Rect kNameField{48, 362, 544, 20};
inline constexpr draw::Point kFilter{48, 390};
inline constexpr draw::Rect kOkButton{400, 420, 80, 16};
inline constexpr draw::Rect kCancelButton{496, 420, 96, 16};

inline constexpr draw::Rect kConfirmWindow{144, 192, 352, 88};
inline constexpr draw::Point kConfirmText{156, 198};
inline constexpr draw::Rect kYesButton{208, 256, 64, 16};
inline constexpr draw::Rect kNoButton{368, 256, 64, 16};

constexpr bool Inside(draw::Rect r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// The visible row under (x, y), or -1 outside the list.
constexpr int ListRowAt(int x, int y) {
  if (!Inside(kList, x, y)) return -1;
  const int row = (y - kList.y) / kRowHeight;
  return row < kVisibleRows ? row : -1;
}

}  // namespace vh::scene::dialog_layout
