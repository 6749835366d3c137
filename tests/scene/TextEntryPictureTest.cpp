// The name and message dialogs as they look: inside their window over the
// picture, the check box showing its state, and the caret kept in the box.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "draw/PaletteNumbers.h"
#include "scene/DialogPictureFixture.h"
#include "scene/dialogs/TextEntryDialog.h"

namespace vh::scene {
namespace {

using test::kPalBackdrop;

constexpr int kBlinkFrames = 30;

class TextEntryPictureTest : public test::DialogPictureFixture {
 protected:
  void Step(TextEntryDialog& dialog, const test::Frame& frame = {}) {
    Feed(frame);
    EXPECT_FALSE(dialog.Update(*context));
  }

  // The next frame with the caret shown, drawn with `frame` as its input.
  std::vector<uint32_t> Draw(TextEntryDialog& dialog, const test::Frame& frame, const char* pngName) {
    while (((dialog.Frame() + 1) / kBlinkFrames) % 2 != 0) Step(dialog);
    return Picture([&] { Step(dialog, frame); }, pngName);
  }

  // The left edge of the caret: a column white over a whole line of the text
  // box's first row, which no glyph is; nullopt without one.
  std::optional<int> CaretX(const std::vector<uint32_t>& picture, draw::Rect field) const {
    const uint32_t white = Pixel(draw::kPalWhite);
    for (int x = field.x; x < field.x + field.w; ++x) {
      bool solid = true;
      for (int y = field.y + 2; y < field.y + 2 + kEntryLineHeight; ++y) solid = solid && At(picture, x, y) == white;
      if (solid) return x;
    }
    return std::nullopt;
  }
};

TEST_F(TextEntryPictureTest, TheMessageDialogDrawsItsPartsInsideItsWindow) {
  TextEntryDialog dialog = TextEntryDialog::Message("a", true, &fonts->Message());
  const TextEntryLayout& layout = kMessageLayout;
  const std::vector<uint32_t> checked = Draw(dialog, {}, "message.png");

  const uint32_t backdrop = Pixel(kPalBackdrop);
  const draw::Rect w = layout.window;
  EXPECT_EQ(Ink(checked, {0, 0, 640, w.y - 2}, backdrop, backdrop), 0);
  EXPECT_EQ(Ink(checked, {0, w.y + w.h + 2, 640, 480 - (w.y + w.h + 2)}, backdrop, backdrop), 0);
  EXPECT_GT(Ink(checked, {layout.title.x, layout.title.y, 300, 4 * kEntryLineHeight}, backdrop, backdrop), 200);
  const int labelX = layout.check.x + layout.check.w;
  EXPECT_GT(Ink(checked, {labelX, layout.checkArea.y, 100, layout.checkArea.h}, backdrop, backdrop), 50);

  const draw::Point inside{layout.check.x + layout.check.w / 2, layout.check.y + layout.check.h / 2};
  EXPECT_EQ(At(checked, inside.x, inside.y), Pixel(draw::kPalWhite));
  const std::vector<uint32_t> cleared = Draw(dialog, {.click = inside}, "message_unchecked.png");
  EXPECT_EQ(At(cleared, inside.x, inside.y), Pixel(draw::kPalBlack));

  const std::optional<int> caret = CaretX(cleared, layout.field);
  ASSERT_TRUE(caret);
  EXPECT_GT(*caret, layout.field.x + kEntryTextIndent);  // after the "a"
  EXPECT_LT(*caret, layout.field.x + kEntryTextIndent + 16);
}

// A line wider than the box (40 full-width characters, 640 pixels) scrolls
// so the caret stays in it, and comes back when the caret goes to the
// line's start.
TEST_F(TextEntryPictureTest, TheCaretStaysInsideTheBoxOnALineWiderThanIt) {
  std::string line;
  for (int i = 0; i < 40; ++i) line += "\x82\xA0";  // あ
  TextEntryDialog dialog = TextEntryDialog::Message(line, false, &fonts->Message());
  const draw::Rect field = kMessageLayout.field;
  const std::vector<uint32_t> atEnd = Draw(dialog, {}, "message_long_end.png");
  const std::optional<int> endX = CaretX(atEnd, field);
  ASSERT_TRUE(endX);
  EXPECT_GT(*endX, field.x + field.w / 2);
  EXPECT_LE(*endX, field.x + field.w - 2);

  for (int i = 0; i < 40; ++i) {
    Step(dialog, {.keys = input::kKeyLeft});
    Step(dialog);
  }
  const std::vector<uint32_t> atStart = Draw(dialog, {}, "message_long_start.png");
  EXPECT_EQ(CaretX(atStart, field), field.x + kEntryTextIndent);
}

// Without the Japanese font the name is drawn in the bitmap font, one cell a
// character, and the caret stands after the cells.
TEST_F(TextEntryPictureTest, WithoutTheSystemFontTheNameIsDrawnInBitmapCells) {
  TextEntryDialog dialog = TextEntryDialog::Name("\x96\xBC" "a", nullptr);  // 名a
  const draw::Rect field = kNameLayout.field;
  const std::vector<uint32_t> picture = Draw(dialog, {}, "name_bitmap.png");
  const uint32_t black = Pixel(draw::kPalBlack);
  EXPECT_GT(Ink(picture, {field.x, field.y, 2 * 16 + kEntryTextIndent, field.h}, black, black), 20);
  EXPECT_EQ(CaretX(picture, field), field.x + kEntryTextIndent + 2 * 16);
  const uint32_t backdrop = Pixel(kPalBackdrop);
  EXPECT_GT(Ink(picture, {kNameLayout.title.x, kNameLayout.title.y, 160, 16}, backdrop, backdrop), 50);
}

}  // namespace
}  // namespace vh::scene
