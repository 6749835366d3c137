/*
 * Decodes a BMP byte image into a BmpImage, or refuses it with a reason. DecodeBmp runs the steps
 * in order: ReadHeader validates both headers into a Header, ReadChannels derives the colour masks
 * and where the colour table starts, palette pictures then read their colour table, and finally
 * the pixels go either to DecodeRle for RLE streams or to DecodeRows for plain rows. Each step
 * returns an empty string on success, so the first failure stops the decode and Fail hands back a
 * result with ok false. LoadBmpFile adds a size-capped whole-file read in front.
 */
#include "draw/BmpReader.h"

#include <bit>
#include <limits>

#include "base/ByteReader.h"
#include "base/WholeFile.h"
#include "draw/BmpRle.h"
#include "draw/SurfaceDesc.h"

namespace vh::draw {
namespace {

// Compression codes as stored in the info header's compression field.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
// The largest pixel data we accept plus room for headers and a colour table.
constexpr uint64_t kMaxFileBytes = static_cast<uint64_t>(kMaxSurfacePixels) * 4 + (1u << 20);

// The result keeps ok false and an empty image, so callers get only the reason.
BmpResult Fail(std::string why) {
  BmpResult r;
  r.error = std::move(why);
  return r;
}

// One colour field of a bit-field pixel.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  // Widens the field to 8 bits: wide fields keep their top eight bits, narrow ones are scaled with
  // rounding, e.g. a 5-bit value 16 gives (16 * 255 + 15) / 31 = 132 and 31 gives 255.
  uint8_t Extract(uint32_t pixel) const {
    if (bits == 0) return 0;
    const uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<uint8_t>(v >> (bits - 8));
    const uint32_t max = (1u << bits) - 1;
    return static_cast<uint8_t>((v * 255 + max / 2) / max);
  }
};

// A zero mask is allowed and yields a channel that always extracts 0. The run test works because
// field + 1 carries through a solid run: mask 0x03E0 gives field 0x1F, and 0x1F & 0x20 is 0; mask
// 0x0500 gives field 5, and 5 & 6 is 4, so it is refused.
bool MakeChannel(uint32_t mask, Channel& c) {
  c = {};
  if (mask == 0) return true;
  const int shift = std::countr_zero(mask);
  const uint32_t field = mask >> shift;
  if ((field & (field + 1)) != 0) return false;  // not one run of bits
  c.mask = mask;
  c.shift = shift;
  c.bits = std::popcount(mask);
  return true;
}

struct Header {
  uint32_t offBits = 0;
  uint32_t headerSize = 0;
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = 0;
  uint32_t sizeImage = 0;  // bytes of compressed pixel data; 0 = up to the end of the file
  uint32_t colorsUsed = 0;

  bool Compressed() const { return compression == kBiRle8 || compression == kBiRle4; }
};

// Checks the two headers; returns an empty string when they are usable.
std::string ReadHeader(std::span<const uint8_t> b, Header& h) {
  // Enough bytes to reach the info header size field, which decides how much more must be present.
  if (b.size() < kFileHeaderSize + 4) return "file too short for a BMP header";
  base::ByteReader in(b);
  if (!in.NextIs("BM")) return "not a BMP file";
  in.Skip(10, "the file header");
  in.U32(h.offBits, "the pixel offset");
  in.U32(h.headerSize, "the info header size");
  switch (h.headerSize) {
    case 40: case 52: case 56: case 108: case 124: break;
    default: return "unsupported info header size " + std::to_string(h.headerSize);
  }
  // The whole info header must lie in the file before its fields are read.
  if (b.size() < kFileHeaderSize + h.headerSize) return "truncated info header";
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bitCount = 0;
  in.I32(width, "the width");
  in.I32(height, "the height");
  in.U16(planes, "the plane count");
  in.U16(bitCount, "the bit count");
  in.U32(h.compression, "the compression");
  in.U32(h.sizeImage, "the image size");
  in.Skip(8, "the resolution");
  in.U32(h.colorsUsed, "the colour count");
  h.bitCount = bitCount;
  if (planes != 1) return "plane count is not 1";
  // INT32_MIN is refused because negating it overflows.
  if (width <= 0 || height == 0 || height == std::numeric_limits<int32_t>::min())
    return "bad picture size";
  h.topDown = height < 0;
  h.width = width;
  h.height = height < 0 ? -height : height;
  // The product is taken in 64 bits so the pixel limit check cannot overflow.
  if (h.width > kMaxSurfaceSide || h.height > kMaxSurfaceSide ||
      static_cast<int64_t>(h.width) * h.height > kMaxSurfacePixels)
    return "picture too large (" + std::to_string(h.width) + " x " + std::to_string(h.height) + ")";
  switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return "unsupported bit count " + std::to_string(h.bitCount);
  }
  if (h.compression == kBiRle8 && h.bitCount != 8) return "RLE8 with a bit count other than 8";
  if (h.compression == kBiRle4 && h.bitCount != 4) return "RLE4 with a bit count other than 4";
  // RLE streams are only accepted bottom-up.
  if (h.Compressed() && h.topDown) return "compressed picture stored top-down";
  if (!h.Compressed() && h.compression != kBiRgb && h.compression != kBiBitfields)
    return "unsupported compression " + std::to_string(h.compression);
  if (h.compression == kBiBitfields && h.bitCount != 16 && h.bitCount != 32)
    return "bit-field masks with a bit count other than 16 or 32";
  return {};
}

// Bit-field masks: inside the larger headers, or 12 bytes after the 40-byte one.
std::string ReadChannels(std::span<const uint8_t> b, const Header& h, Channel (&ch)[3],
                         size_t& tableStart) {
  // With bit fields and the 40-byte header, the 12 bytes of masks sit between the header and the
  // colour table, so the table start moves past them.
  tableStart = kFileHeaderSize + h.headerSize;
  uint32_t masks[3];
  if (h.compression == kBiBitfields) {
    base::ByteReader in(b);
    // The masks are read from offset 54 for every header size: after the 40-byte header or inside
    // the larger ones.
    in.Seek(kFileHeaderSize + kInfoHeaderSize, "the bit-field masks");
    for (uint32_t& mask : masks)
      if (!in.U32(mask, "the bit-field masks")) return "truncated bit-field masks";
    if (h.headerSize == kInfoHeaderSize) tableStart += 12;
    // At least one mask must be set and no two may share a bit.
    if ((masks[0] | masks[1] | masks[2]) == 0 || (masks[0] & masks[1]) != 0 ||
        (masks[0] & masks[2]) != 0 || (masks[1] & masks[2]) != 0)
      return "bad bit-field masks";
    // A 16-bit pixel has no bits above 16 for a mask to select.
    if (h.bitCount == 16 && ((masks[0] | masks[1] | masks[2]) >> 16) != 0)
      return "bad bit-field masks";
  } else if (h.bitCount == 16) {
    // Defaults without bit fields: 5-5-5 for 16 bits, 8-8-8 for 32 bits; 24-bit rows read their
    // bytes directly and do not use the channels.
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else {
    masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  }
  for (int i = 0; i < 3; ++i)
    if (!MakeChannel(masks[i], ch[i])) return "bad bit-field masks";
  return {};
}

void DecodePalettedRow(const uint8_t* row, int width, int bitCount, uint8_t* out) {
  if (bitCount == 8) {
    std::copy(row, row + width, out);
    return;
  }
  // Pixels fill each byte from the high bits down: with 4 bits, x = 0 uses shift 4 and x = 1 shift
  // 0.
  const int perByte = 8 / bitCount;
  const int mask = (1 << bitCount) - 1;
  for (int x = 0; x < width; ++x) {
    const int shift = 8 - bitCount * (x % perByte + 1);
    out[x] = static_cast<uint8_t>((row[x / perByte] >> shift) & mask);
  }
}

// The row's length was checked against the file before decoding.
void DecodeColorRow(std::span<const uint8_t> row, int width, int bitCount, const Channel (&ch)[3],
                    uint32_t* out) {
  base::ByteReader pixels(row);
  for (int x = 0; x < width; ++x) {
    uint32_t p;
    // 24-bit pixels are stored blue, green, red.
    if (bitCount == 24) {
      const uint8_t* q = row.data() + 3 * x;
      out[x] = PackXrgb(q[2], q[1], q[0]);
      continue;
    }
    if (bitCount == 16) {
      uint16_t p16 = 0;
      pixels.U16(p16, "a pixel");
      p = p16;
    } else {
      pixels.U32(p, "a pixel");
    }
    out[x] = PackXrgb(ch[0].Extract(p), ch[1].Extract(p), ch[2].Extract(p));
  }
}

std::string DecodeRows(std::span<const uint8_t> b, const Header& h, const Channel (&ch)[3],
                       BmpImage& img) {
  // Each file row is padded to a multiple of four bytes, e.g. width 3 at 24 bits: (72 + 31) / 32 *
  // 4 = 12 bytes.
  const uint64_t stride = (static_cast<uint64_t>(h.width) * h.bitCount + 31) / 32 * 4;
  // All rows must lie within the file before any is decoded, so the row decoders need no checks of
  // their own.
  if (h.offBits + stride * h.height > b.size()) return "truncated pixel data";
  const size_t pixels = static_cast<size_t>(h.width) * h.height;
  if (h.bitCount <= 8)
    img.indices.resize(pixels);
  else
    img.colors.resize(pixels);
  for (int y = 0; y < h.height; ++y) {
    // Bottom-up files are flipped so the output rows run top-down.
    const int fileRow = h.topDown ? y : h.height - 1 - y;
    const uint8_t* row = b.data() + h.offBits + stride * fileRow;
    const size_t out = static_cast<size_t>(y) * h.width;
    if (h.bitCount <= 8)
      DecodePalettedRow(row, h.width, h.bitCount, img.indices.data() + out);
    else
      DecodeColorRow({row, static_cast<size_t>(stride)}, h.width, h.bitCount, ch, img.colors.data() + out);
  }
  return {};
}

// The stream runs from the pixel offset for sizeImage bytes, or to the end of
// the file when the header leaves the size 0.
std::string DecodeCompressed(std::span<const uint8_t> b, const Header& h, BmpImage& img) {
  // Both the offset and the declared stream length are checked before the subspan is taken.
  if (h.offBits > b.size()) return "truncated pixel data";
  const size_t left = b.size() - h.offBits;
  if (h.sizeImage > left) return "truncated pixel data";
  const size_t size = h.sizeImage == 0 ? left : h.sizeImage;
  return DecodeRle(b.subspan(h.offBits, size), h.bitCount, h.width, h.height, img.indices);
}

}  // namespace

Rgb BmpImage::ColorAt(int x, int y) const {
  // Pixels are stored row-major, top row first, in whichever vector the bit count selects.
  const size_t i = static_cast<size_t>(y) * width + x;
  if (!Paletted()) return UnpackXrgb(colors[i]);
  const uint8_t index = indices[i];
  return index < colorTable.size() ? colorTable[index] : Rgb{};
}

BmpResult DecodeBmp(std::span<const uint8_t> b) {
  Header h;
  if (std::string why = ReadHeader(b, h); !why.empty()) return Fail(why);
  Channel ch[3];
  size_t tableStart = 0;
  if (std::string why = ReadChannels(b, h, ch, tableStart); !why.empty()) return Fail(why);

  BmpResult r;
  BmpImage& img = r.image;
  size_t tableEnd = tableStart;
  if (h.bitCount <= 8) {
    const uint32_t maxColors = 1u << h.bitCount;
    // A colour count of 0 means the full table for the bit count.
    const uint32_t count = h.colorsUsed == 0 ? maxColors : h.colorsUsed;
    if (count > maxColors) return Fail("colour table larger than the bit count allows");
    tableEnd = tableStart + 4 * static_cast<size_t>(count);
    if (tableEnd > b.size()) return Fail("truncated colour table");
    img.colorTable.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const size_t at = tableStart + 4 * i;
      img.colorTable[i] = {b[at + 2], b[at + 1], b[at]};
    }
  }
  // The pixel data may not start before the end of the colour table (or of the headers).
  if (h.offBits < tableEnd) return Fail("pixel data overlaps the headers");
  img.width = h.width;
  img.height = h.height;
  img.bitCount = h.bitCount;
  // The image fields are set before decoding; on failure Fail discards them.
  const std::string why = h.Compressed() ? DecodeCompressed(b, h, img) : DecodeRows(b, h, ch, img);
  if (!why.empty()) return Fail(why);
  r.ok = true;
  return r;
}

BmpResult LoadBmpFile(const std::filesystem::path& file) {
  // Files over the cap are refused by the read itself, before decoding.
  const base::FileBytes read = base::ReadWholeFile(file, kMaxFileBytes);
  switch (read.status) {
    case base::ReadStatus::Ok: return DecodeBmp(read.bytes);
    case base::ReadStatus::CannotOpen: return Fail("file not found");
    case base::ReadStatus::TooLarge: return Fail("file too large for a picture");
    // A read error falls through to the generic message below.
    case base::ReadStatus::ReadError: break;
  }
  return Fail("cannot read the file");
}

}  // namespace vh::draw
