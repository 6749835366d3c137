// The pause menu: two items (leave the run, go on), with a retry between
// them in a run from the edit menu; the cursor over them and what a frame's
// input chooses.
#pragma once

#include <cstdint>

#include "game/FlowFrame.h"
#include "game/PlayProgress.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"

namespace vh::game {

enum class PauseChoice {
  kNone,
  kLeave,   // to the title, or to the editor in a test play
  kRetry,   // the stage again, with the lives and score it started with
  kResume,  // the last item decided
  kCancel,  // the cancel button
};

class PauseMenu {
 public:
  explicit PauseMenu(const RunMode& mode);

  // The menu opens with the cursor on its last item.
  void Open();
  // Moves the cursor by `input`'s keys, with their sounds, and describes the
  // menu in `out`'s overlay; what was chosen, if anything.
  PauseChoice Step(input::InputState& input, FlowFrame& out);

  bool HasRetry() const { return items_ == kItemsWithRetry; }

 private:
  static constexpr int32_t kItemsWithRetry = 3;
  static constexpr int32_t kItemsWithoutRetry = 2;

  input::CursorPosition Origin() const;

  int32_t items_;
  bool testPlay_;
  input::MenuCursor cursor_;
};

}  // namespace vh::game
