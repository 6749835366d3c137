// The --screenshot option: what "N:FILE" accepts, and which frames are saved
// where.
#include "draw/ScreenshotRequests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "draw/DrawDevice.h"

namespace vh::draw::test {
namespace {

TEST(ScreenshotRequests, ParseTakesAFrameNumberAndAFileName) {
  struct Case {
    const char* text;
    std::optional<uint64_t> frame;
    const char* file;
  };
  // Only the first colon splits, so "0:a:b.png" keeps "a:b.png" as the name. The largest uint64_t
  // parses and one more is rejected. An empty number, an empty name, a sign, a space and a
  // non-digit are all rejected.
  const Case cases[] = {
      {"30:shot.png", 30, "shot.png"},
      {"0:a:b.png", 0, "a:b.png"},
      {"18446744073709551615:max.png", 18446744073709551615ull, "max.png"},
      {"shot.png", std::nullopt, ""},
      {":shot.png", std::nullopt, ""},
      {"30:", std::nullopt, ""},
      {"3x:shot.png", std::nullopt, ""},
      {"-1:shot.png", std::nullopt, ""},
      {" 1:shot.png", std::nullopt, ""},
      {"18446744073709551616:over.png", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<ScreenshotRequest> request = ParseScreenshot(c.text);
    ASSERT_EQ(request.has_value(), c.frame.has_value()) << c.text;
    if (!request) continue;
    EXPECT_EQ(request->frame, *c.frame) << c.text;
    EXPECT_EQ(request->file, c.file) << c.text;
  }
}

TEST(ScreenshotRequests, OnlyTheFramesAskedForAreSavedAndUnwritableFilesAreNamed) {
  const TempDataFolder folder;
  // Frame 5 is asked for twice; the second path lies in a folder "no" that does not exist.
  const std::vector<ScreenshotRequest> requests = {
      {5, folder.root() / "a.png"}, {7, folder.root() / "b.png"}, {5, folder.root() / "no" / "c.png"}};
  // A whole screen of green pixels.
  const std::vector<uint32_t> picture(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0x00FF00u);

  EXPECT_FALSE(ScreenshotDue(requests, 6));
  // A frame nobody asked for writes nothing and reports no failures.
  EXPECT_TRUE(SaveScreenshots(requests, 6, picture).empty());
  EXPECT_FALSE(std::filesystem::exists(folder.root() / "b.png"));

  EXPECT_TRUE(ScreenshotDue(requests, 5));
  // The return lists only the paths that could not be written. The other request for frame 5 is
  // still saved, and frame 7's file is not.
  const std::vector<std::filesystem::path> failed = SaveScreenshots(requests, 5, picture);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], folder.root() / "no" / "c.png");
  EXPECT_GT(std::filesystem::file_size(folder.root() / "a.png"), 0u);
  EXPECT_FALSE(std::filesystem::exists(folder.root() / "b.png"));
}

}  // namespace
}  // namespace vh::draw::test
