// The editor's mouse: position, button states and their edges.
#pragma once

#include <cstdint>

#include "input/InputDevices.h"
#include "input/MouseState.h"

namespace vh::input {

// Reads the mouse; `flags` chooses which of the down states, press edges and
// release edges are reported (the others read false). Edges are measured
// against the previous call whatever was asked.
void ReadMouse(MouseState& mouse, const InputDevices& devices,
               int flags = kMouseDown | kMousePressed | kMouseReleased);

}  // namespace vh::input
