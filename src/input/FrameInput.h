// Everything a scene may know of the player's hands in one frame. Scenes and
// the simulation read input only from this record, so a replay or an input
// script that fills it plays exactly like the devices did.
#pragma once

#include <cstdint>
#include <string>

#include "input/InputState.h"
#include "input/MouseState.h"

namespace vh::input {

// Keys some screens read as keys rather than through the key assignment:
// pause (space), the replay saves (F1, F2) and the editor's modifiers.
enum DirectKey : uint16_t {
  kKeySpace = 1,
  kKeyF1 = 2,
  kKeyF2 = 4,
  kKeyShift = 8,
  kKeyCtrl = 16,
};

struct FrameInput {
  InputState state;          // the assigned controls, filtered by the scene
  uint16_t directKeys = 0;   // DirectKey bits held this frame
  MouseState mouse;
  std::string typedText;     // UTF-8 text typed this frame
};

inline bool Held(const FrameInput& input, DirectKey key) { return (input.directKeys & key) != 0; }

}  // namespace vh::input
