// A headless drawing device over the generated default data folder with the
// game's pictures loaded, as the game scene has them while a stage runs.
#pragma once

#include <memory>
#include <vector>

#include "draw/Draw.h"
#include "platform/Diagnostics.h"

namespace vh::game::view::test {

struct ViewDevice {
  // Plain kind at 32 bits unless said otherwise.
  explicit ViewDevice(int colorBits = 32, int direct3D = 0);
  ~ViewDevice();
  platform::RecordingDiagnostics diag;
  std::unique_ptr<draw::DrawDevice> dd;
  bool ready = false;

  // The BackBuffer as shown: XRGB8888, 640 x 480.
  std::vector<uint32_t> Frame() const { return draw::ComposeFrame(*dd); }
};

}  // namespace vh::game::view::test
