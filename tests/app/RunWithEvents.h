// The frame step with the window's events handled before each frame, as the
// main loop does, for the tests whose keys act through events (Escape).
#pragma once

#include <cstdint>

#include "app/AppState.h"
#include "app/FrameStep.h"
#include "app/WindowEvents.h"

namespace vh::app::test {

// Runs frames until `frame` frames were presented; false once the program quit.
inline bool RunWithEvents(AppState& app, uint64_t frame) {
  while (app.platform->FrameCount() < frame) {
    platform::Event event;
    while (app.platform->PollEvent(event))
      if (HandleEvent(app, event)) return false;
    RunFrame(app);
  }
  return true;
}

}  // namespace vh::app::test
