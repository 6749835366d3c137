// Object ids come from counters that wrap around rather than overflow.
#pragma once

#include <cstdint>

namespace vh::game {

inline int32_t TakeId(int32_t& next) {
  const int32_t id = next;
  next = static_cast<int32_t>(static_cast<uint32_t>(next) + 1u);
  return id;
}

}  // namespace vh::game
