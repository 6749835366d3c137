// The byte cursor driven by the input itself: the first bytes choose reads,
// seeks and sizes, the rest are the bytes read. Whatever the mix, the cursor
// never moves past its end, a read that fails consumes nothing, and once it
// has failed nothing succeeds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/ByteReader.h"

namespace {

bool Step(vh::base::ByteReader& in, uint8_t op, uint8_t arg) {
  uint8_t u8;
  uint16_t u16;
  uint32_t u32;
  int32_t i32;
  uint8_t buffer[256];
  std::span<const uint8_t> view;
  switch (op % 10) {
    case 0: return in.U8(u8, "a byte");
    case 1: return in.U16(u16, "a word");
    case 2: return in.U32(u32, "a double word");
    case 3: return in.I32(i32, "a number");
    case 4: return in.U16Be(u16, "a word");
    case 5: return in.U32Be(u32, "a double word");
    case 6: return in.Bytes(buffer, arg, "a record");
    case 7: return in.View(view, arg, "a block") && view.size() == arg;
    case 8: return in.Skip(arg, "a gap");
    default: return in.Seek(arg, "a place");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t program = size < 16 ? size : 16;
  vh::base::ByteReader in(std::span(data + program, size - program));
  for (size_t i = 0; i + 1 < program; i += 2) {
    const size_t before = in.Offset();
    const bool wasFailed = in.Failed();
    const bool ok = Step(in, data[i], data[i + 1]);
    if (in.Offset() > in.Size()) __builtin_trap();
    if (ok == in.Failed()) __builtin_trap();
    if (!ok && in.Offset() != before) __builtin_trap();
    if (wasFailed && ok) __builtin_trap();
  }
  return 0;
}
