// Keys held down that act again and again, as a keyboard repeats them: once
// when pressed, then after a pause every few frames.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vh::scene {

class KeyRepeat {
 public:
  static constexpr int kDelayFrames = 24;
  static constexpr int kStepFrames = 3;

  // `keys` are the DirectKey bits that repeat.
  explicit KeyRepeat(uint16_t keys) : keys_(keys) {}

  // One frame with `held` keys down: the repeating keys that act in it.
  uint16_t Step(uint16_t held) {
    uint16_t acting = 0;
    for (int bit = 0; bit < 16; ++bit) {
      const auto key = static_cast<uint16_t>(1u << bit);
      int& frames = held_[static_cast<std::size_t>(bit)];
      if ((keys_ & key) == 0 || (held & key) == 0) {
        frames = 0;
        continue;
      }
      const int since = frames++;
      if (since == 0 || (since >= kDelayFrames && (since - kDelayFrames) % kStepFrames == 0)) acting |= key;
    }
    return acting;
  }

 private:
  uint16_t keys_;
  std::array<int, 16> held_{};
};

}  // namespace vh::scene
