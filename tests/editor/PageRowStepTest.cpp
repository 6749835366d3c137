/*
 * Checks StepPageRow, which steps the value on one row of a property page and reports an outcome
 * and a sound. Each table case prepares palette entry 2 and opens it on a layer and action page.
 * It steps one row and reads one field back. Stepping a row also resets fields that depend on it
 * to their defaults, and leaves that row selected. The other tests cover the flight range under
 * moveType 3, enemy timing across a key change, sounds and refusals, and a cell page editing the
 * map cell instead of the palette.
 */
#include "editor/PageRowStep.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/PageFixture.h"
#include "stage/ParamDesc.h"

namespace vh::editor {
namespace {

// The enemy of entry 2 as the edge cases start it.
stage::CharDef& Enemy(PageFixture& f) { return f.Entry(2).chara; }

// setUp prepares entry 2 before the page opens. steps holds the amount for each successive call on
// row. read picks the field compared with expected.
struct ValueCase {
  const char* what;
  Layer layer;
  int actionPage;
  std::function<void(stage::CellRecord&)> setUp;
  int row;
  std::initializer_list<int> steps;
  std::function<int(const stage::CellRecord&)> read;
  int expected;
};

TEST(PageRowStep, RowsStepAndResetTheParametersDependingOnThem) {
  // Rows are parameter indices. On the character page 8 is hp, 12 moveType and 14 speed; on the
  // item page 11 is giantScale and 19 scrollX. hp wraps modulo 256, so 250 + 10 gives 260 - 256 =
  // 4. For scrollX -1 and giantScale 10, one plus step lands on the keep value and a second leaves
  // it.
  const ValueCase cases[] = {
      {"moveType 2 -> 3 sets moveRange to its default 3", Layer::kCharacter, 0,
       [](stage::CellRecord& e) { e.chara.moveType = 2; e.chara.moveRange = 7; },
       12, {1}, [](const stage::CellRecord& e) { return int{e.chara.moveRange}; }, 3},
      {"moveType 2 -> 3 sets flight to its default 0", Layer::kCharacter, 0,
       [](stage::CellRecord& e) { e.chara.moveType = 2; e.chara.flight = 3; },
       12, {1}, [](const stage::CellRecord& e) { return int{e.chara.flight}; }, 0},
      {"hp 250, right-click plus", Layer::kCharacter, 0,
       [](stage::CellRecord& e) { e.chara.hp = 250; },
       8, {10}, [](const stage::CellRecord& e) { return int{e.chara.hp}; }, 4},
      {"blockAction 0 -> 1 gives the jump power default", Layer::kBlock, 0,
       [](stage::CellRecord& e) { e.block.blockAction = 0; e.block.blockActionValue = 0; },
       6, {1}, [](const stage::CellRecord& e) { return int{e.block.blockActionValue}; }, 7},
      {"item scrollX -1 plus", Layer::kItem, 0,
       [](stage::CellRecord& e) { e.item.scrollX = -1; },
       19, {1}, [](const stage::CellRecord& e) { return int{e.item.scrollX}; }, stage::kKeepsPlayerValue},
      {"item scrollX -1 plus, plus", Layer::kItem, 0,
       [](stage::CellRecord& e) { e.item.scrollX = -1; },
       19, {1, 1}, [](const stage::CellRecord& e) { return int{e.item.scrollX}; }, 0},
      {"item giantScale 10 plus", Layer::kItem, 0,
       [](stage::CellRecord& e) { e.item.giantScale = 10; },
       11, {1}, [](const stage::CellRecord& e) { return int{e.item.giantScale}; }, stage::kKeepsPlayerValue},
      {"item giantScale 10 plus, plus", Layer::kItem, 0,
       [](stage::CellRecord& e) { e.item.giantScale = 10; },
       11, {1, 1}, [](const stage::CellRecord& e) { return int{e.item.giantScale}; }, 1},
      {"actionType none -> shot gives the shot speed default", Layer::kItem, 3,
       [](stage::CellRecord& e) { e.item.actions[2] = {}; },
       23, {1}, [](const stage::CellRecord& e) { return int{e.item.actions[2].speed}; }, 8},
      {"formation 1 -> 2 gives the angle default", Layer::kCharacter, 1,
       [](stage::CellRecord& e) {
         // With action type 1, stepping formation from 1 to 2 replaces formationValue 5 with the
         // default of 30.
         e.chara.actions[0].actionType = 1;
         e.chara.actions[0].formation = 1;
         e.chara.actions[0].formationValue = 5;
       },
       17, {1}, [](const stage::CellRecord& e) { return int{e.chara.actions[0].formationValue}; }, 30},
      {"item useKey resets the timing", Layer::kItem, 1,
       [](stage::CellRecord& e) {
         // For an item action, changing useKey from -1 clears timing 50 to 0. The enemy test below
         // keeps it instead.
         e.item.actions[0].actionType = 1;
         e.item.actions[0].useKey = -1;
         e.item.actions[0].timing = 50;
       },
       24, {1}, [](const stage::CellRecord& e) { return int{e.item.actions[0].timing}; }, 0},
      {"a row that does not apply stays", Layer::kCharacter, 0,
       [](stage::CellRecord& e) { e.chara.moveType = 0; e.chara.speed = 0; },
       14, {1, 10}, [](const stage::CellRecord& e) { return int{e.chara.speed}; }, 0},
  };
  for (const ValueCase& c : cases) {
    PageFixture f;
    c.setUp(f.Entry(2));
    PropertyPage page = f.EntryPage(2, c.layer, c.actionPage);
    for (int step : c.steps) EXPECT_EQ(StepPageRow(page, f.Target(), c.row, step).outcome, RowOutcome::kDone) << c.what;
    EXPECT_EQ(c.read(f.Entry(2)), c.expected) << c.what;
    EXPECT_EQ(page.SelectedRow(), c.row) << c.what;
  }
}

TEST(PageRowStep, MoveTypeThreeShowsFlightZeroToFour) {
  PageFixture f;
  Enemy(f).moveType = 0;
  PropertyPage page = f.EntryPage(2, Layer::kCharacter);
  // Three plus steps take moveType from 0 to 3. Row 13, flight, is then described as 0 to 4, with
  // its dependent defaults in place.
  for (int i = 0; i < 3; ++i) StepPageRow(page, f.Target(), 12, 1);
  ASSERT_EQ(Enemy(f).moveType, 3);
  const stage::ParamDesc flight = stage::DescribeCharParam(Enemy(f), 13);
  EXPECT_EQ(flight.min, 0);
  EXPECT_EQ(flight.max, 4);
  EXPECT_EQ(Enemy(f).flight, 0);
  EXPECT_EQ(Enemy(f).moveRange, 3);
}

TEST(PageRowStep, TheEnemyTimingDoesNotDependOnTheKey) {
  PageFixture f;
  stage::ActionDef& action = Enemy(f).actions[0];
  action.actionType = 1;
  action.useKey = -1;
  action.timing = 50;
  PropertyPage page = f.EntryPage(2, Layer::kCharacter, 1);
  // Row 24 on action page 1 is the key row, as in the item case; for an enemy the timing of 50
  // survives.
  EXPECT_EQ(StepPageRow(page, f.Target(), 24, 1).outcome, RowOutcome::kDone);
  EXPECT_EQ(action.timing, 50);
}

TEST(PageRowStep, SoundsTheMessageRowAndRefusals) {
  PageFixture f;
  f.Entry(4).item.effectSound = 0;
  PropertyPage item = f.EntryPage(4, Layer::kItem);
  // Stepping effectSound from 0 to 1 on row 22 previews a sound, while row 5 answers with the
  // decide sound.
  const RowStep effect = StepPageRow(item, f.Target(), 22, 1);
  EXPECT_EQ(base::SoundIndex(effect.sound), 4) << "effect sound 1 previews sound effect 4";
  EXPECT_EQ(StepPageRow(item, f.Target(), 5, 1).sound, base::SoundId::kDecide);

  const stage::CellRecord before = f.Entry(4);
  // The message row only asks for the message dialog; comparing the whole entry shows nothing
  // changed.
  const RowStep message = StepPageRow(item, f.Target(), stage::kMessageParam, 1);
  EXPECT_EQ(message.outcome, RowOutcome::kOpenMessage);
  EXPECT_EQ(f.Entry(4), before);

  PropertyPage block = f.EntryPage(4, Layer::kBlock);
  PropertyPage closed;
  PropertyPage page0 = f.EntryPage(4, Layer::kCharacter);
  const struct {
    const char* what;
    PropertyPage& page;
    int row;
  } refused[] = {{"block row 8", block, 8}, {"closed page", closed, 0}, {"row 23 on page 0", page0, 23},
                 {"negative row", page0, -1}};
  for (const auto& r : refused) {
    const RowStep step = StepPageRow(r.page, f.Target(), r.row, 1);
    EXPECT_EQ(step.outcome, RowOutcome::kRefused) << r.what;
    EXPECT_EQ(step.sound, base::SoundId::kError) << r.what;
  }
}

TEST(PageRowStep, ACellPageStepsTheCellsOwnObject) {
  PageFixture f;
  const int cell = f.map.Shape().IndexOf(5, 5);
  // The cell holds its own copy of entry 2's character, so stepping hp on the cell page leaves the
  // palette entry alone.
  f.map.Characters().Set(cell, Enemy(f));
  PropertyPage page;
  ASSERT_TRUE(page.OpenCell(f.map, cell, Layer::kCharacter));
  const int hp = f.map.Characters().At(cell).hp;
  StepPageRow(page, f.Target(), 8, 1);
  EXPECT_EQ(f.map.Characters().At(cell).hp, hp + 1);
  EXPECT_EQ(Enemy(f).hp, hp) << "the palette entry is untouched";
}

}  // namespace
}  // namespace vh::editor
