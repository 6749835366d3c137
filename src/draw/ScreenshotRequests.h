// The --screenshot option of the game and of the command line: "N:FILE.png"
// saves the picture of frame N (frames count from 0, as presented).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vh::draw {

struct ScreenshotRequest {
  uint64_t frame = 0;
  std::filesystem::path file;
};

// None unless the text is a frame number, a colon and a file name.
std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text);

bool ScreenshotDue(std::span<const ScreenshotRequest> requests, uint64_t frame);

// Writes the composed frame (640 x 480 XRGB8888) to every file asked for
// `frame`; returns the files that could not be written.
std::vector<std::filesystem::path> SaveScreenshots(std::span<const ScreenshotRequest> requests, uint64_t frame,
                                                   std::span<const uint32_t> picture);

}  // namespace vh::draw
