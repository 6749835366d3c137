// The question Escape asks before it ends a run or unsaved editing: a small
// box with Yes and No over the picture, which stands still meanwhile. Escape
// again or Yes quits; No or the cancel button goes back to where the player
// was. Pure: the frame step feeds it the frame's input and draws it.
#pragma once

#include <cstdint>

#include "draw/Geometry.h"
#include "input/FrameInput.h"

namespace vh::app {

enum class QuitAnswer { kUndecided, kQuit, kStay };

class QuitQuestion {
 public:
  // The box and its buttons (the cursor's place and the word) in picture
  // coordinates, on the 16-pixel grid of the menu font.
  static constexpr draw::Rect kBox{176, 200, 288, 64};
  static constexpr draw::Rect kYes{224, 232, 64, 16};
  static constexpr draw::Rect kNo{336, 232, 64, 16};

  // `now` is the input of the frame it opens in: what is held then counts
  // as pressed only once it was let go, so the key that was down when the
  // box opened does not answer it.
  explicit QuitQuestion(const input::FrameInput& now);

  // One frame: left and right choose a button, decide or Return answers the
  // chosen one, cancel answers No, and a click answers the button clicked.
  QuitAnswer Step(const input::FrameInput& input);

  // The cursor starts on No, so that a stray decide keeps the run.
  bool OnYes() const { return onYes_; }

 private:
  bool onYes_ = false;
  uint16_t heldDirections_;
  uint16_t heldButtons_;
  uint16_t heldKeys_;
};

}  // namespace vh::app
