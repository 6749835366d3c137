// The "settings" of the compact stage form: only the settings that differ
// from a new stage's, by their dump names, within the ranges the editor's
// settings menus allow. The derived values are computed, never given.
#pragma once

#include "JsonInput.h"
#include "stage/StageSettings.h"

namespace vh::cli {

struct RequestedSize {
  int widthChips = 0;   // 0 = not given
  int heightChips = 0;
};

// Reads every setting but the scroll limits (whose ranges depend on the final
// size) and the size, which it hands back for the map to settle.
RequestedSize ReadCompactSettings(ObjectReader& in, stage::StageSettings& settings);

// Sets the size, checks and stores the scroll limits, recomputes the derived
// values, then refuses unknown keys.
void FinishCompactSettings(ObjectReader& in, int widthChips, int heightChips, stage::StageSettings& settings);

}  // namespace vh::cli
