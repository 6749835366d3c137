// Palette numbers with a fixed meaning in the game's palette, the colour
// table of bmp\Palette.bmp that every picture shares.
#pragma once

#include "draw/PaletteEntry.h"

namespace vh::draw {

inline constexpr int kPalFirst = 0;
inline constexpr int kPalLast = kPaletteSize - 1;

inline constexpr int kPalTransmit = 0;  // the transmit colour
inline constexpr int kPalBlack = 16;    // followed by the greys, dark to light
inline constexpr int kPalFrame = 31;    // the frame colour of windows
inline constexpr int kPalWhite = 255;

// Six groups of eight entries that colour cycling rotates on 8-bit screens.
inline constexpr int kPalCycleFirst = 192;
inline constexpr int kPalCycleGroupSize = 8;

}  // namespace vh::draw
