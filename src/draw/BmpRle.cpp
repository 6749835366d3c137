#include "draw/BmpRle.h"

namespace vh::draw {
namespace {

// The second byte after a zero count byte.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfPicture = 1;
constexpr uint8_t kDelta = 2;  // two more bytes: columns right, rows up
// 3..255: that many pixels stored as they are, padded to a whole 16-bit word.

// Every read is checked against the end of the stream.
class RleCursor {
 public:
  explicit RleCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Read(uint8_t& v) {
    if (at_ >= bytes_.size()) return false;
    v = bytes_[at_++];
    return true;
  }

  bool Take(size_t n, std::span<const uint8_t>& out) {
    if (n > bytes_.size() - at_) return false;
    out = bytes_.subspan(at_, n);
    at_ += n;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

const std::string kTruncated = "truncated compressed pixel data";

// The picture being filled and the stream's position in it. Rows are counted
// from the bottom, as the stream stores them.
class RleCanvas {
 public:
  RleCanvas(int width, int height, int bitCount, std::vector<uint8_t>& indices)
      : width_(width), height_(height), bitCount_(bitCount), indices_(indices) {}

  // Why a run of n pixels does not fit at the position, or empty when it does.
  std::string Fits(int n) const {
    if (y_ >= height_) return "compressed run above the top row";
    if (x_ + n > width_)
      return "compressed run past the right edge of row " + std::to_string(height_ - 1 - y_);
    return {};
  }

  // A run of n pixels repeating `value` (RLE4: its two nibbles by turns).
  void Repeat(int n, uint8_t value) {
    for (int i = 0; i < n; ++i) Put(bitCount_ == 8 ? value : Nibble(value, i));
  }

  // n pixels stored one by one (RLE4: two to a byte, high nibble first).
  void Copy(int n, std::span<const uint8_t> data) {
    for (int i = 0; i < n; ++i) Put(bitCount_ == 8 ? data[i] : Nibble(data[i / 2], i));
  }

  std::string NextLine() {
    x_ = 0;
    if (++y_ > height_) return "compressed line end above the top row";
    return {};
  }

  std::string Move(int dx, int dy) {
    x_ += dx;
    y_ += dy;
    if (x_ > width_ || y_ > height_) return "compressed delta moves outside the picture";
    return {};
  }

  // Bytes an absolute run of n pixels takes, before its padding.
  size_t StoredBytes(int n) const {
    const size_t pixels = static_cast<size_t>(n);
    return bitCount_ == 8 ? pixels : (pixels + 1) / 2;
  }

 private:
  static uint8_t Nibble(uint8_t byte, int i) {
    return static_cast<uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }
  void Put(uint8_t index) {
    indices_[static_cast<size_t>(height_ - 1 - y_) * width_ + x_] = index;
    ++x_;
  }

  int width_, height_, bitCount_;
  std::vector<uint8_t>& indices_;
  int x_ = 0;
  int y_ = 0;
};

std::string Absolute(RleCursor& in, RleCanvas& canvas, int n) {
  if (std::string why = canvas.Fits(n); !why.empty()) return why;
  const size_t stored = canvas.StoredBytes(n);
  std::span<const uint8_t> data;
  if (!in.Take(stored + stored % 2, data)) return kTruncated;
  canvas.Copy(n, data);
  return {};
}

std::string Delta(RleCursor& in, RleCanvas& canvas) {
  uint8_t dx = 0, dy = 0;
  if (!in.Read(dx) || !in.Read(dy)) return kTruncated;
  return canvas.Move(dx, dy);
}

std::string Escape(RleCursor& in, RleCanvas& canvas, uint8_t code) {
  if (code == kEndOfLine) return canvas.NextLine();
  if (code == kDelta) return Delta(in, canvas);
  return Absolute(in, canvas, code);
}

// Runs the stream up to its end-of-picture code.
std::string Decode(RleCursor& in, RleCanvas& canvas) {
  for (;;) {
    uint8_t count = 0, code = 0;
    if (!in.Read(count) || !in.Read(code)) return kTruncated;
    if (count == 0 && code == kEndOfPicture) return {};
    std::string why;
    if (count > 0) {
      why = canvas.Fits(count);
      if (why.empty()) canvas.Repeat(count, code);
    } else {
      why = Escape(in, canvas, code);
    }
    if (!why.empty()) return why;
  }
}

}  // namespace

std::string DecodeRle(std::span<const uint8_t> stream, int bitCount, int width, int height,
                      std::vector<uint8_t>& indices) {
  indices.assign(static_cast<size_t>(width) * height, 0);
  RleCursor in(stream);
  RleCanvas canvas(width, height, bitCount, indices);
  std::string why = Decode(in, canvas);
  if (!why.empty()) indices.clear();
  return why;
}

}  // namespace vh::draw
