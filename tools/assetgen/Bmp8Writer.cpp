/*
 * Turns an indexed image and a 256-entry palette into an uncompressed 8-bit BMP in memory, then
 * writes it to disk in one atomic step. Encode lays out the file header, the info header, the
 * colour table and the padded pixel rows in that order. WriteBmp8 rejects images with no area,
 * creates the target folder and hands the bytes to base::WriteFileAtomically. On any failure it
 * prints the reason to stderr and returns false.
 */
#include "Bmp8Writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "base/AtomicSave.h"
#include "base/ByteWriter.h"

namespace vh::assetgen {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kColourTableSize = 256 * 4;

std::vector<uint8_t> Encode(const IndexedImage& image, const PaletteTable& palette) {
  const auto width = static_cast<uint32_t>(image.Width());
  const auto height = static_cast<uint32_t>(image.Height());
  // Rounds the width up to a multiple of four, e.g. width 10 gives (13 & ~3) = 12, so each row
  // gets two pad bytes; width 8 stays 8.
  const uint32_t stride = (width + 3) & ~3u;  // rows are padded to 4 bytes
  // 14 + 40 + 1024 = 1078, the byte where the pixel rows begin.
  const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;
  const uint32_t imageSize = stride * height;

  base::ByteWriter out;
  out.Reserve(pixelOffset + imageSize);
  out.Tag("BM");
  out.U32(pixelOffset + imageSize);
  out.U32(0);  // reserved
  out.U32(pixelOffset);

  out.U32(kInfoHeaderSize);
  out.U32(width);
  out.U32(height);  // positive: bottom-up rows
  out.U16(1);       // planes
  out.U16(8);       // bits per pixel
  out.U32(0);       // no compression
  out.U32(imageSize);
  out.U32(2835);  // 72 dpi
  out.U32(2835);
  out.U32(256);  // colours used
  out.U32(0);    // all colours important

  // Each of the 256 entries takes four bytes in blue, green, red, zero order, which is what
  // kColourTableSize and the "colours used" field assume.
  for (const Rgb& c : palette) {
    out.U8(c.b);
    out.U8(c.g);
    out.U8(c.r);
    out.U8(0);
  }
  const auto& pixels = image.Pixels();
  // `row-- > 0` visits height-1 down to 0 without unsigned wraparound, so the image's top row is
  // written last, as the positive height requires; pixels are read row-major at `width` per row.
  for (uint32_t row = height; row-- > 0;) {
    out.Bytes(pixels.data() + static_cast<size_t>(row) * width, width);
    // Writes between zero and three zero bytes to bring the row up to the stride.
    out.Fill(stride - width, 0);
  }
  return out.Take();
}

}  // namespace

bool WriteBmp8(const std::filesystem::path& file, const IndexedImage& image,
               const PaletteTable& palette) {
  // Encode casts the sizes to uint32_t, so they are checked here first; a negative size would
  // become a huge unsigned value.
  if (image.Width() <= 0 || image.Height() <= 0) {
    std::fprintf(stderr, "vh_assetgen: empty picture for %s\n", file.c_str());
    return false;
  }
  std::error_code ec;
  // Passing an error code keeps create_directories from throwing.
  std::filesystem::create_directories(file.parent_path(), ec);
  const base::WriteResult written = base::WriteFileAtomically(file, Encode(image, palette));
  if (!written.ok) {
    std::fprintf(stderr, "vh_assetgen: cannot write %s: %s\n", file.c_str(), written.error.c_str());
    return false;
  }
  return true;
}

}  // namespace vh::assetgen
