// The mouse as one frame sees it: position, button states and their edges.
#pragma once

#include <cstdint>

namespace vh::input {

inline constexpr int kMouseDown = 1;
inline constexpr int kMousePressed = 2;
inline constexpr int kMouseReleased = 4;

struct MouseState {
  int32_t x = 0;  // picture coordinates
  int32_t y = 0;
  bool left = false;
  bool right = false;
  bool leftPressed = false;  // down now, up at the previous call
  bool rightPressed = false;
  bool leftReleased = false;  // up now, down at the previous call
  bool rightReleased = false;
  bool previousLeft = false;  // down states of the previous call
  bool previousRight = false;
  int32_t wheel = 0;  // notches turned this frame: positive up, negative down
};

}  // namespace vh::input
