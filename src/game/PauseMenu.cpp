/*
 * Runs a pause menu of two or three rows. The constructor fixes the row count (three only for the
 * edit-menu play mode) and whether this is a test play, and Origin derives the first row's
 * position from those two facts. Open puts the cursor on the last row; Step then moves the cursor
 * each frame, fills the overlay, and maps decide or cancel to a PauseChoice.
 */
#include "game/PauseMenu.h"

#include "input/InputFilters.h"

namespace vh::game {

namespace {

// Rows are 16 pixels apart. For example, with three items Open puts the cursor on row 2, at y =
// 216 + 2 * 16 = 248.
constexpr int32_t kRowStep = 16;
// The cursor's first row: the menu window is wider in a test play and
// taller with three items.
constexpr int32_t kLeft = 240;
constexpr int32_t kTestPlayLeft = 224;
constexpr int32_t kTop = 224;
constexpr int32_t kThreeItemTop = 216;

}  // namespace

PauseMenu::PauseMenu(const RunMode& mode)
    : items_(mode.playMode == base::PlayMode::kEditMenu ? kItemsWithRetry : kItemsWithoutRetry),
      testPlay_(mode.testPlay) {}

input::CursorPosition PauseMenu::Origin() const {
  input::CursorPosition origin;
  origin.x = testPlay_ ? kTestPlayLeft : kLeft;
  origin.y = items_ == kItemsWithRetry ? kThreeItemTop : kTop;
  return origin;
}

void PauseMenu::Open() {
  const input::CursorPosition origin = Origin();
  cursor_.column = 0;
  cursor_.row = items_ - 1;
  cursor_.x = origin.x;
  cursor_.y = origin.y + kRowStep * cursor_.row;
}

PauseChoice PauseMenu::Step(input::InputState& input, FlowFrame& out) {
  const input::CursorPosition origin = Origin();
  input::FilterButtonEdges(input);
  input::RepeatDirections(input);
  // The cursor moves only between rows 0 and items_ - 1, and its column stays 0.
  input::MoveMenuCursor(input, cursor_, 0, kRowStep, origin.x, origin.y, 0, items_ - 1);
  input::PlayCursorSound(input, input::kCursorSoundVertical, base::SoundId::kCursor,
                         [&out](base::SoundId id) { out.sounds.push_back(id); });
  out.drawView = true;
  out.overlay.kind = OverlayKind::kPauseMenu;
  out.overlay.menuItems = items_;
  out.overlay.toEditor = testPlay_;
  out.overlay.cursorRow = cursor_.row;
  out.overlay.cursorX = cursor_.x;
  out.overlay.cursorY = cursor_.y;
  // Decide is checked before cancel, so a frame with both chooses by the cursor. Row 0 leaves, row
  // 1 retries only when there are three rows, and any other row resumes.
  if ((input.buttons & input::kButtonDecide) != 0) {
    out.sounds.push_back(base::SoundId::kDecide);
    if (cursor_.row == 0) return PauseChoice::kLeave;
    if (cursor_.row == 1 && items_ == kItemsWithRetry) return PauseChoice::kRetry;
    return PauseChoice::kResume;
  }
  if ((input.buttons & input::kButtonCancel) != 0) {
    out.sounds.push_back(base::SoundId::kCancel);
    return PauseChoice::kCancel;
  }
  return PauseChoice::kNone;
}

}  // namespace vh::game
