// Truncation of a double toward zero into int32, defined for every input: a
// damaged stage (say, a gravity that makes speeds infinite) must not turn a
// conversion into undefined behaviour. In range it is the plain C++ cast.
#pragma once

#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vh::objects {

// The same in plain C++, for every input: NaN is 0, values beyond int32 saturate.
inline int32_t TruncChecked(double v) {
  if (v != v) return 0;
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// The collision code truncates several times per character and sub-step. The
// SSE2 conversion is defined for every input and answers INT32_MIN for those
// out of range, so one comparison leaves the rare cases to the slow path.
inline int32_t Trunc(double v) {
#if defined(__SSE2__)
  const int32_t t = _mm_cvttsd_si32(_mm_set_sd(v));
  if (t != std::numeric_limits<int32_t>::min()) [[likely]] return t;
  return TruncChecked(v);
#else
  return TruncChecked(v);
#endif
}

}  // namespace vh::objects
