// The select menu's model: the list of unlocked worlds or hell stages with
// its scroll, or the edit menu (play a user file, open the editor, back),
// and one frame of it stepped from the input: the cursor moves and a
// decision or cancel says what the scene is to do. Pure: the select scene
// plays the sounds, draws the menu and carries out the request.
#pragma once

#include <vector>

#include "app/menus/MenuMemory.h"
#include "base/PlayMode.h"
#include "base/SoundId.h"
#include "input/InputState.h"
#include "input/MenuCursor.h"
#include "stage/RecordTable.h"

namespace vh::app {

enum class SelectRequest {
  kNone,
  kStart,         // start `entry` of the list (it may not load)
  kPlayUserFile,  // the edit menu's play entry: choose a file
  kEdit,          // the edit menu's editor entry
  kBack,          // the edit menu's back entry
  kCancel,        // cancelled: back to the title
};

struct SelectStep {
  std::vector<base::SoundId> sounds;  // in play order
  SelectRequest request = SelectRequest::kNone;
  int entry = 0;  // kStart: the world or hell stage, from 1
};

class SelectMenu {
 public:
  static constexpr int kVisibleRows = 10;
  static constexpr int kRowStep = 32;
  static constexpr int kFirstRowY = 128;
  static constexpr int kCursorX = 32;
  static constexpr int kEditMenuRows = 3;

  // The list starts at the scroll `memory` kept; the edit menu has none.
  SelectMenu(base::PlayMode mode, const stage::RecordTable& record, const MenuMemory& memory);

  // One frame of the menu on the cursor; the presses as the menu screens
  // count them.
  SelectStep Step(const input::InputState& input, bool decidePressed, bool cancelPressed,
                  input::MenuCursor& cursor);

  // The worlds or hell stages are listed; otherwise the edit menu is shown.
  bool ListMode() const { return mode_ == base::PlayMode::kNormal || mode_ == base::PlayMode::kHell; }
  bool Worlds() const { return mode_ == base::PlayMode::kNormal; }
  bool EditMenu() const { return mode_ == base::PlayMode::kEditMenu; }
  int ListLength() const;  // the unlocked worlds or hell stages
  int Scroll() const { return scroll_; }
  const stage::RecordTable& Record() const { return record_; }

 private:
  SelectRequest EditMenuRequest(int row, SelectStep& step) const;

  base::PlayMode mode_;
  const stage::RecordTable& record_;
  int scroll_ = 0;
};

}  // namespace vh::app
