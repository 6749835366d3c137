// The name and message dialogs driven frame by frame: typed text kept as
// Shift-JIS, the editing keys, OK and cancel, the byte limits and the pause
// check box, and the Modals handing their answers on.
#include "scene/dialogs/TextEntryDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scene/DialogFixture.h"
#include "scene/dialogs/TextEntryModals.h"

namespace vh::scene {
namespace {

using Frame = test::Frame;

constexpr std::string_view kA = "\x82\xA0";  // あ
constexpr uint16_t kReturn = input::kKeyReturn;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

draw::Point Middle(draw::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

class TextEntryDialogTest : public test::DialogFixture {
 protected:
  std::optional<TextEntryResult> Step(TextEntryDialog& dialog, const Frame& frame = {}) {
    Feed(frame);
    return dialog.Update(*context);
  }

  // A key pressed and released: two frames; the answer of the first.
  std::optional<TextEntryResult> Press(TextEntryDialog& dialog, uint16_t keys) {
    auto result = Step(dialog, {.keys = keys});
    if (!result) Step(dialog);
    return result;
  }

  // A dialog past its first frame, which only draws.
  TextEntryDialog Opened(TextEntryDialog dialog) {
    EXPECT_FALSE(Step(dialog));
    return dialog;
  }
};

TEST_F(TextEntryDialogTest, TypedAsciiAndJapaneseAreKeptAsShiftJis) {
  TextEntryDialog dialog = Opened(TextEntryDialog::Name("", nullptr));
  EXPECT_TRUE(input.frame.dialogOpen);
  EXPECT_TRUE(input.frame.textInputWanted);
  EXPECT_FALSE(Step(dialog, {.text = "Ab"}));
  EXPECT_FALSE(Step(dialog, {.text = "\xE5\x90\x8D\xE5\x89\x8D"}));  // 名前 as an input method commits it
  EXPECT_FALSE(Step(dialog, {.text = "\xEF\xBE\x83\t"}));            // ﾃ and a tab, which no name holds
  const std::optional<TextEntryResult> result = Press(dialog, kReturn);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->ok);
  EXPECT_EQ(result->sjis, "Ab\x96\xBC\x91\x4F\xC3");
}

// The frame that opened the dialog does not act in it, and a key held from
// then on acts only when pressed again.
TEST_F(TextEntryDialogTest, TheFirstFrameOnlyDrawsThenEnterTakesAndEscapeCancels) {
  for (const uint16_t key : {input::kKeyReturn, input::kKeyEscape}) {
    TextEntryDialog dialog = TextEntryDialog::Name("old", nullptr);
    EXPECT_FALSE(Step(dialog, {.keys = key, .text = "x"}));
    EXPECT_FALSE(Step(dialog, {.keys = key}));
    EXPECT_FALSE(Step(dialog));
    const std::optional<TextEntryResult> result = Step(dialog, {.keys = key});
    ASSERT_TRUE(result) << key;
    EXPECT_EQ(result->ok, key == input::kKeyReturn);
    EXPECT_EQ(result->sjis, key == input::kKeyReturn ? "old" : "");
  }
}

TEST_F(TextEntryDialogTest, BackspaceRemovesWholeCharactersAndRepeatsWhenHeld) {
  TextEntryDialog dialog = Opened(TextEntryDialog::Name("abcd" + std::string(kA), nullptr));
  Press(dialog, input::kKeyBackspace);
  EXPECT_EQ(dialog.Text().Text(""), "abcd");
  EXPECT_FALSE(Step(dialog, {.keys = input::kKeyBackspace}));
  for (int frame = 1; frame < KeyRepeat::kDelayFrames; ++frame) Step(dialog, {.keys = input::kKeyBackspace});
  EXPECT_EQ(dialog.Text().Text(""), "abc");  // pressed once, not repeating yet
  Step(dialog, {.keys = input::kKeyBackspace});
  EXPECT_EQ(dialog.Text().Text(""), "ab");
  for (int frame = 0; frame < KeyRepeat::kStepFrames; ++frame) Step(dialog, {.keys = input::kKeyBackspace});
  EXPECT_EQ(dialog.Text().Text(""), "a");
}

// The arrows move the caret, typing goes in there, Shift+Enter and
// Ctrl+Enter break the line and Enter alone is OK; the lines come out
// joined as stage files keep them.
TEST_F(TextEntryDialogTest, ArrowsMoveTheCaretAndModifiedEnterBreaksAMessageLine) {
  TextEntryDialog dialog = Opened(TextEntryDialog::Message("ac\r\nxy", false, nullptr));
  Press(dialog, input::kKeyUp);
  Press(dialog, input::kKeyLeft);
  Step(dialog, {.text = "b"});
  Press(dialog, input::kKeyDown);
  Press(dialog, kReturn | input::kKeyShift);
  Step(dialog, {.text = "1"});
  Press(dialog, input::kKeyRight);  // at a line's end: nothing after it
  Press(dialog, input::kKeyLeft);
  Press(dialog, kReturn | input::kKeyCtrl);
  EXPECT_EQ(dialog.Text().CaretLine(), 3);
  const std::optional<TextEntryResult> result = Press(dialog, kReturn);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->sjis, "abc\r\nxy\r\n\r\n1");
  EXPECT_FALSE(result->pause);
}

TEST_F(TextEntryDialogTest, ANameEndsAt31BytesAndAMessageLineAt80WithoutSplittingACharacter) {
  const struct {
    bool message;
    std::string start;
    std::string typed;  // UTF-8
    std::string result;
  } kCases[] = {
      {false, Repeat(kA, 15), "\xE3\x81\x82", Repeat(kA, 15)},  // あ would need bytes 31 and 32
      {false, Repeat(kA, 15), "b", Repeat(kA, 15) + "b"},
      {false, Repeat(kA, 16), "", Repeat(kA, 15)},               // a longer stored name is cut whole
      {true, std::string(79, 'x'), "\xE3\x81\x82", std::string(79, 'x')},
      {true, std::string(79, 'x'), "bc", std::string(80, 'x').replace(79, 1, "b")},
      {true, std::string(79, 'x') + std::string(kA) + "\r\n" + std::string(kA), "",
       std::string(79, 'x') + "\r\n" + std::string(kA)},
  };
  for (const auto& c : kCases) {
    TextEntryDialog dialog = Opened(c.message ? TextEntryDialog::Message(c.start, false, nullptr)
                                              : TextEntryDialog::Name(c.start, nullptr));
    Step(dialog, {.text = c.typed});
    const std::optional<TextEntryResult> result = Press(dialog, kReturn);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->sjis, c.result) << c.start.size() << " + " << c.typed;
  }
}

// Tab gives the check box the focus: Space toggles it and typed text goes
// nowhere; a click on the box or its label toggles it from anywhere.
TEST_F(TextEntryDialogTest, ThePauseCheckBoxTogglesByTabAndSpaceAndByClicks) {
  TextEntryDialog dialog = Opened(TextEntryDialog::Message("hi", true, nullptr));
  Press(dialog, input::kKeyTab);
  ASSERT_TRUE(dialog.CheckFocus());
  Step(dialog, {.keys = input::kKeySpace, .text = " "});
  EXPECT_FALSE(input.frame.textInputWanted);
  EXPECT_FALSE(dialog.Pause());
  Step(dialog);
  Press(dialog, input::kKeyTab);
  EXPECT_FALSE(dialog.CheckFocus());
  Step(dialog, {.click = Middle(kMessageLayout.checkArea)});
  EXPECT_TRUE(dialog.Pause());
  Step(dialog, {.click = draw::Point{kMessageLayout.check.x + 1, kMessageLayout.check.y + 1}});
  EXPECT_FALSE(dialog.Pause());
  EXPECT_TRUE(input.frame.textInputWanted);
  const std::optional<TextEntryResult> result = Press(dialog, kReturn);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->sjis, "hi");
  EXPECT_FALSE(result->pause);
}

TEST_F(TextEntryDialogTest, TheButtonsAnswerToClicks) {
  const struct {
    bool message;
    bool ok;
  } kCases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  for (const auto& c : kCases) {
    TextEntryDialog dialog = Opened(c.message ? TextEntryDialog::Message("m", true, nullptr)
                                              : TextEntryDialog::Name("n", nullptr));
    const TextEntryLayout& layout = dialog.Layout();
    EXPECT_FALSE(Step(dialog, {.click = Middle(layout.field)}));
    const std::optional<TextEntryResult> result = Step(dialog, {.click = Middle(c.ok ? layout.ok : layout.cancel)});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(result->sjis, c.message ? "m" : "n");
      EXPECT_EQ(result->pause, c.message);
    }
  }
}

TEST_F(TextEntryDialogTest, TheModalsHandTheirAnswersToDone) {
  for (const uint16_t key : {input::kKeyReturn, input::kKeyEscape}) {
    std::optional<std::optional<std::string>> name;
    std::unique_ptr<Modal> modal =
        OpenNameDialog(*context, nullptr, "Nm", [&](const std::optional<std::string>& sjis) { name = sjis; });
    Feed({});
    EXPECT_TRUE(modal->Update());
    Feed({.keys = key});
    EXPECT_FALSE(modal->Update());
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, key == input::kKeyReturn ? std::optional<std::string>("Nm") : std::nullopt);

    std::optional<std::optional<MessageEntry>> message;
    modal = OpenMessageDialog(*context, nullptr, "a\r\nb", true,
                              [&](const std::optional<MessageEntry>& entry) { message = entry; });
    Feed({});
    EXPECT_TRUE(modal->Update());
    Feed({.keys = key});
    EXPECT_FALSE(modal->Update());
    ASSERT_TRUE(message);
    ASSERT_EQ(message->has_value(), key == input::kKeyReturn);
    if (message->has_value()) {
      EXPECT_EQ((*message)->sjis, "a\r\nb");
      EXPECT_TRUE((*message)->pause);
    }
  }
}

}  // namespace
}  // namespace vh::scene
