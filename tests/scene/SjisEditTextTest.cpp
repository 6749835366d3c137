// The Shift-JIS text of the entry dialogs: cuts and edits by whole
// characters, lines and the caret.
#include "scene/dialogs/SjisEditText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vh::scene {
namespace {

// Two-byte Shift-JIS codes; their length is what the byte-limit cases below turn on.
constexpr std::string_view kA = "\x82\xA0";   // あ
constexpr std::string_view kI = "\x82\xA2";   // い
constexpr std::string_view kU = "\x82\xA4";   // う

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A single-line text stops at the first NUL or line break. Every line is cut at the limit without
// splitting a two-byte character: 33 bytes of "x" plus 16 kana cut to 31, but 16 kana alone cut to
// 30, since 31 would halve the 16th. A bare "\n" is read as a line break. After Set the caret is
// at the end of the last line.
TEST(SjisEditText, SetTakesLinesUpToTheNulAndCutsThemByWholeCharacters) {
  const struct {
    bool multiLine;
    std::size_t limit;
    std::string stored;
    std::string text;
  } kCases[] = {
      {false, 31, "x" + Repeat(kA, 16), "x" + Repeat(kA, 15)},  // 33 bytes: 31
      {false, 31, Repeat(kA, 16), Repeat(kA, 15)},              // 32 bytes: 30, not 31
      {false, 31, std::string("ab\r\ncd"), "ab"},
      {false, 31, std::string("ab\0cd", 5), "ab"},
      {true, 80, std::string(79, 'x') + std::string(kA) + "\r\nnext", std::string(79, 'x') + "\r\nnext"},
      {true, 80, "a\nb\r\n", "a\r\nb\r\n"},
  };
  for (const auto& c : kCases) {
    SjisEditText text(c.multiLine, c.limit);
    text.Set(c.stored);
    EXPECT_EQ(text.Text("\r\n"), c.text) << c.stored;
    EXPECT_EQ(text.CaretLine(), static_cast<int>(text.Lines().size()) - 1);
    EXPECT_EQ(text.CaretByte(), text.Lines().back().size());
  }
}

// 30 bytes plus a two-byte kana would be 32, over 31, so Insert stops there and returns false. The
// "b" after it is dropped too, though alone it fits, as the next Insert shows.
TEST(SjisEditText, TypingStopsAtTheFirstCharacterThatDoesNotFit) {
  SjisEditText name(false, 31);
  name.Set(Repeat(kA, 15));  // 30 bytes
  EXPECT_FALSE(name.Insert(std::string(kI) + "b"));
  EXPECT_EQ(name.Text(""), Repeat(kA, 15));
  EXPECT_TRUE(name.Insert("b"));
  EXPECT_EQ(name.Text(""), Repeat(kA, 15) + "b");
  EXPECT_FALSE(name.Insert("c"));
  EXPECT_EQ(name.CaretByte(), 31u);
}

// The second Backspace is at the start of the empty second line, so it removes the break and
// leaves the caret at byte 3 ("a" is 1 byte, the kana 2).
TEST(SjisEditText, BackspaceRemovesAWholeCharacterAndJoinsLinesAtALineStart) {
  SjisEditText message(true, 80);
  message.Set("a" + std::string(kA) + "\r\nb");
  message.Backspace();
  EXPECT_EQ(message.Text("|"), "a" + std::string(kA) + "|");
  message.Backspace();
  EXPECT_EQ(message.Text("|"), "a" + std::string(kA));
  EXPECT_EQ(message.CaretByte(), 3u);
  message.Backspace();
  EXPECT_EQ(message.Text("|"), "a");
  message.Backspace();
  message.Backspace();  // nothing left: nothing happens
  EXPECT_EQ(message.Text("|"), "");
  EXPECT_EQ(message.CaretByte(), 0u);
}

// From byte 4, Left passes "b" to 3, then the two-byte kana to 1. Right at the end of a single
// line stays at 5, and NewLine is ignored.
TEST(SjisEditText, CaretStepsOverWholeCharactersAndTypingGoesInThere) {
  SjisEditText name(false, 31);
  name.Set("a" + std::string(kA) + "b");
  name.Left();
  EXPECT_EQ(name.CaretByte(), 3u);
  name.Left();
  EXPECT_EQ(name.CaretByte(), 1u);
  name.Insert("x");
  EXPECT_EQ(name.Text(""), "ax" + std::string(kA) + "b");
  name.Right();
  EXPECT_EQ(name.CaretByte(), 4u);
  name.Right();
  name.Right();  // a single line: the end stays the end
  EXPECT_EQ(name.CaretByte(), 5u);
  name.NewLine();  // a name never breaks
  EXPECT_EQ(name.Lines().size(), 1u);
}

// Up and down aim at the column where they started; a double-byte character
// across it is landed before.
TEST(SjisEditText, UpAndDownKeepTheirColumnBetweenLines) {
  SjisEditText message(true, 80);
  message.Set("abcdef\r\n" + std::string(kA) + std::string(kI) + std::string(kU) + "\r\nxy");
  const struct {
    void (SjisEditText::*move)();
    int line;
    std::size_t byte;
  } kSteps[] = {
      {&SjisEditText::Up, 1, 2},    {&SjisEditText::Up, 0, 2},    {&SjisEditText::Right, 0, 3},
      {&SjisEditText::Right, 0, 4}, {&SjisEditText::Right, 0, 5}, {&SjisEditText::Down, 1, 4},
      {&SjisEditText::Down, 2, 2},  {&SjisEditText::Down, 2, 2},  {&SjisEditText::Up, 1, 4},
      {&SjisEditText::Up, 0, 5},    {&SjisEditText::Up, 0, 5},    {&SjisEditText::Left, 0, 4},
      {&SjisEditText::Down, 1, 4},  {&SjisEditText::Right, 1, 6}, {&SjisEditText::Right, 2, 0},
      {&SjisEditText::Left, 1, 6},
  };
  int step = 0;
  for (const auto& s : kSteps) {
    (message.*s.move)();
    EXPECT_EQ(message.CaretLine(), s.line) << "step " << step;
    EXPECT_EQ(message.CaretByte(), s.byte) << "step " << step;
    ++step;
  }
}

// Joining two lines may pass 80 bytes; the text handed out cuts the line
// before the double-byte character that would be split.
TEST(SjisEditText, AJoinedLineIsCutWholeAndANewLineSplitsItAgain) {
  // 49 bytes plus 20 kana (40 bytes) join into an 89-byte line. Text cuts it to 49 + 15×2 = 79,
  // because a 16th kana would reach byte 81 against the 80 limit.
  SjisEditText message(true, 80);
  const std::string first(49, 'x');
  const std::string second = Repeat(kA, 20);
  message.Set(first + "\r\n" + second);
  // Twenty Lefts from the end of the kana line reach its start, so the Backspace joins it to the
  // line above.
  for (int i = 0; i < 20; ++i) message.Left();
  message.Backspace();
  EXPECT_EQ(message.Lines().front(), first + second);
  EXPECT_EQ(message.Text("\r\n"), first + Repeat(kA, 15));  // 79 bytes
  message.NewLine();
  EXPECT_EQ(message.Text("\r\n"), first + "\r\n" + second);
  EXPECT_EQ(message.CaretLine(), 1);
  EXPECT_EQ(message.CaretByte(), 0u);
}

}  // namespace
}  // namespace vh::scene
