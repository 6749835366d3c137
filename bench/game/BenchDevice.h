// A headless drawing device with the game's default pictures and a stage
// background, for the benchmarks that draw the game view.
#pragma once

#include <filesystem>

#include "draw/Draw.h"
#include "game/view/GamePictures.h"
#include "platform/Diagnostics.h"

namespace vh::game::bench {

struct Device {
  explicit Device(int bits) : dd(diag, VH_GAME_DIR) {
    draw::DDInitParams params;
    params.colorBits = bits;
    ready = draw::DDInit(dd, params) && view::LoadGamePictures(dd);
    const std::filesystem::path grass = std::filesystem::path(VH_GAME_DIR) / "bmp" / "背景＿草原.bmp";
    ready = ready && draw::CreateSurfaceFromPath(dd, background, grass, 0, 0, 0) == draw::kCreateOk;
  }
  ~Device() {
    draw::DDReleaseSurface(background);
    draw::DDRelease(dd);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  platform::RecordingDiagnostics diag;
  draw::DrawDevice dd;
  draw::SurfaceDesc background;
  bool ready = false;
};

}  // namespace vh::game::bench
