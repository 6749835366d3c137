/*
 * Every read goes through Take, which refuses when an earlier read failed or fewer than n bytes
 * remain, so offset_ never passes the end. The typed readers assemble numbers from the taken bytes
 * in their stated byte order, and Fail keeps only the first message.
 */
#include "base/ByteReader.h"

#include <cstring>
#include <utility>

namespace vh::base {

bool ByteReader::Fail(std::string detail) {
  // A later failure never overwrites the first one, which names where the data first ran out.
  if (error_.empty()) error_ = std::move(detail);
  return false;
}

bool ByteReader::Take(std::size_t n, const char* what, const uint8_t*& at) {
  if (Failed()) return false;
  // Comparing n with Remaining, rather than offset_ + n with the size, cannot overflow even for a
  // huge n.
  if (n > Remaining()) return Fail(std::string("file ends inside ") + what);
  at = bytes_.data() + offset_;
  offset_ += n;
  return true;
}

bool ByteReader::Bytes(void* out, std::size_t n, const char* what) {
  const uint8_t* at = nullptr;
  if (!Take(n, what, at)) return false;
  // With zero bytes, memcpy is not called, so out may then be null.
  if (n > 0) std::memcpy(out, at, n);
  return true;
}

bool ByteReader::View(std::span<const uint8_t>& out, std::size_t n, const char* what) {
  const uint8_t* at = nullptr;
  if (!Take(n, what, at)) return false;
  out = {at, n};
  return true;
}

bool ByteReader::Skip(std::size_t n, const char* what) {
  const uint8_t* at = nullptr;
  return Take(n, what, at);
}

bool ByteReader::Seek(std::size_t offset, const char* what) {
  if (Failed()) return false;
  // An offset equal to the size is accepted and leaves Remaining at zero; one past it fails.
  if (offset > bytes_.size()) return Fail(std::string("file ends before ") + what);
  offset_ = offset;
  return true;
}

bool ByteReader::NextIs(std::string_view tag) const {
  return !Failed() && tag.size() <= Remaining() &&
         std::memcmp(bytes_.data() + offset_, tag.data(), tag.size()) == 0;
}

bool ByteReader::U8(uint8_t& out, const char* what) {
  const uint8_t* p = nullptr;
  if (!Take(1, what, p)) return false;
  out = p[0];
  return true;
}

bool ByteReader::U16(uint16_t& out, const char* what) {
  const uint8_t* p = nullptr;
  if (!Take(2, what, p)) return false;
  // Example: the bytes 34 12 give 0x1234.
  out = static_cast<uint16_t>(p[0] | p[1] << 8);
  return true;
}

bool ByteReader::U32(uint32_t& out, const char* what) {
  const uint8_t* p = nullptr;
  if (!Take(4, what, p)) return false;
  out = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return true;
}

bool ByteReader::I32(int32_t& out, const char* what) {
  uint32_t bits = 0;
  if (!U32(bits, what)) return false;
  // The unsigned bits are reinterpreted, so FF FF FF FF reads as -1.
  out = static_cast<int32_t>(bits);
  return true;
}

bool ByteReader::U16Be(uint16_t& out, const char* what) {
  const uint8_t* p = nullptr;
  if (!Take(2, what, p)) return false;
  out = static_cast<uint16_t>(p[0] << 8 | p[1]);
  return true;
}

bool ByteReader::U32Be(uint32_t& out, const char* what) {
  const uint8_t* p = nullptr;
  if (!Take(4, what, p)) return false;
  out = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
  return true;
}

}  // namespace vh::base
