// One sub-step's input as play reads it and a replay stores it: the direction
// and button bits, nothing of the readers' history or repeat state. Live play
// and replay playback both hand play this record, so they cannot disagree.
#pragma once

#include <cstdint>

#include "input/InputState.h"

namespace vh::input {

struct StepInput {
  uint16_t directions = 0;
  uint16_t buttons = 0;  // bit n = button n + 1
  friend bool operator==(const StepInput&, const StepInput&) = default;
};

inline StepInput StepOf(const InputState& state) { return {state.directions, state.buttons}; }

// The numeric direction code of the direction bits; opposite directions
// cancel, as they do in the readers.
constexpr int32_t DirectionCodeOf(StepInput input) {
  int32_t code = kNeutralCode;
  if (input.directions & kLeft) code -= 1;
  if (input.directions & kRight) code += 1;
  if (input.directions & kUp) code -= 3;
  if (input.directions & kDown) code += 3;
  return code;
}

}  // namespace vh::input
