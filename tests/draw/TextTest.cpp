/*
 * Tests DDTextOut and DDPrintf with a generated 8-bit font whose cell for each code is filled with
 * that code. The palette number read at a screen point therefore names the glyph drawn there. The
 * cases cover line breaks at a colon or line feed, the skipped '$', stopping at NUL, and kana
 * codes with and without markers. They also cover wrapping after 640 pixels of advance and
 * DDPrintf's 255-character limit.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"

namespace vh::draw::test {
namespace {

using base::Sjis;

constexpr int kCellW = 8;
constexpr int kCellH = 16;

// At 8 bits, a font whose cell for code b is filled with palette number b:
// what a cell of the screen shows names the glyph drawn there. Cell 0 is the
// transmit colour.
struct FontScreen {
  TestDevice t{kPlain8};
  DrawDevice& dd = *t.dd;
  SurfaceDesc& font = dd.SurfaceTable[kBmpDebug];

  FontScreen() {
    EXPECT_TRUE(t.ready);
    EXPECT_TRUE(DDCreateSurface(dd, font, 16 * kCellW, 16 * kCellH, 1, 0, 0, 0));
    // Code starts at 1, so cell 0 keeps the transmit colour. A code's cell sits at column code &
    // 15 and row code >> 4; for example, 'A' (65) is at x 8, y 64.
    for (int code = 1; code < 256; ++code)
      DDFillRect(dd, font, {(code & 15) * kCellW, (code >> 4) * kCellH, kCellW, kCellH}, code);
    // Clearing to transmit lets DrawnPixels count everything text drew.
    DDClear(dd, dd.BackBuffer, kPalTransmit);
  }

  int CodeAt(int x, int y) const { return int(PixelAt(dd.BackBuffer, x, y)); }

  int DrawnPixels() const {
    int n = 0;
    // At 8 bits each byte of the back buffer is one pixel.
    for (uint8_t p : dd.BackBuffer.pixels) n += p != kPalTransmit;
    return n;
  }
};

struct Glyph {
  int x, y, code;
};

struct TextCase {
  const char* name;
  std::string text;
  int x, y;
  std::vector<Glyph> glyphs;
};

TEST(Text, MarkersLineBreaksAndSkippedBytes) {
  const TextCase cases[] = {
      {"plain", "AB", 10, 20, {{10, 20, 'A'}, {18, 20, 'B'}}},
      {"blank_is_drawn", "A B", 0, 0, {{0, 0, 'A'}, {8, 0, ' '}, {16, 0, 'B'}}},
      {"colon_breaks", "A:B", 40, 0, {{40, 0, 'A'}, {40, 16, 'B'}}},
      {"line_feed_breaks", "A\nBC", 40, 0, {{40, 0, 'A'}, {40, 16, 'B'}, {48, 16, 'C'}}},
      {"dollar_skipped", "A$B", 0, 0, {{0, 0, 'A'}, {8, 0, 'B'}}},
      {"trailing_marker", std::string(Sjis("^ｴﾃﾞｨｯﾄ@")), 0, 0,
       {{0, 0, 0xB4}, {8, 0, 0xC3}, {16, 0, 0xDE}, {24, 0, 0xA8}, {32, 0, 0xAF}, {40, 0, 0xC4}}},
      // Without a marker kana are hiragana: 0xA6-0xBF ten rows up, 0xC0-0xDD four rows up.
      {"hiragana_default", std::string(Sjis("ｱｿﾌﾞ")), 0, 0,
       {{0, 0, 0xB1 - 0xA0}, {8, 0, 0xBF - 0xA0}, {16, 0, 0xCC - 0x40}, {24, 0, 0xDE}}},
      {"switching", std::string(Sjis("^ﾀｲﾄﾙ@ﾍﾓﾄﾞﾙ")), 0, 0,
       {{0, 0, 0xC0}, {8, 0, 0xB2}, {16, 0, 0xC4}, {24, 0, 0xD9},
        {32, 0, 0x8D}, {40, 0, 0x93}, {48, 0, 0x84}, {56, 0, 0xDE}, {64, 0, 0x99}}},
      {"single_glyph_codes", std::string(Sjis("｡･ｦ")), 0, 0, {{0, 0, 0xA1}, {8, 0, 0xA5}, {16, 0, 0x06}}},
      {"stops_at_nul", std::string("A\0B", 3), 0, 0, {{0, 0, 'A'}}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    FontScreen s;
    DDTextOut(s.dd, s.dd.BackBuffer, {c.x, c.y}, {kCellW, kCellH}, s.font, c.text);
    for (const Glyph& g : c.glyphs) {
      EXPECT_EQ(s.CodeAt(g.x, g.y), g.code) << "at " << g.x << "," << g.y;
      // The opposite corner of each cell is checked too, so the whole 8 x 16 cell must be drawn.
      EXPECT_EQ(s.CodeAt(g.x + kCellW - 1, g.y + kCellH - 1), g.code);
    }
    // The total pixel count proves that nothing else was drawn, such as the markers, '$' or bytes
    // after NUL.
    EXPECT_EQ(s.DrawnPixels(), int(c.glyphs.size()) * kCellW * kCellH);
  }
}

TEST(Text, AdvanceOf640PixelsContinuesOneLineLowerAtX) {
  FontScreen s;
  // Glyph n starts at x 64 + 8 (n - 1), so the 72nd lands at 632. After 80 glyphs the advance
  // reaches 640, and the 81st returns to x 64 one line (16 pixels) lower.
  DDTextOut(s.dd, s.dd.BackBuffer, {64, 100}, {kCellW, kCellH}, s.font, std::string(81, 'A') + "B");
  EXPECT_EQ(s.CodeAt(632, 100), 'A');  // the 72nd glyph; the 73rd..80th fall off the screen
  // The new line starts exactly at the first x, not at the screen edge.
  EXPECT_EQ(s.CodeAt(63, 116), 0);
  EXPECT_EQ(s.CodeAt(64, 116), 'A');  // the 81st
  EXPECT_EQ(s.CodeAt(72, 116), 'B');
}

TEST(Text, PrintfFormatsThenDraws) {
  FontScreen s;
  // "%2d" pads 7 to " 7", and the space is drawn as a glyph.
  DDPrintf(s.dd, s.dd.BackBuffer, {584, 460}, {kCellW, kCellH}, s.font, "FPS %2d", 7);
  const char* want = "FPS  7";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.CodeAt(584 + 8 * i, 460), want[i]) << i;

  FontScreen colon;
  // A colon in the formatted output still breaks the line.
  DDPrintf(colon.dd, colon.dd.BackBuffer, {0, 0}, {kCellW, kCellH}, colon.font, "%s", "1:2");
  EXPECT_EQ(colon.CodeAt(0, 0), '1');
  EXPECT_EQ(colon.CodeAt(0, 16), '2');
  EXPECT_EQ(colon.DrawnPixels(), 2 * kCellW * kCellH);
}

TEST(Text, PrintfKeepsAtMost255Characters) {
  FontScreen s;
  // 300 characters are cut to 255. At 80 glyphs per line, glyph 255 is fourth-line position 14, at
  // x 112, y 48.
  DDPrintf(s.dd, s.dd.BackBuffer, {0, 0}, {kCellW, kCellH}, s.font, "%s", std::string(300, 'A').c_str());
  EXPECT_EQ(s.DrawnPixels(), 255 * kCellW * kCellH);
  EXPECT_EQ(s.CodeAt(14 * kCellW, 3 * kCellH), 'A');  // the 255th glyph, on the fourth line
  EXPECT_EQ(s.CodeAt(15 * kCellW, 3 * kCellH), 0);
}

}  // namespace
}  // namespace vh::draw::test
