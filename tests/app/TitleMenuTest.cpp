// The title menu's model: which entries the construction file shows, where
// the cursor starts for the mode last played, and what a frame's input does.
#include "app/menus/TitleMenu.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/InputFilters.h"

namespace vh::app {
namespace {

using base::PlayMode;
using base::SoundId;

// For each mix of the three construction flags, the menu lists normal, hell and edit in that
// order, then replay and quit last.
TEST(TitleMenu, TheEnabledEntriesComeBeforeReplayAndQuit) {
  struct Case {
    int worlds, hell, user;
    std::vector<PlayMode> entries;
    // Where the edit entry is present, this is its index, as in the first and third cases.
    int editMenuRow;  // where the cursor starts after the edit menu
  };
  const Case cases[] = {
      {1, 1, 1, {PlayMode::kNormal, PlayMode::kHell, PlayMode::kEditMenu, PlayMode::kReplay, PlayMode::kQuit}, 2},
      {0, 1, 0, {PlayMode::kHell, PlayMode::kReplay, PlayMode::kQuit}, 2},
      {1, 0, 1, {PlayMode::kNormal, PlayMode::kEditMenu, PlayMode::kReplay, PlayMode::kQuit}, 1},
      {0, 0, 0, {PlayMode::kReplay, PlayMode::kQuit}, 2},
  };
  for (const Case& c : cases) {
    stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
    construction.normalWorldsEntry = c.worlds;
    construction.hellStagesEntry = c.hell;
    construction.userStagesEntry = c.user;
    const TitleMenu menu(construction);
    EXPECT_EQ(menu.Entries(), c.entries) << c.worlds << c.hell << c.user;
    // The two fixed entries, replay and quit, are not counted as enabled.
    EXPECT_EQ(menu.EnabledCount(), static_cast<int>(c.entries.size()) - 2);
    EXPECT_EQ(menu.RowOf(PlayMode::kEditMenu), c.editMenuRow) << c.worlds << c.hell << c.user;
  }
}

TEST(TitleMenu, TheCursorWrapsWithItsSoundAndDecidingNamesTheEntryUnderIt) {
  stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
  // The chained assignment clears the normal and user entries, leaving hell, replay and quit, so
  // row 2 is quit.
  construction.normalWorldsEntry = construction.userStagesEntry = 0;
  const TitleMenu menu(construction);
  input::MenuCursor cursor;
  input::InputState up;
  up.directions = input::kUp;

  TitleStep step = menu.Step(up, false, cursor);
  EXPECT_EQ(cursor.row, 2) << "up from the first row wraps to quit";
  // The cursor's y follows its row: the first row's y plus two row steps.
  EXPECT_EQ(cursor.y, TitleMenu::kFirstRowY + 2 * TitleMenu::kRowStep);
  EXPECT_EQ(step.sounds, std::vector<SoundId>{SoundId::kCursor});
  EXPECT_FALSE(step.chosen);

  // With no direction pressed, the cursor stays on quit, and deciding names that entry with the
  // decide sound.
  step = menu.Step(input::InputState{}, true, cursor);
  EXPECT_EQ(step.sounds, std::vector<SoundId>{SoundId::kDecide});
  EXPECT_EQ(step.chosen, PlayMode::kQuit);
}

}  // namespace
}  // namespace vh::app
