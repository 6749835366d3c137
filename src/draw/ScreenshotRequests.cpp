/*
 * Reads "N:FILE" screenshot requests and writes the picture of a presented frame to a PNG for each
 * request that names that frame. ScreenshotDue applies the same frame test as SaveScreenshots but
 * writes nothing.
 */
#include "draw/ScreenshotRequests.h"

#include <charconv>

#include "draw/DrawDevice.h"
#include "platform/PngWriter.h"

namespace vh::draw {

std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text) {
  const auto colon = text.find(':');
  // This rejects a missing colon, an empty number and an empty file name. The number ends at the
  // first colon, so "12:a:b.png" asks for frame 12 and the file "a:b.png".
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  ScreenshotRequest request;
  const char* end = text.data() + colon;
  // The digits must reach exactly to the colon. "12x:f.png", a sign and a value too large for
  // uint64_t all fail.
  const auto [stop, error] = std::from_chars(text.data(), end, request.frame);
  if (error != std::errc() || stop != end) return std::nullopt;
  request.file = std::filesystem::path(text.substr(colon + 1));
  return request;
}

bool ScreenshotDue(std::span<const ScreenshotRequest> requests, uint64_t frame) {
  for (const ScreenshotRequest& request : requests)
    if (request.frame == frame) return true;
  return false;
}

std::vector<std::filesystem::path> SaveScreenshots(std::span<const ScreenshotRequest> requests, uint64_t frame,
                                                   std::span<const uint32_t> picture) {
  std::vector<std::filesystem::path> failed;
  for (const ScreenshotRequest& request : requests) {
    if (request.frame != frame) continue;
    // Each matching request is written, even when several name the same frame. The picture is read
    // as kScreenWidth x kScreenHeight pixels with a stride of kScreenWidth.
    if (!platform::WritePng(request.file, picture.data(), kScreenWidth, kScreenHeight, kScreenWidth))
      failed.push_back(request.file);
  }
  return failed;
}

}  // namespace vh::draw
