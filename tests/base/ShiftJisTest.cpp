#include "base/ShiftJis.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <utility>

namespace vh::base {
namespace {

// The cuts of the editor's and the dialogs' texts end between characters.
TEST(ShiftJis, FitEndsBetweenCharacters) {
  const struct {
    std::string text;
    std::size_t max;
    std::size_t fit;
  } kCases[] = {
      {"abc", 2, 2},
      {"a" + std::string("\x82\xA0") + "b", 2, 1},  // the second byte of あ would be cut: あ goes
      {"a" + std::string("\x82\xA0") + "b", 3, 3},
      {std::string("\x82\xA0"), 1, 0},
      {std::string(2, '\xC3'), 1, 1},      // half-width kana are single bytes
      {"ab\x82", 3, 3},                     // a lead byte at the end stands alone
      {"", 5, 0},
  };
  for (const auto& c : kCases) EXPECT_EQ(SjisFit(c.text, c.max), c.fit) << c.text << " / " << c.max;
}

TEST(ShiftJis, LiteralsBecomeSingleBytesAtCompileTime) {
  constexpr auto text = Sjis("A^ｱﾟ｡@");
  static_assert(text.view() == std::string_view("A^\xB1\xDF\xA1@"));
  EXPECT_EQ(text.c_str()[text.size], '\0');
  // The ends of both UTF-8 runs of half-width katakana: U+FF61, U+FFBF, U+FF80, U+FF9F.
  constexpr auto ends = Sjis("｡ｿﾀﾟ");
  EXPECT_EQ(ends.view(), std::string_view("\xA1\xBF\xC0\xDF"));
  constexpr auto empty = Sjis("");
  EXPECT_TRUE(empty.empty());
}

TEST(ShiftJis, LabelsTakeLiteralsAndNumbers) {
  constexpr SjisLabel fromLiteral = Sjis("ﾑﾃｷ");
  EXPECT_EQ(fromLiteral.view(), std::string_view("\xD1\xC3\xB7"));
  struct Case {
    int value;
    const char* expected;
  };
  for (const Case& c : {Case{0, "x0"}, Case{7, "x7"}, Case{-12, "x-12"}, Case{INT_MAX, "x2147483647"},
                        Case{INT_MIN, "x-2147483648"}}) {
    SjisLabel label = Sjis(std::string_view("x"));
    label.AppendNumber(c.value);
    EXPECT_EQ(label.view(), c.expected);
  }
}

// Outside constant evaluation a text that cannot be converted throws instead
// of giving wrong bytes or overrunning the buffer.
TEST(ShiftJis, UnconvertibleTextsAreRefused) {
  const std::string tooLong(SjisLabel{}.bytes.size(), 'a');
  for (const std::string_view bad : {std::string_view("ア"), std::string_view("é"),
                                     std::string_view("\xEF\xBD"), std::string_view(tooLong)}) {
    EXPECT_ANY_THROW(Sjis(bad)) << bad;
  }
  EXPECT_EQ(Sjis(std::string_view(tooLong).substr(1)).size, tooLong.size() - 1);
}

// The edges of the two lead-byte ranges, and the single bytes beside them.
TEST(ShiftJis, LeadBytesAreTheDoubleByteRanges) {
  const std::pair<uint8_t, bool> cases[] = {
      {0x00, false}, {'A', false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
      {0xA1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}, {0xFF, false}};
  for (const auto& [b, lead] : cases) EXPECT_EQ(IsSjisLeadByte(b), lead) << int{b};
}

}  // namespace
}  // namespace vh::base
