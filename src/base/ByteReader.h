// A cursor over bytes in memory that never reads past their end. Every read
// says whether the bytes were there; the first failure is kept with a
// description ("file ends inside <what>") for the message shown to the user,
// and every read after it fails too, so a reader can check once at the end.
// Numbers are little-endian unless the name ends in Be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vh::base {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Size() const { return bytes_.size(); }
  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // Records the first failure; always returns false so callers can
  // `return in.Fail("...")`.
  bool Fail(std::string detail);

  // Copies n bytes into out, or fails naming `what` when fewer remain.
  bool Bytes(void* out, std::size_t n, const char* what);
  // A view of the next n bytes, consumed.
  bool View(std::span<const uint8_t>& out, std::size_t n, const char* what);
  bool Skip(std::size_t n, const char* what);
  // Moves to an absolute offset; the end itself is a valid place.
  bool Seek(std::size_t offset, const char* what);
  // Whether the next bytes are `tag`; nothing is consumed and nothing fails.
  bool NextIs(std::string_view tag) const;

  bool U8(uint8_t& out, const char* what);
  bool U16(uint16_t& out, const char* what);
  bool U32(uint32_t& out, const char* what);
  bool I32(int32_t& out, const char* what);
  bool U16Be(uint16_t& out, const char* what);
  bool U32Be(uint32_t& out, const char* what);

 private:
  // Points `at` to the next n bytes and consumes them, or records the failure.
  bool Take(std::size_t n, const char* what, const uint8_t*& at);

  std::span<const uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::string error_;
};

}  // namespace vh::base
