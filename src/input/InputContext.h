// Everything the input layer keeps between frames, owned by the application.
#pragma once

#include "input/FrameInput.h"
#include "input/KeyAssignment.h"
#include "input/MenuCursor.h"

namespace vh::input {

struct InputContext {
  FrameInput frame;  // this frame's record: all a scene sees of the devices
  KeyAssignment keys = DefaultKeyAssignment();
  MenuCursor menuCursor;
};

}  // namespace vh::input
