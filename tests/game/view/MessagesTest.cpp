// Texts in the message font: the popup above the player and the modal
// message in the middle of the screen, placed by their measured size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GoldenPicture.h"
#include "ViewDevice.h"
#include "draw/SystemFont.h"
#include "game/DrawPass.h"
#include "game/TestStage.h"
#include "game/view/Hud.h"
#include "game/view/MessageText.h"
#include "game/view/Overlays.h"
#include "platform/TextEncoding.h"
#include "platform/fonts/FontLibrary.h"

namespace vh::game::view {
namespace {

using game::test::Play;
using game::test::TestStage;

// Three stored forms: a NUL cuts the text and drops the bytes after it, a leading NUL gives an
// empty text, and \r is removed from \r\n.
TEST(MessageText, StoredTextEndsAtItsNulAndLosesCarriageReturns) {
  struct Case {
    std::string stored, shown;
  };
  const Case cases[] = {
      {std::string("ab\r\ncd\0", 7), "ab\ncd"}, {std::string("\0xyz", 4), ""}, {"plain", "plain"}};
  for (const Case& c : cases) EXPECT_EQ(MessageBytes(c.stored), c.shown);
}

class Messages : public ::testing::Test {
 protected:
  // Skips rather than fails when no font library or message face can be made; the back buffer
  // starts black, so the colour counts start from black.
  void SetUp() override {
    ASSERT_TRUE(device.ready);
    std::string error;
    library = platform::FontLibrary::Create(error);
    if (library) fonts = draw::SystemFontSet::Create(dd(), *library, {draw::MessageFontDesc()}, error);
    if (!fonts) GTEST_SKIP() << "no Japanese face: " << error;
    draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack);
  }
  draw::DrawDevice& dd() { return *device.dd; }
  uint32_t At(int x, int y) { return device.Frame()[static_cast<size_t>(y) * 640 + x]; }
  // Counts the pixels inside r that are exactly `colour`.
  int Count(draw::Rect r, uint32_t colour) {
    const auto frame = device.Frame();
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += frame[static_cast<size_t>(y) * 640 + x] == colour;
    return n;
  }
  // Packs a palette entry as 0xRRGGBB to match the frame's pixels.
  uint32_t Colour(int palNum) {
    const draw::PaletteEntry e = dd().TruePalette[palNum];
    return uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
  }
  test::ViewDevice device;
  std::unique_ptr<platform::FontLibrary> library;
  std::unique_ptr<draw::SystemFontSet> fonts;
};

TEST_F(Messages, PopupTextSitsInAWindowJustAboveThePlayerUntilItsTimeIsUp) {
  TestStage t;
  std::vector<std::string> rows(14);
  rows.push_back(std::string(32, '#'));
  rows[13] = "  P";
  Play play(t.Build(rows));
  const objects::Player& p = play.session.State().player;
  // The popup is placed from this given screen position, not from the player's place in the world.
  const objects::ScreenPos at{200, 300};
  const std::string text = platform::Utf8ToShiftJis("カギをてにいれた");
  const draw::Size size = MeasureMessage(fonts->Message(), text);
  // The window is centred over the sprite, and its bottom sits 3 pixels above the sprite's top.
  const int left = at.left + p.drawWidth / 2 - size.w / 2;
  const int top = at.top - 3 - size.h;
  DrawPopup(dd(), dd().BackBuffer, Popup{text, 0, kPopupFrames}, p, at, &fonts->Message());
  EXPECT_EQ(At(left - 1, top - 1), Colour(draw::kPalFrame)) << "frame corner";
  EXPECT_EQ(At(left + size.w, top + size.h), Colour(draw::kPalFrame))
      << "frame corner 3 pixels above the sprite";
  // One row between the window frame and the sprite stays black.
  EXPECT_EQ(At(left + size.w / 2, at.top - 2), Colour(draw::kPalBlack));
  EXPECT_GT(Count({left, top, size.w, size.h}, Colour(draw::kPalWhite)), 20) << "the text";
  draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack);
  // With its third field one past kPopupFrames nothing is drawn, and the whole screen stays black.
  DrawPopup(dd(), dd().BackBuffer, Popup{text, 0, kPopupFrames + 1}, p, at, &fonts->Message());
  EXPECT_EQ(Count({0, 0, 640, 480}, Colour(draw::kPalBlack)), 640 * 480);
}

// The window holds the whole text, the tails of the last line's letters
// included: its frame keeps its colour all round.
TEST_F(Messages, ModalMessageIsCentredOnTheScreenAndHoldsItsText) {
  const std::string text = platform::Utf8ToShiftJis("はじめのステージ\nがんばれ gjpqy_");
  const draw::Size size = MeasureMessage(fonts->Message(), text);
  // For this two-line text the measured height is 16 plus the font's glyph rows plus 1.
  EXPECT_EQ(size.h, 16 + fonts->Message().GlyphRows() + 1);
  DrawMessageWindow(dd(), dd().BackBuffer, &fonts->Message(), text, size);
  const int left = 320 - size.w / 2, top = 240 - size.h / 2;
  // The window spans size.w + 2 by size.h + 1 from the centred corner.
  const draw::Rect window{left, top, size.w + 2, size.h + 1};
  // The pixels in the one-pixel ring just outside the window: two rows of width w + 2 and two
  // columns of height h.
  const int frameLength = 2 * (window.w + 2) + 2 * window.h;
  // Every ring pixel must be frame colour, so a letter's tail that reached the frame would break
  // the count.
  EXPECT_EQ(Count({left - 1, top - 1, window.w + 2, window.h + 2}, Colour(draw::kPalFrame)) -
                Count(window, Colour(draw::kPalFrame)),
            frameLength);
  EXPECT_GT(Count(window, Colour(draw::kPalWhite)), 40);
  if (const char* dir = std::getenv("VH_VIEW_SHOTS"))
    test::WriteFrame(device.Frame(), std::string(dir) + "/message.png");
}

}  // namespace
}  // namespace vh::game::view
