// Remembers recent cosines by the exact bits of their angle. The oscillators
// of many characters that started together step through the same angles, and
// a remembered value is the one std::cos gave for the same argument, so the
// results are bit for bit those of calling it every time.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vh::objects {

class CosineMemo {
 public:
  double Cos(double theta) {
    const uint64_t bits = std::bit_cast<uint64_t>(theta);
    Entry& e = entries_[static_cast<std::size_t>((bits * kMix) >> (64 - kIndexBits))];
    if (e.bits != bits) e = {bits, std::cos(theta)};
    return e.value;
  }

 private:
  static constexpr int kIndexBits = 8;
  static constexpr uint64_t kMix = 0x9E3779B97F4A7C15ULL;
  // An empty entry holds the angle +0, whose cosine is exactly 1.
  struct Entry {
    uint64_t bits = 0;
    double value = 1.0;
  };
  std::array<Entry, std::size_t{1} << kIndexBits> entries_{};
};

}  // namespace vh::objects
