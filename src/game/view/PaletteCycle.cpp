/*
 * Colour cycling for 8-bit screens: a call counter in ViewCounters paces the phase, and every call
 * rebuilds the cycled entries from the true palette rotated by that phase, writing only those
 * entries into the shown palette.
 */
#include "game/view/PaletteCycle.h"

#include <algorithm>

#include "draw/PaletteNumbers.h"
#include "draw/PaletteOps.h"

namespace vh::game::view {
namespace {

constexpr int kGroups = 6;
constexpr int kCallsPerStep = 6;

}  // namespace

void CyclePalette(draw::DrawDevice& dd, ViewCounters& counters) {
  if (dd.ColorBits != 8) return;
  counters.cycleCalls += 1;
  if (counters.cycleCalls % kCallsPerStep == 0) {
    counters.cycleCalls = 0;
    counters.cyclePhase = (counters.cyclePhase + 1) % draw::kPalCycleGroupSize;
  }
  // Each call starts again from TruePalette, so the shown colours depend on the phase alone, never
  // on earlier rotations.
  draw::Palette rotated = dd.TruePalette;
  for (int g = 0; g < kGroups; ++g) {
    const int first = draw::kPalCycleFirst + g * draw::kPalCycleGroupSize;
    draw::DDRotatePalette(rotated, first, first + draw::kPalCycleGroupSize - 1, counters.cyclePhase, 0,
                          rotated);
  }
  const auto begin = rotated.begin() + draw::kPalCycleFirst;
  std::copy(begin, begin + kGroups * draw::kPalCycleGroupSize,
            dd.ShownPalette.begin() + draw::kPalCycleFirst);
}

}  // namespace vh::game::view
