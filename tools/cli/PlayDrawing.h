// The drawing pass of vormholt-cli play: the game scene's pictures on a
// headless 32-bit device, with the default pictures of the data folder, each
// stage's background and the message font, and screenshots of chosen frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "PlayLoop.h"
#include "base/DataFolder.h"
#include "base/RangeFallbacks.h"
#include "draw/DrawDevice.h"
#include "draw/ScreenshotRequests.h"
#include "draw/SystemFont.h"
#include "lang/Catalogue.h"
#include "game/scene/FrameDrawing.h"
#include "platform/Diagnostics.h"
#include "platform/fonts/FontLibrary.h"
#include "stage/StageSettings.h"

namespace vh::cli {

class PlayDrawing {
 public:
  // Fails (the command's error exit) when the pictures cannot be loaded.
  // The texts the view draws are `language`'s, from the data folder.
  PlayDrawing(const base::DataFolder& data, game::RunMode mode, std::vector<draw::ScreenshotRequest> screenshots,
              lang::Language language);
  ~PlayDrawing();
  PlayDrawing(const PlayDrawing&) = delete;
  PlayDrawing& operator=(const PlayDrawing&) = delete;

  // A stage was entered: its background, and the best score the view shows.
  // Fails when the background cannot be loaded.
  void EnterStage(const stage::StageSettings& settings, int32_t bestScore);
  void Draw(const PlayedFrame& frame);

 private:
  void OpenMessageFont();

  const base::DataFolder& data_;
  platform::RecordingDiagnostics diagnostics_;
  base::RangeFallbacks rangeFallbacks_;
  lang::Catalogue texts_;
  draw::DrawDevice dd_;
  draw::SurfaceDesc background_{};
  std::unique_ptr<platform::FontLibrary> fontLibrary_;
  std::unique_ptr<draw::SystemFontSet> fonts_;
  game::FrameDrawing drawing_;
  std::vector<draw::ScreenshotRequest> screenshots_;
};

}  // namespace vh::cli
