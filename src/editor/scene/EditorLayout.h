// Where things are on the editor's screen: the map view, the palette grid,
// the flag strip and the screen buttons.
#pragma once

#include <array>

#include "draw/Geometry.h"
#include "editor/ScreenButtons.h"

namespace vh::editor::layout {

inline constexpr int kViewColumns = 20;
inline constexpr int kViewRows = 15;
inline constexpr int kChip = 16;  // a map chip in the view
inline constexpr draw::Rect kMapView{32, 112, kViewColumns * kChip, kViewRows * kChip};

inline constexpr int kEntry = 32;  // a palette entry in the grid
inline constexpr int kPaletteRows = 13;
inline constexpr draw::Rect kPaletteGrid{448, 64, 5 * kEntry, kPaletteRows * kEntry};

inline constexpr int kFlagBoxes = 32;
inline constexpr draw::Rect kFlagStrip{24, 24, kFlagBoxes * 16, 16};

inline constexpr bool Inside(draw::Rect r, int x, int y) {
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// The rectangles of the fixed buttons 0..28.
inline constexpr std::array<draw::Rect, kFullPaste + 1> kButtons{{
    {0, 232, 32, 120},   {0, 112, 32, 120},   {352, 112, 32, 120}, {352, 232, 32, 120}, {192, 80, 160, 32},
    {32, 80, 160, 32},   {32, 352, 160, 32},  {192, 352, 160, 32}, {8, 440, 64, 32},    {80, 404, 64, 32},
    {80, 440, 64, 32},   {152, 404, 64, 32},  {152, 440, 64, 32},  {304, 406, 64, 64},  {224, 440, 0, 0},
    {228, 404, 32, 32},  {260, 404, 32, 32},  {228, 436, 32, 32},  {260, 436, 32, 32},  {394, 128, 48, 32},
    {438, 75, 64, 16},   {604, 60, 16, 16},   {620, 60, 16, 16},   {604, 78, 16, 16},   {620, 78, 16, 16},
    {604, 120, 32, 16},  {604, 140, 32, 16},  {604, 170, 32, 16},  {604, 190, 32, 16},
}};

// The fixed button under (x, y) that `live` lets respond; -1 for none.
template <class Live>
int FixedButtonAt(int x, int y, Live live) {
  for (int i = 0; i < static_cast<int>(kButtons.size()); ++i)
    if (live(i) && Inside(kButtons[static_cast<size_t>(i)], x, y)) return i;
  return -1;
}

}  // namespace vh::editor::layout
