/*
 * Checks a cropped part of a drawn 640-wide frame against a reference PNG, or rewrites that
 * reference when VH_REGOLDEN is "1". The crop keeps only the low 24 bits of each pixel as
 * 0xRRGGBB, the same packing the reference's RGB bytes are rebuilt into before the comparison. On
 * a mismatch the drawn crop is saved in the system temporary directory, and the failure message
 * names it together with the first differing pixel.
 */
#include "GoldenPicture.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "platform/PngWriter.h"

namespace vh::game::view::test {
namespace {

constexpr int kWidth = 640;

std::filesystem::path GoldenPath(const std::string& name) {
  // VH_TEST_DATA overrides the data folder; without it the path is relative to the working
  // directory.
  const char* data = std::getenv("VH_TEST_DATA");
  return std::filesystem::path(data != nullptr ? data : "tests/data") / "view" / (name + ".png");
}

std::vector<uint32_t> Crop(const std::vector<uint32_t>& frame, draw::Rect r) {
  std::vector<uint32_t> out;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      out.push_back(frame[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF);
  return out;
}

bool Write(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, int w, int h) {
  return platform::WritePng(file, pixels.data(), w, h, w);
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::vector<uint32_t>& frame, draw::Rect crop,
                                         const std::string& name) {
  const std::vector<uint32_t> drawn = Crop(frame, crop);
  const std::filesystem::path golden = GoldenPath(name);
  const char* regolden = std::getenv("VH_REGOLDEN");
  if (regolden != nullptr && std::string(regolden) == "1") {
    if (!Write(golden, drawn, crop.w, crop.h))
      return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess();
  }
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb_image return three bytes per pixel whatever the file stores.
  stbi_uc* pixels = stbi_load(golden.string().c_str(), &w, &h, &channels, 3);
  if (pixels == nullptr) return ::testing::AssertionFailure() << "no reference picture " << golden;
  int differing = 0, firstX = -1, firstY = -1;
  // Pixels are compared only when the sizes match, and the buffer is freed before either outcome
  // is reported.
  if (w == crop.w && h == crop.h) {
    for (int i = 0; i < w * h; ++i) {
      const uint32_t want =
          uint32_t{pixels[3 * i]} << 16 | uint32_t{pixels[3 * i + 1]} << 8 | pixels[3 * i + 2];
      if (want == drawn[static_cast<size_t>(i)]) continue;
      // Only the first differing pixel's position in the frame is recorded.
      if (differing++ == 0) {
        firstX = crop.x + i % w;
        firstY = crop.y + i / w;
      }
    }
  }
  stbi_image_free(pixels);
  if (w != crop.w || h != crop.h)
    return ::testing::AssertionFailure()
           << golden << " is " << w << " x " << h << ", drawn " << crop.w << " x " << crop.h;
  if (differing == 0) return ::testing::AssertionSuccess();
  const auto actual = std::filesystem::temp_directory_path() / (name + ".actual.png");
  Write(actual, drawn, crop.w, crop.h);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << golden << ", first at ("
                                       << firstX << "," << firstY << "); drawn: " << actual;
}

bool WriteFrame(const std::vector<uint32_t>& frame, const std::string& file) {
  return Write(file, frame, kWidth, 480);
}

}  // namespace vh::game::view::test
