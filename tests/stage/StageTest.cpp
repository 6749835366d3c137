/*
 * Tests the in-memory stage model: default settings and the physics derived from them, how a new
 * or cleared map is laid out, and the search for the player start. It also covers width and height
 * changes and how they handle cells, scroll limits and a player left outside, the free-memory
 * check before growing, fallbacks for out-of-range indexes, undo snapshot copies, and the memory
 * used by the largest stage. The StageTest fixture rebuilds the default palette and a new stage
 * before each case. Its Mark and Marked helpers stamp a cell's position into block bytes, so that
 * after a resize a test can tell whether a cell's contents moved.
 */
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string_view>

#include "base/RangeFallbacks.h"
#include "stage/StageFile.h"

namespace vh::stage {
namespace {

// Passed as the free-memory figure when a test wants growth to go through.
constexpr uint64_t kPlentyOfMemory = std::numeric_limits<uint64_t>::max();

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildDefaultPalette(palette);
    NewStage(stage, palette);
  }

  int PlayerStarts() const {
    int count = 0;
    // Counts every character whose kind is player, so a test can show that a resize neither
    // duplicates nor drops the start.
    stage.map.Characters().ForEach([&](int, const CharDef& c) { count += c.kind == kCharPlayer ? 1 : 0; });
    return count;
  }

  // Marks a cell with a block whose bytes encode its position.
  void Mark(int x, int y) {
    // The graphic value 7 plus the x and y bytes make a pattern that a blank or shifted cell
    // cannot match.
    BlockDef& b = stage.map.Block(stage.map.Shape().IndexOf(x, y));
    b.graphic = 7;
    b.reserved[0] = static_cast<uint8_t>(x);
    b.reserved[1] = static_cast<uint8_t>(x >> 8);
    b.reserved[2] = static_cast<uint8_t>(y);
    b.reserved[3] = static_cast<uint8_t>(y >> 8);
  }
  bool Marked(int x, int y) const {
    const BlockDef& b = stage.map.Block(stage.map.Shape().IndexOf(x, y));
    return b.graphic == 7 && b.reserved[0] == static_cast<uint8_t>(x) &&
           b.reserved[1] == static_cast<uint8_t>(x >> 8) && b.reserved[2] == static_cast<uint8_t>(y) &&
           b.reserved[3] == static_cast<uint8_t>(y >> 8);
  }

  Palette palette;
  Stage stage;
};

TEST(StageSettings, NewStageDefaults) {
  const StageSettings s = NewStageSettings();
  EXPECT_EQ(s.backgroundIndex, 0);
  EXPECT_EQ(s.widthChips, 32);
  EXPECT_EQ(s.widthPixels, 1024);
  EXPECT_EQ(s.widthShift, 5);
  EXPECT_EQ(s.heightChips, 15);
  EXPECT_EQ(s.heightPixels, 480);
  EXPECT_EQ(s.timeLimit, 601);
  EXPECT_EQ(s.initialFlags, 0u);
  EXPECT_EQ(s.autoScrollX, 0);
  EXPECT_EQ(s.bgmPath[0], '\0');
  // Compared exactly because the default is stored as the literal 0.4.
  EXPECT_EQ(s.gravity, 0.4);
  EXPECT_EQ(s.frameRate, 60);
  EXPECT_EQ(s.hitTestLevel, 10);
  EXPECT_EQ(s.scrollMinX, -1);
  EXPECT_EQ(s.scrollMaxY, -1);
  // The default level 10 gives 10 sub-steps, so gravity per sub-step is 0.4 / 10² = 0.004.
  EXPECT_EQ(s.gravityPerSubStep, 0.4 / 100.0);
}

TEST(StageSettings, DerivedPhysicsByLevel) {
  struct Case {
    int level, subSteps;
    double speedCap, capPerSubStep;
  };
  const Case cases[] = {
      {1, 1, 6.0, 6.0},    {10, 10, 60.0, 6.0},  {11, 1, 60.0, 60.0},
      {15, 5, 60.0, 12.0}, {19, 9, 60.0, 60.0 / 9}, {20, 20, 120.0, 6.0},
  };
  for (const Case& c : cases) {
    StageSettings s = NewStageSettings();
    s.gravity = 0.5;
    UpdateDerivedPhysics(s, c.level);
    SCOPED_TRACE(c.level);
    EXPECT_EQ(s.hitTestLevel, c.level);
    EXPECT_EQ(s.subSteps, c.subSteps);
    EXPECT_EQ(s.subStepsAsDouble, c.subSteps);
    EXPECT_EQ(s.subStepsSquared, c.subSteps * c.subSteps);
    EXPECT_DOUBLE_EQ(s.speedCap, c.speedCap);
    EXPECT_DOUBLE_EQ(s.speedCapPerSubStep, c.capPerSubStep);
    EXPECT_EQ(s.subStepsTimes6, c.subSteps * 6);
    EXPECT_EQ(s.subStepsTimes30, c.subSteps * 30);
    // Gravity is divided by the square of the sub-step count. For example level 15 gives 0.5 / 25
    // = 0.02.
    EXPECT_DOUBLE_EQ(s.gravityPerSubStep, 0.5 / (c.subSteps * c.subSteps));
  }
}

TEST_F(StageTest, NewStageLaysFloorWallsAndPlayer) {
  const StageMap& map = stage.map;
  ASSERT_EQ(map.Shape().Width(), 32);
  ASSERT_EQ(map.Shape().Height(), 15);
  EXPECT_EQ(stage.undoMap.Shape().Width(), 32);
  EXPECT_EQ(stage.undoMap.Shape().Height(), 15);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 32; ++x) {
      // The walls are the bottom row and the two edge columns; every other cell is blank.
      const bool wall = y == 14 || x == 0 || x == 31;
      EXPECT_EQ(map.Block(map.Shape().IndexOf(x, y)) == palette.entries[1].block, wall) << x << "," << y;
      EXPECT_EQ(map.Block(map.Shape().IndexOf(x, y)).graphic, wall ? 1 : 0);
    }
  // The player stands on the floor at the left, just inside the wall column.
  EXPECT_EQ(FindPlayerStart(map), (ChipPosition{1, 13}));
  const CharDef& player = map.Characters().At(map.Shape().IndexOf(1, 13));
  EXPECT_EQ(player.kind, kCharPlayer);
  EXPECT_EQ(player.facing, 1);
  EXPECT_EQ(player.graphic, 1);
  EXPECT_EQ(player.hp, 10);
  EXPECT_EQ(PlayerStarts(), 1);
}

TEST_F(StageTest, ClearMapPutsOnlyThePlayerAtTheOrigin) {
  ClearMap(stage, palette);
  EXPECT_EQ(FindPlayerStart(stage.map), (ChipPosition{0, 0}));
  EXPECT_EQ(stage.map.Characters().At(0).facing, 1);
  EXPECT_EQ(PlayerStarts(), 1);
  // Every block, wall included, is reset to a default BlockDef.
  for (const BlockDef& b : stage.map.Blocks()) EXPECT_EQ(b, BlockDef{});
}

TEST_F(StageTest, FindPlayerStartTakesTheLastRowAndItsFirstCell) {
  StageMap& map = stage.map;
  CharDef player{};
  player.kind = kCharPlayer;
  player.graphic = 1;
  map.Characters().Set(map.Shape().IndexOf(9, 3), player);
  map.Characters().Set(map.Shape().IndexOf(5, 13), player);
  // Row 13 is the lowest row with a player. It holds players at x = 1 and x = 5, so the first
  // cell, x = 1, wins over x = 5 and over (9, 3).
  EXPECT_EQ(FindPlayerStart(map), (ChipPosition{1, 13}));
  map.Release();
  // After Release the map has no players at all, and the origin is returned.
  EXPECT_EQ(FindPlayerStart(map), (ChipPosition{0, 0}));
}

TEST_F(StageTest, WidthRoundTripKeepsCellsAndMovesAnOutsidePlayer) {
  ASSERT_TRUE(ResizeStageWidth(stage, palette, 512, kPlentyOfMemory).ok);
  ClearMap(stage, palette);
  StageMap& map = stage.map;
  // Removing the origin player leaves only the one at x = 300, which the shrink below must
  // relocate.
  map.Characters().Clear(0);
  CharDef player = palette.entries[1].chara;
  player.kind = kCharPlayer;
  player.facing = 1;
  map.Characters().Set(map.Shape().IndexOf(300, 7), player);
  map.Items().Set(map.Shape().IndexOf(31, 14), palette.entries[3].item, std::string_view("hi\0", 3));
  // This item lies beyond column 31, so shrinking to 32 must discard it for good.
  map.Items().Set(map.Shape().IndexOf(100, 2), palette.entries[4].item, std::string_view("gone\0", 5));
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 512; x += 17) Mark(x, y);
  stage.settings.scrollMaxX = 400;
  stage.settings.scrollMinX = -1;

  // Shrinking takes a memory figure of zero and still succeeds, since no growth happens.
  ASSERT_TRUE(ResizeStageWidth(stage, palette, 32, 0).ok);  // shrinking needs no memory check
  EXPECT_EQ(stage.settings.widthChips, 32);
  EXPECT_EQ(stage.settings.widthPixels, 1024);
  EXPECT_EQ(stage.settings.widthShift, 5);
  // A scroll maximum of 400 no longer fits a 32-chip width and is lowered to 12. The -1 minimum is
  // left as it is.
  EXPECT_EQ(stage.settings.scrollMaxX, 12);
  EXPECT_EQ(stage.settings.scrollMinX, -1);
  // The player at x = 300 falls outside the new width and is placed at the origin.
  EXPECT_EQ(FindPlayerStart(map), (ChipPosition{0, 0}));
  EXPECT_EQ(map.Characters().At(0).graphic, 1);
  EXPECT_EQ(map.Characters().At(0).kind, kCharPlayer);
  EXPECT_EQ(PlayerStarts(), 1);
  EXPECT_EQ(map.Items().Message(map.Shape().IndexOf(31, 14)), std::string_view("hi\0", 3));
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 32; x += 17) EXPECT_TRUE(Marked(x, y)) << x << "," << y;

  ASSERT_TRUE(ResizeStageWidth(stage, palette, 512, kPlentyOfMemory).ok);
  // The undo map is resized together with the map.
  EXPECT_EQ(stage.undoMap.Shape().Width(), 512);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 32; x += 17) EXPECT_TRUE(Marked(x, y));
    for (int x = 32; x < 512; ++x) EXPECT_EQ(map.Cell(map.Shape().IndexOf(x, y)), CellRecord{});
  }
  // Growing again does not bring back what the shrink cut off: the new columns are blank and the
  // item at (100, 2) is gone.
  EXPECT_FALSE(map.Items().Has(map.Shape().IndexOf(100, 2)));
  EXPECT_EQ(map.Items().Message(map.Shape().IndexOf(31, 14)), std::string_view("hi\0", 3));
}

TEST_F(StageTest, HeightChangesKeepTopRowsAndOnlyLowerLimits) {
  Mark(5, 3);
  stage.settings.scrollMinY = 0;
  stage.settings.scrollMaxY = -1;
  ASSERT_TRUE(ResizeStageHeight(stage, palette, 25, kPlentyOfMemory).ok);
  EXPECT_EQ(stage.settings.heightChips, 25);
  // The pixel height is the chip count times 32: 25 × 32 = 800.
  EXPECT_EQ(stage.settings.heightPixels, 800);
  EXPECT_EQ(stage.settings.scrollMinY, 0);
  // Growing keeps both vertical scroll limits, including the -1 maximum.
  EXPECT_EQ(stage.settings.scrollMaxY, -1);
  EXPECT_TRUE(Marked(5, 3));
  EXPECT_EQ(FindPlayerStart(stage.map), (ChipPosition{1, 13}));
  for (int y = 15; y < 25; ++y)
    for (int x = 0; x < 32; ++x) EXPECT_EQ(stage.map.Cell(stage.map.Shape().IndexOf(x, y)), CellRecord{});

  stage.settings.scrollMaxY = 9;
  ASSERT_TRUE(ResizeStageHeight(stage, palette, 15, 0).ok);
  // Shrinking back to 15 lowers the scroll maximum of 9 to 0.
  EXPECT_EQ(stage.settings.scrollMaxY, 0);
  EXPECT_EQ(stage.settings.scrollMinY, 0);
  EXPECT_TRUE(Marked(5, 3));

  // Heights never go below 15, so move the player start lower before cutting
  // the rows that hold it.
  ASSERT_TRUE(ResizeStageHeight(stage, palette, 40, kPlentyOfMemory).ok);
  StageMap& map = stage.map;
  const CharDef player = map.Characters().At(map.Shape().IndexOf(1, 13));
  map.Characters().Clear(map.Shape().IndexOf(1, 13));
  // The player is moved to row 30, which the cut to 20 rows removes.
  map.Characters().Set(map.Shape().IndexOf(4, 30), player);
  ASSERT_TRUE(ResizeStageHeight(stage, palette, 20, 0).ok);
  // The cut-off player is moved to the origin, and only one start remains.
  EXPECT_EQ(FindPlayerStart(map), (ChipPosition{0, 0}));
  EXPECT_EQ(PlayerStarts(), 1);
  EXPECT_EQ(stage.undoMap.Shape().Height(), 20);
}

TEST_F(StageTest, GrowingBeyondFreeMemoryChangesNothing) {
  Mark(3, 3);
  const StageSettings before = stage.settings;
  const StageMap mapBefore = stage.map;
  // Both attempts to grow are given only 1024 bytes of free memory.
  const ResizeResult width = ResizeStageWidth(stage, palette, 512, 1024);
  const ResizeResult height = ResizeStageHeight(stage, palette, 512, 1024);
  for (const ResizeResult& r : {width, height}) {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "メモリ不足により、サイズの変更に失敗しました！");
  }
  // A refused resize must leave the settings and the map exactly as they were.
  EXPECT_EQ(std::memcmp(&before, &stage.settings, sizeof before), 0);
  EXPECT_TRUE(stage.map == mapBefore);
  // The same 512×512 growth, counted with the undo copy, fits in 64 MiB.
  EXPECT_TRUE(CheckResizeMemory(stage.settings, 512, 512, true, 64u << 20));
}

TEST_F(StageTest, OutOfRangeIndexUsesCellZeroAndIsNotedWhereTheMapReports) {
  base::RangeFallbacks fallbacks(base::RangeFallbacks::Policy::kCount);
  int logged = 0;
  // Counts only log lines equal to the standard out-of-range line, so the check below shows that
  // each fallback was logged once.
  fallbacks.SetLog([&](std::string_view line) { logged += line == base::kOutOfRangeLine ? 1 : 0; });
  StageMap& map = stage.map;
  map.ReportFallbacksTo(fallbacks);
  map.Block(0).graphic = 9;
  map.Characters().Set(0, palette.entries[3].chara);
  // Both -1 and CellCount are just outside the valid range, and each reads cell 0, which was given
  // graphic 9.
  EXPECT_EQ(map.Block(-1).graphic, 9);
  EXPECT_EQ(map.Block(map.Shape().CellCount()).graphic, 9);
  EXPECT_EQ(map.Characters().At(1 << 20).graphic, 3);
  map.Items().Clear(-5);
  // Block(-1), Block(CellCount), At(1 << 20) and Clear(-5) make four fallbacks. Clear counts too,
  // even though nothing is read.
  EXPECT_EQ(fallbacks.Count(), 4u);
  EXPECT_EQ(logged, 4);

  // Copies report to the same counter; an empty grid answers a blank record.
  StageMap copy = map;
  EXPECT_EQ(copy.Block(-1).graphic, 9);
  StageMap empty;
  empty.ReportFallbacksTo(fallbacks);
  EXPECT_EQ(empty.Characters().At(0), CharDef{});
  // The copy's read and the empty map's read add two fallbacks, making six.
  EXPECT_EQ(fallbacks.Count(), 6u);
}

TEST_F(StageTest, ALoadedMapKeepsReportingWhereTheCurrentOneDid) {
  base::RangeFallbacks fallbacks(base::RangeFallbacks::Policy::kCount);
  stage.map.ReportFallbacksTo(fallbacks);
  stage.undoMap.ReportFallbacksTo(fallbacks);
  LoadedStage loaded;
  NewStage(loaded.stage, palette);
  // The loaded maps never had a reporter attached, yet the maps left in place by the apply still
  // report to the counter.
  ApplyLoadedStage(std::move(loaded), true, stage, palette, nullptr);
  stage.map.Block(-1);
  stage.undoMap.Block(-1);
  EXPECT_EQ(fallbacks.Count(), 2u);
}

TEST_F(StageTest, UndoSnapshotIsAnIndependentCopy) {
  StageMap& map = stage.map;
  map.Items().Set(map.Shape().IndexOf(4, 4), palette.entries[2].item, std::string_view("abc\0", 4));
  stage.undoMap = map;
  map.Items().SetMessage(map.Shape().IndexOf(4, 4), std::string_view("x\0", 2));
  map.Characters().Clear(map.Shape().IndexOf(1, 13));
  map.Block(0).graphic = 0;
  // Changing the live map's message afterwards leaves the snapshot's text and stored length as
  // they were, so copying duplicates the message storage.
  EXPECT_EQ(stage.undoMap.Items().Message(map.Shape().IndexOf(4, 4)), std::string_view("abc\0", 4));
  EXPECT_EQ(stage.undoMap.Items().At(map.Shape().IndexOf(4, 4)).messageLength, 4);
  EXPECT_EQ(FindPlayerStart(stage.undoMap), (ChipPosition{1, 13}));
  // Copying back restores the message, the wall graphic in cell 0 and the removed player.
  map = stage.undoMap;
  EXPECT_EQ(map.Items().Message(map.Shape().IndexOf(4, 4)), std::string_view("abc\0", 4));
  EXPECT_EQ(map.Block(0).graphic, 1);
}

TEST(StageMemory, LargestStageWithUndoFitsTheBudget) {
  Palette palette;
  BuildDefaultPalette(palette);
  Stage stage;
  NewStage(stage, palette);
  ASSERT_TRUE(ResizeStageWidth(stage, palette, 512, kPlentyOfMemory).ok);
  ASSERT_TRUE(ResizeStageHeight(stage, palette, 512, kPlentyOfMemory).ok);
  StageMap& map = stage.map;
  // Characters are spread with a stride of 13 cells, and their entries cycle through palette
  // indexes 2 to 61.
  for (int n = 0; n < 20000; ++n) map.Characters().Set(n * 13 % map.Shape().CellCount(), palette.entries[2 + n % 60].chara);
  const std::string message(40, 'm');
  for (int n = 0; n < 5000; ++n) map.Items().Set(n * 37 % map.Shape().CellCount(), palette.entries[3].item, message);
  stage.undoMap = map;
  // Adds the Stage object itself to the heap used by the map and the undo map, and the total must
  // stay under the 64 MiB budget.
  const std::size_t bytes = sizeof(Stage) + map.MemoryBytes() + stage.undoMap.MemoryBytes();
  EXPECT_LT(bytes, std::size_t{64} << 20) << bytes;
}

}  // namespace
}  // namespace vh::stage
