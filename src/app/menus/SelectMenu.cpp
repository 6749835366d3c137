/*
 * Steps the select menu one frame. The cursor moves either over the unlocked list, with scrolling,
 * or over the three edit-menu rows. Then a cancel, a decision or nothing sets the request. Cancel
 * wins over a decision in the same frame. Sounds are gathered in the step, with the cursor sound
 * first, for the scene to play.
 */
#include "app/menus/SelectMenu.h"

#include <algorithm>

namespace vh::app {

namespace {

enum EditMenuRow : int { kPlayUserFile = 0, kEdit = 1, kBack = 2 };

}  // namespace

// The edit menu always starts unscrolled, while the list modes resume at the remembered scroll.
SelectMenu::SelectMenu(base::PlayMode mode, const stage::RecordTable& record, const MenuMemory& memory)
    : mode_(mode), record_(record), scroll_(mode == base::PlayMode::kEditMenu ? 0 : memory.listScroll) {}

int SelectMenu::ListLength() const {
  // The record's progress is clamped to 0..kMaxWorlds, so a progress of -1 lists nothing and one
  // above kMaxWorlds lists kMaxWorlds.
  return std::clamp(Worlds() ? record_.worldProgress : record_.hellProgress, 0, stage::kMaxWorlds);
}

SelectStep SelectMenu::Step(const input::InputState& input, bool decidePressed, bool cancelPressed,
                            input::MenuCursor& cursor) {
  SelectStep step;
  if (ListMode()) {
    input::MoveListCursor(input, cursor, cursor.row, scroll_, kRowStep, kFirstRowY, kCursorX, kVisibleRows,
                          ListLength(), true);
  } else {
    input::MoveMenuCursor(input, cursor, 0, kRowStep, kCursorX, kFirstRowY, 0, kEditMenuRows - 1);
  }
  input::PlayCursorSound(input, input::kCursorSoundHorizontal | input::kCursorSoundVertical, base::SoundId::kCursor,
                         [&step](base::SoundId id) { step.sounds.push_back(id); });
  if (cancelPressed) {
    step.sounds.push_back(base::SoundId::kCancel);
    step.request = SelectRequest::kCancel;
  } else if (decidePressed && !ListMode()) {
    step.request = EditMenuRequest(cursor.row, step);
  } else if (decidePressed && ListLength() > 0) {
    step.request = SelectRequest::kStart;
    // Rows count from 0 and entries from 1, so row 0 starts world or hell stage 1.
    step.entry = cursor.row + 1;
  } else if (decidePressed) {
    // A decision on an empty list only plays the error sound.
    step.sounds.push_back(base::SoundId::kError);
  }
  return step;
}

SelectRequest SelectMenu::EditMenuRequest(int row, SelectStep& step) const {
  step.sounds.push_back(base::SoundId::kDecide);
  switch (row) {
    case kPlayUserFile: return SelectRequest::kPlayUserFile;
    case kEdit: return SelectRequest::kEdit;
    case kBack: return SelectRequest::kBack;
    default: return SelectRequest::kNone;
  }
}

}  // namespace vh::app
