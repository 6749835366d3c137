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
// pause (space), the replay saves (F1, F2), the editor's modifiers and the
// keys of text fields and file lists. The arrows and Tab are read here, not
// through the assignment, so a text caret never follows a letter that the
// player assigned to a direction.
enum DirectKey : uint16_t {
  kKeySpace = 1,
  kKeyF1 = 2,
  kKeyF2 = 4,
  kKeyShift = 8,
  kKeyCtrl = 16,
  kKeyReturn = 32,
  kKeyEscape = 64,
  kKeyBackspace = 128,
  kKeyPageUp = 256,
  kKeyPageDown = 512,
  kKeyLeft = 1024,
  kKeyRight = 2048,
  kKeyUp = 4096,
  kKeyDown = 8192,
  kKeyTab = 16384,
};

struct FrameInput {
  InputState state;          // the assigned controls, filtered by the scene
  uint16_t directKeys = 0;   // DirectKey bits held this frame
  MouseState mouse;
  std::string typedText;     // UTF-8 text typed this frame
  // Set by a scene while one of its text fields takes typed text; the frame
  // step turns the platform's text input on or off to match, and the next
  // read clears it.
  bool textInputWanted = false;
  // Set by a scene while a dialog in the picture is open: Escape is the
  // dialog's cancel then and does not end the application. Cleared by the
  // next read, after the events between the frames were handled.
  bool dialogOpen = false;
};

inline bool Held(const FrameInput& input, DirectKey key) { return (input.directKeys & key) != 0; }

}  // namespace vh::input
