// The file dialog as it looks: drawn over the back buffer with the game's
// window and font pictures and the Japanese system font, or with the bitmap
// font alone.
#include <gtest/gtest.h>

#include "game/view/GoldenPicture.h"
#include "scene/DialogPictureFixture.h"
#include "scene/dialogs/FileDialog.h"
#include "scene/dialogs/FileDialogLayout.h"

namespace vh::scene {
namespace {

namespace layout = dialog_layout;
using test::kPalBackdrop;

class FileDialogPictureTest : public test::DialogPictureFixture {
 protected:
  void SetUp() override {
    DialogPictureFixture::SetUp();
    Touch("user_data/rpl3/\xE9\x81\x8E\xE5\x8E\xBB/a.rpl3p432");  // 過去/
    Touch("user_data/rpl3/\xE3\x83\xAA\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4.rpl3p432");  // リプレイ
    Touch("user_data/rpl3/run_01.rpl3p432");
  }

  std::vector<uint32_t> Draw(FileDialog& dialog, const test::Frame& frame, const char* pngName) {
    return Picture([&] { Run(dialog, frame); }, pngName);
  }

  static draw::Rect Row(int row) {
    return {layout::kList.x, layout::kList.y + row * layout::kRowHeight, layout::kList.w, layout::kRowHeight};
  }
};

TEST_F(FileDialogPictureTest, OpenDialogDrawsTitleListAndCursorInsideItsWindow) {
  FileDialog dialog(test::OpenReplay(), data, &fonts->Message());
  Run(dialog);
  const std::vector<uint32_t> picture = Draw(dialog, {.directions = input::kDown}, "open.png");

  const uint32_t backdrop = Pixel(kPalBackdrop);
  EXPECT_EQ(picture[0] & 0xFFFFFF, backdrop);
  EXPECT_EQ(picture[479 * 640 + 639] & 0xFFFFFF, backdrop);
  EXPECT_EQ(Ink(picture, {0, 0, 640, layout::kWindow.y - 2}, backdrop, backdrop), 0);
  EXPECT_GT(Ink(picture, {layout::kTitle.x, layout::kTitle.y, 200, 16}, backdrop, backdrop), 0);

  // Rows: "..", 過去/, リプレイ.rpl3p432, run_01.rpl3p432; the cursor on the second.
  const uint32_t black = Pixel(draw::kPalBlack);
  const uint32_t cursor = Pixel(draw::kPalFrame);
  EXPECT_EQ(picture[static_cast<size_t>((Row(1).y + 1) * 640 + Row(1).x + Row(1).w - 2)] & 0xFFFFFF, cursor);
  const int kMinimumInk[] = {8, 40, 40, 40};  // ".." has little ink
  for (int row = 0; row < 4; ++row) EXPECT_GT(Ink(picture, Row(row), black, cursor), kMinimumInk[row]) << "row " << row;
  EXPECT_EQ(Ink(picture, Row(4), black, cursor), 0);
}

// Without a Japanese face the names come out in the bitmap font, non-ASCII
// characters as '?', so the Japanese row looks different from the font's.
TEST_F(FileDialogPictureTest, WithoutTheSystemFontNamesFallBackToTheBitmapFont) {
  const FileDialogRequest request = test::SaveReplay("\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x84");  // 新しい
  FileDialog withFont(request, data, &fonts->Message());
  FileDialog withoutFont(request, data, nullptr);
  Run(withFont);
  Run(withoutFont);
  const std::vector<uint32_t> japanese = Draw(withFont, {}, "save.png");
  const std::vector<uint32_t> ascii = Draw(withoutFont, {}, "save_ascii.png");
  const uint32_t black = Pixel(draw::kPalBlack);
  const uint32_t cursor = Pixel(20);
  for (const auto* picture : {&japanese, &ascii}) {
    EXPECT_GT(Ink(*picture, Row(2), black, cursor), 20);
    EXPECT_GT(Ink(*picture, layout::kNameField, black, black), 20);
  }
  EXPECT_NE(japanese, ascii);
}

// A reference picture of the save dialog whose folder, list and proposed name
// hold underscores, and whose title and filter hold letters with tails: every
// glyph is drawn whole, none cut at its line.
TEST_F(FileDialogPictureTest, SaveDialogMatchesItsReferenceWithUnderscoresAndDescenders) {
  FileDialog dialog(test::SaveReplay("通常1-1_00.rpl3p432"), data, &fonts->Message());
  Run(dialog);
  ASSERT_EQ(dialog.FolderText(), "user_data/rpl3/");
  const std::vector<uint32_t> picture = Draw(dialog, {}, "save_underscores.png");
  const draw::Rect window = layout::kWindow;
  const draw::Rect framed{window.x - 1, window.y - 1, window.w + 2, window.h + 2};
  EXPECT_TRUE(game::view::test::MatchesGolden(picture, framed, "file-dialog-save"));
}

TEST_F(FileDialogPictureTest, OverwriteQuestionIsDrawnOverTheList) {
  FileDialog dialog(test::SaveReplay("run_01"), data, &fonts->Message());
  Run(dialog);
  const std::vector<uint32_t> before = Draw(dialog, {}, "save_list.png");
  const std::vector<uint32_t> asking = Draw(dialog, {.keys = input::kKeyReturn}, "overwrite.png");
  ASSERT_TRUE(dialog.Confirming());
  const uint32_t black = Pixel(draw::kPalBlack);
  EXPECT_GT(Ink(before, layout::kConfirmWindow, 0xFFFFFFFF, 0xFFFFFFFF), 0);
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += before[i] != asking[i];
  EXPECT_GT(changed, 1000);
  EXPECT_GT(Ink(asking, {layout::kConfirmText.x, layout::kConfirmText.y, 300, 40}, black, black), 100);
}

}  // namespace
}  // namespace vh::scene
