/*
 * Appends to a growing vector. The multi-byte writers push one byte at a time: lowest byte first
 * for the little-endian forms and highest first for the Be forms. For example, U32(0x11223344)
 * appends 44 33 22 11, while U32Be appends 11 22 33 44.
 */
#include "base/ByteWriter.h"

#include <cstring>

namespace vh::base {

void ByteWriter::Bytes(const void* data, std::size_t n) {
  if (n == 0) return;
  const std::size_t at = out_.size();
  out_.resize(at + n);
  std::memcpy(out_.data() + at, data, n);
}

void ByteWriter::U16(uint16_t value) {
  out_.push_back(static_cast<uint8_t>(value));
  out_.push_back(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::U16Be(uint16_t value) {
  out_.push_back(static_cast<uint8_t>(value >> 8));
  out_.push_back(static_cast<uint8_t>(value));
}

void ByteWriter::U32Be(uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace vh::base
