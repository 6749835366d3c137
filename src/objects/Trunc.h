// Truncation of a double toward zero into int32, defined for every input: a
// damaged stage (say, a gravity that makes speeds infinite) must not turn a
// conversion into undefined behaviour. In range it is the plain C++ cast.
#pragma once

#include <cstdint>
#include <limits>

namespace vh::objects {

inline int32_t Trunc(double v) {
  if (v != v) return 0;
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

}  // namespace vh::objects
