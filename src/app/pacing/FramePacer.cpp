/*
 * Paces frames against a target rate in two ways and counts frames per second, all from one 32-bit
 * millisecond clock.
 */
#include "app/pacing/FramePacer.h"

namespace vh::app {

bool FramePacer::FrameDue(int rate) {
  // The first call anchors the deadline at now, so that call is always due.
  if (!nextDue_) nextDue_ = now_();
  const uint32_t now = now_();
  if (rate == 0) return true;
  // Signed difference: the 32-bit clock wraps after 49.7 days.
  if (static_cast<int32_t>(now - *nextDue_) < 0) return false;
  // The next deadline counts from now, not from the old deadline, so late frames are not made up.
  // At 60 the step is 1000 / 60 = 16 ms.
  nextDue_ = now + static_cast<uint32_t>(1000 / rate);
  return true;
}

bool FramePacer::FrameDueD3D(int rate) {
  if (rate <= 0) return true;
  if (!baseTime_) baseTime_ = now_();
  const uint32_t now = now_();
  // Time since the anchor, wrap-safe in unsigned arithmetic.
  const uint32_t elapsed = now - *baseTime_;
  // Frame n of a one-second cycle is due n * 1000 / rate ms after the anchor, so at 60, frame 3
  // waits until 50 ms.
  if ((1000.0 / rate) * frameIndex_ > elapsed) return false;
  frameIndex_ += 1;
  // After rate frames the anchor moves to now, which discards rounding drift each cycle.
  if (frameIndex_ >= static_cast<uint32_t>(rate)) {
    frameIndex_ = 0;
    baseTime_ = now;
  }
  return true;
}

int FramePacer::CountFPS(int update) {
  if (!windowStart_) windowStart_ = now_();
  if (update == 0) return lastFps_;
  const uint32_t now = now_();
  // The frame that closes a one-second window is not itself counted.
  if (now - *windowStart_ >= 1000) {
    lastFps_ = framesInWindow_;
    windowStart_ = now;
    framesInWindow_ = 0;
    return lastFps_;
  }
  framesInWindow_ += 1;
  return lastFps_;
}

}  // namespace vh::app
