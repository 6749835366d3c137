// Builds a byte image in memory: little-endian numbers unless the name ends
// in Be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace vh::base {

// Owns its buffer, and no write can fail, since every write only appends.
class ByteWriter {
 public:
  void Bytes(const void* data, std::size_t n);
  void Bytes(std::span<const uint8_t> bytes) { Bytes(bytes.data(), bytes.size()); }
  // Only the text's bytes are written: no length and no terminating NUL.
  void Tag(std::string_view text) { Bytes(text.data(), text.size()); }
  void Fill(std::size_t n, uint8_t value) { out_.insert(out_.end(), n, value); }

  void U8(uint8_t value) { out_.push_back(value); }
  void U16(uint16_t value);
  void U32(uint32_t value);
  // The two's-complement bits are written, so -1 becomes FF FF FF FF, which ByteReader::I32 reads
  // back as -1.
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  void U16Be(uint16_t value);
  void U32Be(uint32_t value);

  void Reserve(std::size_t n) { out_.reserve(n); }
  std::size_t Size() const { return out_.size(); }
  // The mutable reference lets a caller change bytes that were already written, in place.
  std::vector<uint8_t>& Data() { return out_; }
  const std::vector<uint8_t>& Data() const { return out_; }
  // The buffer is moved out; afterwards the writer holds a moved-from vector in a valid but
  // unspecified state.
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

}  // namespace vh::base
