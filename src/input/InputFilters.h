// Per-frame filters the scenes apply to InputState after it was read: the
// history rings, button press edges and menu key repeat.
#pragma once

#include <cstdint>

#include "input/InputState.h"
#include "input/StepInput.h"

namespace vh::input {

// Appends this frame's directions and buttons to their history rings.
void UpdateInputHistory(InputState& state);
// Appends `recorded` in place of the record's own bits: play keeps in the
// history what it read, without the keys its actions switched off.
void UpdateInputHistory(InputState& state, StepInput recorded);

// The value of `ring` `framesBack` frames ago (0 = this frame).
uint16_t InputHistoryAt(const InputState& state, HistoryRing ring, int framesBack);

// Lets a press of the watched buttons (`mask`, 0 = buttons 1..4) through in the
// frame it happens; then none of them passes until all were released.
void FilterButtonEdges(InputState& state, uint16_t mask = 0);

// Menu key repeat per axis: a held direction passes on its first frame, then
// 24, 32, 40, ... frames later.
void RepeatDirections(InputState& state);

}  // namespace vh::input
