// What a run leaves on disk: best results, finished worlds and hell stages,
// the next stage of a world or series, and writes that fail without ending
// the game.
#include "game/scene/RunRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "stage/StageTestSupport.h"

namespace vh::game {
namespace {

namespace fs = std::filesystem;
using base::PlayMode;

// Each test gets a temporary data folder. The records built here use the fixture's own table and
// construction config, so a test can preset table fields and then read the written record file
// back.
class RunRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(data.UserData()); }

  RunRecords Records(std::optional<fs::path> userStage = std::nullopt) {
    // userStage is the stage file whose clear mark the edit-menu tests read back through
    // ReadClearMark.
    return RunRecords{table, construction, data, std::move(userStage)};
  }
  // Loads nothing but notes what was asked for; `available` says what exists.
  StageFileLoader Loader(std::vector<fs::path> available) {
    // available is copied into the lambda so it outlives the call, and this is captured so each
    // request lands in asked.
    return [this, available](const fs::path& base) {
      asked.push_back(base);
      return std::find(available.begin(), available.end(), base) != available.end();
    };
  }
  stage::RecordTable ReadBack() {
    // The read starts from an empty table, so a missing file compares as empty; the read's result
    // is not checked.
    stage::RecordTable back = stage::EmptyRecordTable();
    stage::ReadRecordTable(data.RecordFile(), back);
    return back;
  }

  stage::test::TempDir dir;
  base::DataFolder data{dir.path(), {}};
  stage::RecordTable table = stage::EmptyRecordTable();
  stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
  std::vector<fs::path> asked;
};

TEST_F(RunRecordsTest, BestResultsAreKeptPerModeAndWrittenToTheirFiles) {
  PlayProgress progress;
  progress.world = 2;
  progress.stage = 3;
  progress.score = 150;
  progress.clearRate = 40;
  auto records = Records(dir / "mine-1.stg3p432");

  EXPECT_TRUE(RecordHighScore(progress, {PlayMode::kNormal, false}, records).ok);
  // Normal mode stores world 2 at index 1, and hell mode stores this run at index 2. The edit menu
  // writes the score into the user's stage file instead.
  EXPECT_EQ(ReadBack().bestScore[1], 150);
  EXPECT_TRUE(RecordHighScore(progress, {PlayMode::kHell, false}, records).ok);
  EXPECT_EQ(ReadBack().bestClearRate[2], 40);
  EXPECT_TRUE(RecordHighScore(progress, {PlayMode::kEditMenu, false}, records).ok);
  EXPECT_EQ(stage::ReadClearMark(dir / "mine-1.stg3p432"), 150);

  // A lower score replaces nothing, and test play records nothing at all.
  progress.score = 90;
  EXPECT_TRUE(RecordHighScore(progress, {PlayMode::kNormal, false}, records).ok);
  EXPECT_TRUE(RecordHighScore(progress, {PlayMode::kEditMenu, false}, records).ok);
  progress.score = 999;
  // Test play is the second RunMode field, and even 999 changes neither file.
  EXPECT_TRUE(RecordHighScore(progress, {PlayMode::kEditMenu, true}, records).ok);
  EXPECT_EQ(ReadBack().bestScore[1], 150);
  EXPECT_EQ(stage::ReadClearMark(dir / "mine-1.stg3p432"), 150);
}

TEST_F(RunRecordsTest, AWorldGoesOnWhileItsNextStageLoadsAndIsFinishedWhenNoneIs) {
  PlayProgress progress;
  progress.world = 4;
  progress.stage = 1;
  auto records = Records();
  const fs::path next = WorldStageBase(data, 4, 2);
  EXPECT_EQ(next, dir / "data" / "通常4-2.stg3p");

  // A goal leading to 2, with the loader finding the base path for 4-2, moves progress to stage 2
  // and asks for the replay logs to be cleared.
  ClearOutcome outcome = AdvanceAfterClear(progress, {PlayMode::kNormal, false}, 2, records, Loader({next}));
  EXPECT_EQ(outcome.next, AfterClear::kNextStage);
  EXPECT_TRUE(outcome.clearReplayLogs);
  EXPECT_EQ(progress.stage, 2);

  // World 4 of 4 finished: cleared, progress stays at the world count.
  table.worldProgress = 4;
  // Stage 3 cannot load, so world 4 is finished: its flag sits at index 3, and worldProgress,
  // already 4, does not rise past the world count.
  outcome = AdvanceAfterClear(progress, {PlayMode::kNormal, false}, 3, records, Loader({}));
  EXPECT_EQ(outcome.next, AfterClear::kSelect);
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(progress.stage, 2);
  EXPECT_EQ(ReadBack().worldCleared[3], 1);
  EXPECT_EQ(ReadBack().worldProgress, 4);
}

TEST_F(RunRecordsTest, AHellStageClearOpensTheNextOne) {
  PlayProgress progress;
  progress.world = -1;
  progress.stage = 1;
  table.hellProgress = 1;
  auto records = Records();
  // A hell clear never asks the loader. It raises hellProgress from 1 to 2 and marks index 0 for
  // stage 1.
  EXPECT_EQ(AdvanceAfterClear(progress, {PlayMode::kHell, false}, 0, records, Loader({})).next, AfterClear::kSelect);
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(ReadBack().hellProgress, 2);
  EXPECT_EQ(ReadBack().hellCleared[0], 1);
}

TEST_F(RunRecordsTest, UserStagesContinueOnlyThroughTheirSeries) {
  struct Case {
    const char* stage;
    int32_t goalLeadsTo;
    bool nextExists;
    AfterClear expected;
    int32_t stageAfter;
  };
  // The "-N" suffix makes a series. A next stage moves on only when its "abc-N.stg3p" base loads
  // and N is at most 9. A goal of 10 still sets the stage to 10 but returns to the select screen.
  const Case cases[] = {
      {"abc-1.stg3p432", 2, true, AfterClear::kNextStage, 2},
      {"abc-1.stg3p432", 2, false, AfterClear::kSelect, 1},  // the series ends here
      {"abc-1.stg3p432", 10, true, AfterClear::kSelect, 10},  // series stop at 9
      {"abc.stg3p432", 2, true, AfterClear::kSelect, 1},     // not a series
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " -> " + std::to_string(c.goalLeadsTo));
    PlayProgress progress;
    progress.world = -2;
    progress.stage = 1;
    progress.score = 70;
    auto records = Records(dir / c.stage);
    std::vector<fs::path> available;
    if (c.nextExists) available.push_back(dir / ("abc-" + std::to_string(c.goalLeadsTo) + ".stg3p"));
    const ClearOutcome outcome =
        AdvanceAfterClear(progress, {PlayMode::kEditMenu, false}, c.goalLeadsTo, records, Loader(available));
    EXPECT_EQ(outcome.next, c.expected);
    EXPECT_EQ(progress.stage, c.stageAfter);
  }
  // Test play goes back to the editor whatever the stage.
  PlayProgress progress;
  auto records = Records(dir / "abc-1.stg3p432");
  EXPECT_EQ(AdvanceAfterClear(progress, {PlayMode::kEditMenu, true}, 2, records, Loader({})).next, AfterClear::kEditor);
  // A replay reports the next stage even though the loader offers nothing.
  EXPECT_EQ(AdvanceAfterClear(progress, {PlayMode::kReplay, false}, 2, records, Loader({})).next,
            AfterClear::kNextStage);
}

TEST_F(RunRecordsTest, AFailedWriteIsAMessageAndKeepsThePreviousFile) {
  PlayProgress progress;
  progress.world = 1;
  progress.score = 50;
  auto records = Records();
  ASSERT_TRUE(RecordHighScore(progress, {PlayMode::kNormal, false}, records).ok);

  // The sync hook reporting failure makes the write fail.
  records.writeOptions.sync = [](const fs::path&) { return false; };  // a full disk
  progress.score = 80;
  const stage::SaveResult saved = RecordHighScore(progress, {PlayMode::kNormal, false}, records);
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(saved.message.empty());
  EXPECT_EQ(ReadBack().bestScore[0], 50);
  // The file keeps 50 while the in-memory table already holds 80.
  EXPECT_EQ(table.bestScore[0], 80);  // kept in memory for the next save
}

}  // namespace
}  // namespace vh::game
