// The state overlays: which pause menu a run gets and where its cursor
// stands, the banner's layout by run mode, and the clear show's phases.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Catalogues.h"
#include "GoldenPicture.h"
#include "ViewDevice.h"
#include "game/view/Overlays.h"

namespace vh::game::view {
namespace {

class Overlays : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(device.ready); }
  draw::DrawDevice& dd() { return *device.dd; }
  std::vector<uint32_t> Crop(draw::Rect r) {
    const std::vector<uint32_t> frame = device.Frame();
    std::vector<uint32_t> out;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(frame[static_cast<size_t>(y) * 640 + x]);
    return out;
  }
  void Clear() { draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack); }
  test::ViewDevice device;
  // The Japanese source catalogue supplies the menu texts DrawPauseMenu draws.
  lang::Catalogue texts = vh::test::SourceCatalogue(lang::Language::kJapanese);
};

TEST_F(Overlays, PauseMenuByRunModeAndTestPlay) {
  struct Case {
    base::PlayMode playMode;
    bool testPlay;
    PauseMenu menu;
    int rows;
  };
  using base::PlayMode;
  // Edit-menu runs get a three-row menu with a retry row, and the others two rows. testPlay
  // chooses the editor variants over the title ones in every mode shown.
  const Case cases[] = {{PlayMode::kEditMenu, false, PauseMenu::kTitleRetry, 3},
                        {PlayMode::kEditMenu, true, PauseMenu::kEditorRetry, 3},
                        {PlayMode::kNormal, false, PauseMenu::kTitle, 2},
                        {PlayMode::kHell, true, PauseMenu::kEditor, 2},
                        {PlayMode::kReplay, false, PauseMenu::kTitle, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(PauseMenuOf(c.playMode, c.testPlay), c.menu) << static_cast<int>(c.playMode) << c.testPlay;
    EXPECT_EQ(PauseMenuRows(c.menu), c.rows);
  }
}

// The cursor stands in the window's first column, 16 pixels per row; a row
// beyond the menu shows on its last item.
TEST_F(Overlays, PauseCursorMovesSixteenPixelsPerRow) {
  // Cursor cells sit at x 240, y 216 + 16 * row.
  const draw::Rect cursorAt[] = {{240, 216, 16, 16}, {240, 232, 16, 16}, {240, 248, 16, 16}};
  std::vector<std::vector<uint32_t>> cells(3);
  for (int row = 0; row < 3; ++row) {
    Clear();
    DrawPauseMenu(dd(), dd().BackBuffer, texts, PauseMenu::kTitleRetry, row);
    cells[row] = Crop(cursorAt[row]);
    Clear();
    // Moving the cursor to the next row, wrapping after 2, must change this cell, or the cursor
    // would not be on one row only.
    DrawPauseMenu(dd(), dd().BackBuffer, texts, PauseMenu::kTitleRetry, (row + 1) % 3);
    EXPECT_NE(Crop(cursorAt[row]), cells[row]) << "the cursor is on row " << row << " only";
  }
  Clear();
  // Row 7 lies past the three rows and draws the cursor as row 2 did.
  DrawPauseMenu(dd(), dd().BackBuffer, texts, PauseMenu::kTitleRetry, 7);
  EXPECT_EQ(Crop(cursorAt[2]), cells[2]);
}

TEST_F(Overlays, BannerOfAnEditMenuStageAddsTheExSignAndMovesTheNumber) {
  Clear();
  DrawStageStartBanner(dd(), dd().BackBuffer, base::PlayMode::kNormal, 7);
  // In normal mode the digit stands at x 384. The edit-menu banner draws the same digit 18 pixels
  // further right, at 402, and fills 322 to 386 with the sign.
  const auto plainDigit = Crop({384, 224, 32, 32});
  Clear();
  DrawStageStartBanner(dd(), dd().BackBuffer, base::PlayMode::kEditMenu, 7);
  EXPECT_EQ(Crop({402, 224, 32, 32}), plainDigit);
  Clear();
  // Captured after clearing and before drawing, as the black reference.
  const auto empty = Crop({322, 224, 64, 32});
  DrawStageStartBanner(dd(), dd().BackBuffer, base::PlayMode::kEditMenu, 7);
  EXPECT_NE(Crop({322, 224, 64, 32}), empty);
}

TEST_F(Overlays, ClearSignTurnsStandsAndThenShowsTheRate) {
  // The sign is a 128 x 32 strip, and the rate row lies just beneath it at y 256.
  const draw::Rect sign{256, 224, 128, 32}, rate{256, 256, 208, 32};
  // Each call redraws the show from black at the given wait count with the same last argument, so
  // crops differ only by the phase.
  const auto at = [&](int waitCount, draw::Rect r) {
    Clear();
    DrawClearShow(dd(), dd().BackBuffer, waitCount, 75);
    return Crop(r);
  };
  const auto standing = at(100, sign);
  // Frames 0 and 199 match the standing sign at 100 while frame 20 differs, and the rate area
  // first changes at 200.
  EXPECT_EQ(at(0, sign), standing) << "the turn starts face on";
  EXPECT_NE(at(20, sign), standing) << "and turns";
  EXPECT_EQ(at(199, sign), standing);
  EXPECT_EQ(at(199, rate), at(0, rate)) << "no rate before frame 200";
  EXPECT_NE(at(200, rate), at(199, rate));
  // Leaves frame 250 drawn, puts a pause menu over it, and writes the frame as a PNG when
  // VH_VIEW_SHOTS names a folder.
  at(250, rate);
  DrawPauseMenu(dd(), dd().BackBuffer, texts, PauseMenu::kEditorRetry, 1);
  if (const char* dir = std::getenv("VH_VIEW_SHOTS"))
    test::WriteFrame(device.Frame(), std::string(dir) + "/overlays.png");
}

}  // namespace
}  // namespace vh::game::view
