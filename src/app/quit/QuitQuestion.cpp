/*
 * Advances the quit question by one frame of input. Held bits are turned into newly pressed edges,
 * and the result is quit, stay or still undecided.
 */
#include "app/quit/QuitQuestion.h"

namespace vh::app {

namespace {

bool Inside(const draw::Rect& r, int32_t x, int32_t y) {
  // The right and bottom edges are exclusive: kYes {224, 232, 64, 16} covers x 224 to 287, so x
  // 288 misses.
  return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

}  // namespace

QuitQuestion::QuitQuestion(const input::FrameInput& now)
    : heldDirections_(now.state.directions), heldButtons_(now.state.buttons), heldKeys_(now.directKeys) {}

QuitAnswer QuitQuestion::Step(const input::FrameInput& input) {
  // Keeps only the bits that are down now but were not down before, then stores now as held. For
  // example, held 0b0110 and now 0b0011 give 0b0001.
  const auto pressed = [](uint16_t now, uint16_t& held) {
    const auto edges = static_cast<uint16_t>(now & ~held);
    held = now;
    return edges;
  };
  const uint16_t directions = pressed(input.state.directions, heldDirections_);
  const uint16_t buttons = pressed(input.state.buttons, heldButtons_);
  const uint16_t keys = pressed(input.directKeys, heldKeys_);
  if ((directions & input::kLeft) != 0 || (keys & input::kKeyLeft) != 0) onYes_ = true;
  // Right is checked after left, so pressing both in one frame leaves the cursor on No.
  if ((directions & input::kRight) != 0 || (keys & input::kKeyRight) != 0) onYes_ = false;
  // A click outside both buttons falls through to the keys.
  if (input.mouse.leftPressed) {
    if (Inside(kYes, input.mouse.x, input.mouse.y)) return QuitAnswer::kQuit;
    if (Inside(kNo, input.mouse.x, input.mouse.y)) return QuitAnswer::kStay;
  }
  if ((buttons & input::kButtonDecide) != 0 || (keys & input::kKeyReturn) != 0)
    return onYes_ ? QuitAnswer::kQuit : QuitAnswer::kStay;
  // Cancel is checked after decide, so when both come in one frame the chosen button answers.
  if ((buttons & input::kButtonCancel) != 0) return QuitAnswer::kStay;
  return QuitAnswer::kUndecided;
}

}  // namespace vh::app
