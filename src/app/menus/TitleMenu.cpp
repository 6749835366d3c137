/*
 * Builds the title entries once from the construction flags. They come in a fixed order (normal,
 * hell, edit menu), and only those whose flag is non-zero are kept. Replay and quit are always
 * appended. With all three flags off, replay and quit become rows 0 and 1.
 */
#include "app/menus/TitleMenu.h"

#include <algorithm>
#include <utility>

namespace vh::app {

using base::PlayMode;

TitleMenu::TitleMenu(const stage::ConstructionConfig& c) {
  for (const auto& [mode, enabled] : {std::pair{PlayMode::kNormal, c.normalWorldsEntry},
                                     std::pair{PlayMode::kHell, c.hellStagesEntry},
                                     std::pair{PlayMode::kEditMenu, c.userStagesEntry}}) {
    if (enabled != 0) entries_.push_back(mode);
  }
  enabledCount_ = static_cast<int>(entries_.size());
  entries_.push_back(PlayMode::kReplay);
  entries_.push_back(PlayMode::kQuit);
}

int TitleMenu::RowOf(PlayMode mode) const {
  const auto found = std::find(entries_.begin(), entries_.end(), mode);
  // A mode without an entry falls back to its enum number, which may be another entry's row.
  return found != entries_.end() ? static_cast<int>(found - entries_.begin()) : static_cast<int>(mode);
}

TitleStep TitleMenu::Step(const input::InputState& input, bool decidePressed, input::MenuCursor& cursor) const {
  TitleStep step;
  const int rows = static_cast<int>(entries_.size());
  input::MoveMenuCursor(input, cursor, 0, kRowStep, kCursorX, kFirstRowY, 0, rows - 1);
  input::PlayCursorSound(input, input::kCursorSoundVertical, base::SoundId::kCursor,
                         [&step](base::SoundId id) { step.sounds.push_back(id); });
  if (!decidePressed) return step;
  step.sounds.push_back(base::SoundId::kDecide);
  // The row is clamped before indexing, so a cursor out of range picks the nearest end entry.
  step.chosen = entries_[static_cast<size_t>(std::clamp(cursor.row, 0, rows - 1))];
  return step;
}

}  // namespace vh::app
