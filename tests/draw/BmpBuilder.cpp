/*
 * Builds BMP file bytes in memory from a BmpLayout and writes them to disk. BuildBmp lays out the
 * file header, the info header, optional bitfield masks after a 40-byte header, the colour table
 * for depths of 8 bits or less, and then the pixel data. Multi-byte fields are written
 * little-endian through Put16 and Put32. PutPixels copies prepared run-length bytes as they are,
 * or packs pixel(x, y) row by row for the layout's bit depth.
 */
#include "BmpBuilder.h"

#include <algorithm>
#include <fstream>

namespace vh::draw::test {

// Writes low byte first. The caller must make sure that at + 1 is inside the buffer.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

namespace {

// Compression codes 1 and 2 are the 8-bit and 4-bit run-length forms.
bool RunLength(const BmpLayout& s) { return s.compression == 1 || s.compression == 2; }

void PutPixels(const BmpLayout& s, size_t offBits, size_t stride, std::vector<uint8_t>& b) {
  if (RunLength(s)) {
    std::copy(s.rle.begin(), s.rle.end(), b.begin() + static_cast<std::ptrdiff_t>(offBits));
    return;
  }
  for (int y = 0; y < s.height; ++y) {
    // Rows are stored bottom-up unless topDown is set. For height 12, y 0 goes to file row 11.
    const int fileRow = s.topDown ? y : s.height - 1 - y;
    const size_t row = offBits + stride * fileRow;
    for (int x = 0; x < s.width; ++x) {
      const uint32_t v = s.pixel(x, y);
      switch (s.bitCount) {
        // Leftmost pixels take the high bits. At 4 bits, x=0 gives shift 4 and x=1 gives shift 0.
        // OR-ing relies on the buffer being zero-filled.
        case 1: case 4: {
          const int perByte = 8 / s.bitCount;
          const int shift = 8 - s.bitCount * (x % perByte + 1);
          b[row + x / perByte] |= static_cast<uint8_t>(v << shift);
          break;
        }
        case 8: b[row + x] = static_cast<uint8_t>(v); break;
        case 16: Put16(b, row + 2 * x, static_cast<uint16_t>(v)); break;
        case 24:
          b[row + 3 * x] = static_cast<uint8_t>(v);
          b[row + 3 * x + 1] = static_cast<uint8_t>(v >> 8);
          b[row + 3 * x + 2] = static_cast<uint8_t>(v >> 16);
          break;
        // 32 bits, and any depth not listed above, are written as four bytes per pixel.
        default: Put32(b, row + 4 * x, v); break;
      }
    }
  }
}

}  // namespace

std::vector<uint8_t> BuildBmp(const BmpLayout& s) {
  // With bitfields (compression 3) and a 40-byte header, the three 4-byte masks follow the header
  // and move the colour table 12 bytes on.
  const bool masksAfterHeader = s.compression == 3 && s.headerSize == 40;
  const size_t tableAt = 14 + s.headerSize + (masksAfterHeader ? 12 : 0);
  const size_t tableBytes = s.bitCount <= 8 ? 4 * s.colorTable.size() : 0;
  const size_t offBits = tableAt + tableBytes;
  // Each row is rounded up to 4 bytes. At 24 bits, width 20 is 480 bits, and (480 + 31) / 32 * 4
  // gives 60 bytes.
  const size_t stride = (static_cast<size_t>(s.width) * s.bitCount + 31) / 32 * 4;
  const size_t pixelBytes = RunLength(s) ? s.rle.size() : stride * s.height;
  // Zero-filling leaves row padding and unused header fields at 0.
  std::vector<uint8_t> b(offBits + pixelBytes, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, kOffBitsAt, static_cast<uint32_t>(offBits));
  Put32(b, kHeaderSizeAt, s.headerSize);
  Put32(b, kWidthAt, static_cast<uint32_t>(s.width));
  // A negative height marks a top-down picture.
  Put32(b, kHeightAt, static_cast<uint32_t>(s.topDown ? -s.height : s.height));
  Put16(b, kPlanesAt, 1);
  Put16(b, kBitCountAt, static_cast<uint16_t>(s.bitCount));
  Put32(b, kCompressionAt, s.compression);
  // The image size is written only for run-length data, where it cannot be derived from the
  // stride.
  if (RunLength(s)) Put32(b, kSizeImageAt, static_cast<uint32_t>(pixelBytes));
  if (s.bitCount <= 8) Put32(b, kColorsUsedAt, static_cast<uint32_t>(s.colorTable.size()));
  if (s.compression == 3)
    for (int i = 0; i < 3; ++i) Put32(b, kMasksAt + 4 * i, s.masks[i]);
  // Table entries are stored as blue, green, red, with the fourth byte left 0.
  for (size_t i = 0; i < s.colorTable.size() && s.bitCount <= 8; ++i) {
    b[tableAt + 4 * i] = s.colorTable[i].blue;
    b[tableAt + 4 * i + 1] = s.colorTable[i].green;
    b[tableAt + 4 * i + 2] = s.colorTable[i].red;
  }
  PutPixels(s, offBits, stride, b);
  return b;
}

void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  // Creates any missing folders, so callers can write into fresh temporary paths.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vh::draw::test
