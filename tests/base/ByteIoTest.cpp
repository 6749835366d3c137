/*
 * Exercises the ByteWriter and ByteReader pair. The writer's output is compared byte for byte with
 * expected little- and big-endian layouts, and the reader is fed a writer's buffer to check that
 * each read returns the value written. Reader failures are checked for their message, for leaving
 * the offset unchanged, and for sticking: after the first failure the later read, seek, tag test
 * and Fail call each return false, and the first message stays. Views, seeks and tag tests are
 * checked on a small fixed buffer, and an empty input on a zero-length skip and a one-byte read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace vh::base {
namespace {

using Bytes = std::vector<uint8_t>;

// Each case writes through a capture-less lambda, so one loop runs them all. The plain forms put
// the low byte first (U16 0x1234 gives 34 12), and the Be forms put it last (12 34).
TEST(ByteWriter, NumbersHaveTheirByteOrder) {
  struct Case {
    const char* what;
    void (*write)(ByteWriter&);
    Bytes expected;
  };
  // The i32 case shows two's complement: -2 is FE FF FF FF. Tag writes its characters with no
  // terminator, and Fill(2, 7) appends two bytes of value 7.
  const Case cases[] = {
      {"u8", [](ByteWriter& w) { w.U8(0xAB); }, {0xAB}},
      {"u16", [](ByteWriter& w) { w.U16(0x1234); }, {0x34, 0x12}},
      {"u32", [](ByteWriter& w) { w.U32(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
      {"i32 negative", [](ByteWriter& w) { w.I32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"u16 big-endian", [](ByteWriter& w) { w.U16Be(0x1234); }, {0x12, 0x34}},
      {"u32 big-endian", [](ByteWriter& w) { w.U32Be(0x12345678); }, {0x12, 0x34, 0x56, 0x78}},
      {"tag and fill", [](ByteWriter& w) { w.Tag("RIFF"); w.Fill(2, 7); }, {'R', 'I', 'F', 'F', 7, 7}},
  };
  for (const Case& c : cases) {
    ByteWriter w;
    c.write(w);
    // Size must agree with the length of Data.
    EXPECT_EQ(w.Data(), c.expected) << c.what;
    EXPECT_EQ(w.Size(), c.expected.size()) << c.what;
  }
}

// The reader keeps no record of types, so the reads must follow the write order exactly. The
// widths add to 1+2+4+4+2+4 = 17 bytes, which the last read uses up.
TEST(ByteReader, ReadsWhatTheWriterWrote) {
  ByteWriter w;
  w.U8(0x80);
  w.U16(0xBEEF);
  w.U32(0xDEADBEEF);
  w.I32(-123456);
  w.U16Be(0xCAFE);
  w.U32Be(0x0BADF00D);
  ByteReader in(w.Data());
  uint8_t u8 = 0;
  uint16_t u16 = 0, u16be = 0;
  uint32_t u32 = 0, u32be = 0;
  int32_t i32 = 0;
  // The && chain stops at the first failed read. Each string names the field for the error
  // message.
  ASSERT_TRUE(in.U8(u8, "a") && in.U16(u16, "b") && in.U32(u32, "c") && in.I32(i32, "d") &&
              in.U16Be(u16be, "e") && in.U32Be(u32be, "f"));
  EXPECT_EQ(u8, 0x80);
  EXPECT_EQ(u16, 0xBEEF);
  EXPECT_EQ(u32, 0xDEADBEEFu);
  EXPECT_EQ(i32, -123456);
  EXPECT_EQ(u16be, 0xCAFE);
  EXPECT_EQ(u32be, 0x0BADF00Du);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(in.Failed());
}

// Each read that needs more bytes than are left fails, consumes nothing and
// names what it was reading.
TEST(ByteReader, ShortReadsFailWithoutConsuming) {
  // Each case needs at least two bytes, so every one of them fails on the one-byte input below.
  struct Case {
    const char* what;
    bool (*read)(ByteReader&);
  };
  const Case cases[] = {
      {"u16", [](ByteReader& in) { uint16_t v; return in.U16(v, "the thing"); }},
      {"u32", [](ByteReader& in) { uint32_t v; return in.U32(v, "the thing"); }},
      {"i32", [](ByteReader& in) { int32_t v; return in.I32(v, "the thing"); }},
      {"u32 big-endian", [](ByteReader& in) { uint32_t v; return in.U32Be(v, "the thing"); }},
      {"bytes", [](ByteReader& in) { uint8_t v[2]; return in.Bytes(v, 2, "the thing"); }},
      {"view", [](ByteReader& in) { std::span<const uint8_t> v; return in.View(v, 2, "the thing"); }},
      {"skip", [](ByteReader& in) { return in.Skip(2, "the thing"); }},
      {"huge skip", [](ByteReader& in) { return in.Skip(SIZE_MAX, "the thing"); }},
  };
  // The SIZE_MAX skip checks that a count at the size limit still fails as short instead of
  // passing.
  const Bytes one{0x11};
  for (const Case& c : cases) {
    ByteReader in(one);
    EXPECT_FALSE(c.read(in)) << c.what;
    // The message is "file ends inside " followed by the name the read was given.
    EXPECT_EQ(in.Error(), "file ends inside the thing") << c.what;
    EXPECT_EQ(in.Offset(), 0u) << c.what;
  }
}

TEST(ByteReader, FirstFailureIsKeptAndLaterReadsFail) {
  const Bytes bytes{1, 2, 3};
  ByteReader in(bytes);
  uint32_t big = 0;
  // Four bytes are wanted and only three exist, so this read sets the failure.
  EXPECT_FALSE(in.U32(big, "the header"));
  uint8_t small = 0;
  // One byte would fit, but the reader has already failed, so this read fails too.
  EXPECT_FALSE(in.U8(small, "a byte that is there"));
  EXPECT_FALSE(in.Seek(0, "the start"));
  EXPECT_FALSE(in.NextIs("\x01"));
  EXPECT_FALSE(in.Fail("a later reason"));
  // The later Fail reason does not replace the first message.
  EXPECT_EQ(in.Error(), "file ends inside the header");
}

TEST(ByteReader, ViewsSeeksAndTags) {
  const Bytes bytes{'M', 'T', 'h', 'd', 5, 6};
  ByteReader in(bytes);
  // NextIs compares without consuming. The View below still starts at offset 0.
  EXPECT_TRUE(in.NextIs("MThd"));
  EXPECT_FALSE(in.NextIs("MTrk"));
  EXPECT_FALSE(in.NextIs("MThd\x05\x06\x07"));  // longer than what is left
  std::span<const uint8_t> view;
  ASSERT_TRUE(in.View(view, 4, "the tag"));
  // The view points into the input buffer itself rather than into a copy.
  EXPECT_EQ(view.data(), bytes.data());
  EXPECT_EQ(in.Remaining(), 2u);
  // A seek to exactly the size is allowed and lands at the end.
  ASSERT_TRUE(in.Seek(bytes.size(), "the end"));
  EXPECT_TRUE(in.AtEnd());
  ASSERT_TRUE(in.Seek(1, "the second byte"));
  EXPECT_EQ(in.Offset(), 1u);
  // A seek past the end uses the wording "ends before" rather than "ends inside", and the offset
  // stays at 1.
  EXPECT_FALSE(in.Seek(bytes.size() + 1, "the tail"));
  EXPECT_EQ(in.Error(), "file ends before the tail");
  EXPECT_EQ(in.Offset(), 1u);
}

TEST(ByteReader, EmptyInputReadsNothing) {
  // An empty span is at its end from the start. A zero-byte skip still succeeds there, while a
  // one-byte read fails.
  ByteReader in(std::span<const uint8_t>{});
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(in.Skip(0, "nothing"));
  uint8_t b = 0;
  EXPECT_FALSE(in.U8(b, "a byte"));
}

}  // namespace
}  // namespace vh::base
