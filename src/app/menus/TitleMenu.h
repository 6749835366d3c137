// The title menu's model: the entries the construction file enables (normal
// worlds, hell stages, edit menu), then replay and quit, and one frame of
// the menu stepped from the input: the cursor moves and a decision names the
// entry chosen. Pure: the title scene plays the sounds, draws the menu and
// carries out the choice.
#pragma once

#include <optional>
#include <vector>

#include "base/PlayMode.h"
#include "base/SoundId.h"
#include "input/InputState.h"
#include "input/MenuCursor.h"
#include "stage/ConstructionConfig.h"

namespace vh::app {

struct TitleStep {
  std::vector<base::SoundId> sounds;    // in play order
  std::optional<base::PlayMode> chosen;  // the entry decided in this frame
};

class TitleMenu {
 public:
  static constexpr int kCursorX = 208;
  static constexpr int kFirstRowY = 320;
  static constexpr int kRowStep = 32;

  explicit TitleMenu(const stage::ConstructionConfig& construction);

  // The row of the entry of `mode`; a mode without an entry gives its number.
  int RowOf(base::PlayMode mode) const;
  // One frame of the menu on the cursor; `decidePressed` as the menu screens
  // count a decision.
  TitleStep Step(const input::InputState& input, bool decidePressed, input::MenuCursor& cursor) const;

  // The play modes of the entries, top to bottom.
  const std::vector<base::PlayMode>& Entries() const { return entries_; }
  // The entries of the construction file, before replay and quit.
  int EnabledCount() const { return enabledCount_; }

 private:
  std::vector<base::PlayMode> entries_;
  int enabledCount_ = 0;
};

}  // namespace vh::app
