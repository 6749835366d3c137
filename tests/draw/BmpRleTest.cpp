/*
 * Checks RLE8 and RLE4 decoding in DecodeBmp using hand-written compressed streams. RleLayout
 * wraps a stream in a file with a 16-entry table, and Rows prints the decoded indices as hex
 * digits with the top row first. The stream itself is stored bottom row first, so each case reads
 * as "these bytes show this picture". Further tests cover a zero data size, streams that leave the
 * picture or end early, headers that contradict the compression, and files cut at every length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BmpBuilder.h"
#include "draw/BmpReader.h"

namespace vh::draw::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Compression codes as BmpLayout lists them: 1 for RLE8, 2 for RLE4.
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;

BmpLayout RleLayout(uint32_t compression, int width, int height, Bytes stream) {
  BmpLayout s;
  s.width = width;
  s.height = height;
  s.compression = compression;
  // RLE8 must come with 8 bits and RLE4 with 4. The 16-entry table holds every 4-bit index, and
  // its reds i * 16 tell the entries apart.
  s.bitCount = compression == kRle8 ? 8 : 4;
  for (int i = 0; i < 16; ++i)
    s.colorTable.push_back({static_cast<uint8_t>(i * 16), static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i)});
  s.rle = std::move(stream);
  return s;
}

// The decoded indices as rows of hex digits, top row first.
std::vector<std::string> Rows(const BmpImage& img) {
  std::vector<std::string> rows;
  for (int y = 0; y < img.height; ++y) {
    std::string row;
    for (int x = 0; x < img.width; ++x)
      row += "0123456789ABCDEF"[img.indices[static_cast<size_t>(y) * img.width + x] & 15];
    rows.push_back(row);
  }
  return rows;
}

struct RleCase {
  const char* name;
  uint32_t compression;
  int width, height;
  Bytes stream;  // bottom row first, as stored
  std::vector<std::string> rows;  // what the picture shows, top row first
};

// Trace of the first case: 3 of index 5 and 1 of 6 fill the bottom row "5556". Then 0,0 ends the
// line, 4 of 7 fill the row above, and 0,1 ends the picture. In the delta case, 0,2,2,1 moves 2
// right and 1 up from x = 1, so the run of 6 lands at x = 3 of the middle row. RLE4 runs take the
// high nibble first. Absolute runs are padded to an even byte count, so 3 RLE8 pixels or 5 RLE4
// pixels are followed by one 0 byte. Pixels no code reaches keep index 0.
TEST(BmpRle, DecodesRunsEscapesAndPadding) {
  const RleCase cases[] = {
      {"runs_and_line_ends", kRle8, 4, 2, {3, 5, 1, 6, 0, 0, 4, 7, 0, 1}, {"7777", "5556"}},
      {"absolute_odd_is_padded", kRle8, 5, 1, {0, 3, 1, 2, 3, 0, 2, 9, 0, 1}, {"12399"}},
      {"absolute_even", kRle8, 4, 1, {0, 4, 1, 2, 3, 4, 0, 1}, {"1234"}},
      {"delta_skips_pixels", kRle8, 4, 3, {1, 5, 0, 2, 2, 1, 1, 6, 0, 1}, {"0000", "0006", "5000"}},
      {"early_end_leaves_index_0", kRle8, 3, 2, {2, 4, 0, 1}, {"000", "440"}},
      {"line_end_after_last_row", kRle8, 2, 1, {2, 8, 0, 0, 0, 1}, {"88"}},
      {"bytes_after_the_end_ignored", kRle8, 2, 1, {2, 3, 0, 1, 9, 9, 9}, {"33"}},
      {"rle4_runs_alternate_nibbles", kRle4, 5, 1, {5, 0x12, 0, 1}, {"12121"}},
      {"rle4_absolute_even_bytes", kRle4, 3, 1, {0, 3, 0x34, 0x50, 0, 1}, {"345"}},
      {"rle4_absolute_odd_bytes_padded", kRle4, 5, 1, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}, {"12345"}},
      {"rle4_delta_then_run", kRle4, 3, 2, {0, 2, 1, 1, 2, 0xAB, 0, 1}, {"0AB", "000"}},
  };
  for (const RleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BmpLayout layout = RleLayout(c.compression, c.width, c.height, c.stream);
    const BmpResult r = DecodeBmp(BuildBmp(layout));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.bitCount, layout.bitCount);
    EXPECT_EQ(Rows(r.image), c.rows);
    // Index 0 of the indices is the top-left pixel, so ColorAt(0, 0) must be that index's table
    // entry.
    EXPECT_EQ(r.image.ColorAt(0, 0), layout.colorTable[r.image.indices[0]]);
  }
}

// With the data size set to 0, the stream is taken to run to the end of the file, and it must
// decode exactly as with its size given.
TEST(BmpRle, ZeroDataSizeReadsToTheEndOfTheFile) {
  Bytes b = BuildBmp(RleLayout(kRle8, 4, 2, {3, 5, 1, 6, 0, 0, 4, 7, 0, 1}));
  Put32(b, kSizeImageAt, 0);
  const BmpResult r = DecodeBmp(b);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Rows(r.image), (std::vector<std::string>{"7777", "5556"}));
}

struct DamagedRle {
  const char* name;
  uint32_t compression;
  int width, height;
  Bytes stream;
};

// Each stream either writes outside the picture or stops before the 0,1 end code. A run never
// wraps to the next row, as run_after_a_full_row shows: 3 pixels fill the row and the fourth has
// nowhere to go. A line end after the only row is allowed, but a pixel or a second line end after
// it is not. In rle4_absolute_padding_missing, 5 nibbles take 3 bytes, so one padding byte must
// follow.
TEST(BmpRle, RefusesStreamsThatLeaveThePictureOrEndEarly) {
  const DamagedRle cases[] = {
      {"run_past_right_edge", kRle8, 3, 1, {4, 1, 0, 1}},
      {"run_after_a_full_row", kRle8, 3, 1, {3, 1, 1, 1, 0, 1}},
      {"absolute_past_right_edge", kRle8, 3, 1, {0, 4, 1, 2, 3, 4, 0, 1}},
      {"run_above_top_row", kRle8, 2, 1, {2, 1, 0, 0, 1, 1, 0, 1}},
      {"line_end_above_top_row", kRle8, 2, 1, {0, 0, 0, 0, 0, 1}},
      {"delta_past_right_edge", kRle8, 2, 2, {0, 2, 3, 0, 0, 1}},
      {"delta_above_top_row", kRle8, 2, 2, {0, 2, 0, 3, 0, 1}},
      {"empty_stream", kRle8, 2, 1, {}},
      {"no_end_of_picture", kRle8, 2, 1, {2, 1}},
      {"cut_inside_a_pair", kRle8, 2, 1, {2, 1, 0}},
      {"delta_cut", kRle8, 2, 2, {0, 2, 1}},
      {"absolute_data_cut", kRle8, 5, 1, {0, 3, 1, 2}},
      // Without its padding byte the end code is read as padding and the rest is missing.
      {"absolute_padding_missing", kRle8, 5, 1, {0, 3, 1, 2, 3, 0, 1}},
      {"rle4_run_past_right_edge", kRle4, 3, 1, {4, 0x11, 0, 1}},
      {"rle4_absolute_past_right_edge", kRle4, 3, 1, {0, 4, 0x12, 0x34, 0, 1}},
      {"rle4_absolute_padding_missing", kRle4, 5, 1, {0, 5, 0x12, 0x34, 0x50, 0, 1}},
  };
  for (const DamagedRle& c : cases) {
    SCOPED_TRACE(c.name);
    const BmpResult r = DecodeBmp(BuildBmp(RleLayout(c.compression, c.width, c.height, c.stream)));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    // A refused stream must not leave partly decoded indices behind.
    EXPECT_TRUE(r.image.indices.empty());
  }
}

// A 4 by 2 picture: a run pair, a line end, an even absolute run of 4 with no padding, and the end
// code, 14 bytes in all.
Bytes ValidRle8() { return BuildBmp(RleLayout(kRle8, 4, 2, {3, 5, 1, 6, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1})); }

Bytes With(Bytes b, const std::function<void(Bytes&)>& f) {
  f(b);
  return b;
}

// The top_down case gives a negative height. The size cases claim 15 bytes, one more than the
// 14-byte stream, and 12 bytes, which leaves out the closing 0,1.
TEST(BmpRle, RefusesInconsistentHeaders) {
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"rle8_on_4bit", With(ValidRle8(), [](Bytes& b) { Put16(b, kBitCountAt, 4); })},
      {"rle4_on_8bit", With(ValidRle8(), [](Bytes& b) { Put32(b, kCompressionAt, kRle4); })},
      {"rle8_on_24bit", With(ValidRle8(), [](Bytes& b) { Put16(b, kBitCountAt, 24); })},
      {"top_down", With(ValidRle8(), [](Bytes& b) { Put32(b, kHeightAt, uint32_t(-2)); })},
      {"size_beyond_the_file", With(ValidRle8(), [](Bytes& b) { Put32(b, kSizeImageAt, 15); })},
      {"size_cuts_the_end_code", With(ValidRle8(), [](Bytes& b) { Put32(b, kSizeImageAt, 12); })},
      {"data_offset_past_end", With(ValidRle8(), [](Bytes& b) { Put32(b, kOffBitsAt, 0xFFFFFFFF); })},
  };
  // The unedited file must decode, so every refusal below comes from its single edit.
  ASSERT_TRUE(DecodeBmp(ValidRle8()).ok);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BmpResult r = DecodeBmp(c.bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(BmpRle, EveryTruncationOfAValidFileIsRefused) {
  // The RLE4 stream holds a padded absolute run of 5, a line end, and a run of 5 alternating 6 and
  // 7.
  const Bytes rle4 = BuildBmp(RleLayout(kRle4, 5, 2, {0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 5, 0x67, 0, 1}));
  // With the size at 0 the stream ends where the file ends, so each cut must still be caught by
  // the missing end code or an incomplete code.
  const Bytes sizeless = With(ValidRle8(), [](Bytes& b) { Put32(b, kSizeImageAt, 0); });
  for (const Bytes& full : {ValidRle8(), sizeless, rle4}) {
    ASSERT_TRUE(DecodeBmp(full).ok);
    for (size_t n = 0; n < full.size(); ++n) {
      const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(DecodeBmp(cut).ok) << "length " << n;
    }
  }
}

}  // namespace
}  // namespace vh::draw::test
