// The select menu's model: what a decision or cancel on each kind of menu
// asks the scene for, with the sound it makes.
#include "app/menus/SelectMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vh::app {
namespace {

using base::PlayMode;
using base::SoundId;

TEST(SelectMenu, EachPressAsksForItsRequestWithItsSound) {
  struct Case {
    const char* what;
    PlayMode mode;
    int unlocked;  // worlds and hell stages
    int row;
    bool decide, cancel;
    SelectRequest request;
    int entry;
    // The frame's sound; a list decision's own sound waits for its stage to
    // load, and the scene plays it.
    std::optional<SoundId> sound;
  };
  const Case cases[] = {
      {"a world", PlayMode::kNormal, 25, 3, true, false, SelectRequest::kStart, 4, std::nullopt},
      {"a hell stage", PlayMode::kHell, 5, 0, true, false, SelectRequest::kStart, 1, std::nullopt},
      {"an empty list", PlayMode::kHell, 0, 0, true, false, SelectRequest::kNone, 0, SoundId::kError},
      {"the list cancelled", PlayMode::kNormal, 25, 3, false, true, SelectRequest::kCancel, 0, SoundId::kCancel},
      {"play a user file", PlayMode::kEditMenu, 25, 0, true, false, SelectRequest::kPlayUserFile, 0, SoundId::kDecide},
      {"the editor", PlayMode::kEditMenu, 25, 1, true, false, SelectRequest::kEdit, 0, SoundId::kDecide},
      {"back", PlayMode::kEditMenu, 25, 2, true, false, SelectRequest::kBack, 0, SoundId::kDecide},
      {"the edit menu cancelled", PlayMode::kEditMenu, 25, 1, false, true, SelectRequest::kCancel, 0, SoundId::kCancel},
  };
  for (const Case& c : cases) {
    stage::RecordTable record = stage::EmptyRecordTable();
    record.worldProgress = record.hellProgress = c.unlocked;
    SelectMenu menu(c.mode, record, MenuMemory{});
    input::MenuCursor cursor;
    cursor.row = c.row;
    const SelectStep step = menu.Step(input::InputState{}, c.decide, c.cancel, cursor);
    EXPECT_EQ(step.request, c.request) << c.what;
    EXPECT_EQ(step.entry, c.entry) << c.what;
    EXPECT_EQ(step.sounds, c.sound ? std::vector<SoundId>{*c.sound} : std::vector<SoundId>{}) << c.what;
  }
}

TEST(SelectMenu, TheListGoesOnFromTheScrollItKeptAndTheEditMenuHasNone) {
  stage::RecordTable record = stage::EmptyRecordTable();
  record.worldProgress = 25;
  const MenuMemory memory{1, 12, 9};
  EXPECT_EQ(SelectMenu(PlayMode::kNormal, record, memory).Scroll(), 9);
  EXPECT_EQ(SelectMenu(PlayMode::kEditMenu, record, memory).Scroll(), 0);
}

}  // namespace
}  // namespace vh::app
