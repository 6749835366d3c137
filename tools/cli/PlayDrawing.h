// The drawing pass of vormholt-cli play: the game scene's pictures on a
// headless 32-bit device, with the default pictures of the data folder, the
// stage's background and the message font, and screenshots of chosen frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "PlayLoop.h"
#include "base/DataFolder.h"
#include "draw/DrawDevice.h"
#include "draw/SystemFont.h"
#include "game/scene/FrameDrawing.h"
#include "platform/Diagnostics.h"
#include "platform/fonts/FontLibrary.h"
#include "stage/StageSettings.h"

namespace vh::cli {

struct Screenshot {
  uint64_t frame = 0;
  std::filesystem::path file;
};

class PlayDrawing {
 public:
  // Fails (the command's error exit) when the pictures cannot be loaded.
  PlayDrawing(const base::DataFolder& data, const stage::StageSettings& settings, game::RunMode mode,
              std::vector<Screenshot> screenshots);
  ~PlayDrawing();
  PlayDrawing(const PlayDrawing&) = delete;
  PlayDrawing& operator=(const PlayDrawing&) = delete;

  void Draw(const PlayedFrame& frame);

 private:
  void LoadBackground(const base::DataFolder& data, const stage::StageSettings& settings);
  void OpenMessageFont();

  platform::RecordingDiagnostics diagnostics_;
  draw::DrawDevice dd_;
  draw::SurfaceDesc background_{};
  std::unique_ptr<platform::FontLibrary> fontLibrary_;
  std::unique_ptr<draw::SystemFontSet> fonts_;
  game::FrameDrawing drawing_;
  std::vector<Screenshot> screenshots_;
};

}  // namespace vh::cli
