/*
 * Checks where replays are saved and that a saved one reads back. A proposed name goes in the
 * user_data/rpl3 folder under the data folder and is made from the stage file's stem, an
 * underscore and a two-digit number. The number is the first one the injected exists predicate
 * reports free.
 */
#include "game/scene/ReplayFiles.h"

#include <gtest/gtest.h>

#include <set>

#include "stage/StageFile.h"
#include "stage/StageTestSupport.h"

namespace vh::game {
namespace {

namespace fs = std::filesystem;

TEST(ReplayFiles, TheProposedNameTakesTheFirstFreeNumber) {
  const base::DataFolder data{"/game", {}};
  std::set<fs::path> existing;
  // The existence check is injected, so name proposals are tested against an in-memory set with no
  // files on disk.
  const auto exists = [&existing](const fs::path& p) { return existing.contains(p); };
  const fs::path folder = "/game/user_data/rpl3";

  EXPECT_EQ(ProposeReplayName(data, "/game/data/通常1-2.stg3p432", exists), folder / "通常1-2_00.rpl3p432");
  // The stem is taken even from a path outside the data folder and with another extension.
  EXPECT_EQ(ProposeReplayName(data, "elsewhere/stage.any", exists), folder / "stage_00.rpl3p432");
  existing.insert(folder / "stage_00.rpl3p432");
  EXPECT_EQ(ProposeReplayName(data, "stage.stg3p432", exists), folder / "stage_01.rpl3p432");
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j)
      existing.insert(folder / ("stage_" + std::to_string(i) + std::to_string(j) + ".rpl3p432"));
  // Names 00 to 88 with digits 0 to 8 are taken, while 09 and the like are left free. The expected
  // 88 therefore shows that each digit is only tried from 0 to 8, and that with none free the last
  // one tried is returned.
  EXPECT_EQ(ProposeReplayName(data, "stage.stg3p432", exists), folder / "stage_88.rpl3p432")
      << "all taken: the last one tried";
  existing.erase(folder / "stage_80.rpl3p432");
  EXPECT_EQ(ProposeReplayName(data, "stage.stg3p432", exists), folder / "stage_80.rpl3p432");
  // An empty stage path gives an empty result, not a name.
  EXPECT_TRUE(ProposeReplayName(data, "", exists).empty());
}

TEST(ReplayFiles, ASavedReplayLoadsWithItsStageAndRecords) {
  stage::test::TempDir dir;
  stage::Palette palette;
  stage::BuildDefaultPalette(palette);
  stage::Stage stage;
  stage::NewStage(stage, palette);
  ReplayLog log;
  // Four steps are recorded as pairs {d, d+1}, so the buttons differ from the directions in each
  // record.
  for (uint16_t d : {1, 2, 0, 8}) RecordInput(log, {d, static_cast<uint16_t>(d + 1)});
  const fs::path file = dir.path() / "run_00.rpl3p432";
  ASSERT_TRUE(SaveReplay(file, stage, palette, log).ok);

  stage::LoadedStage loaded;
  stage::StageLoadRequest request;
  request.path = file;
  // The replay file is read by the ordinary stage loader, which returns the recorded input log
  // alongside the stage.
  ASSERT_TRUE(stage::LoadStageFile(request, loaded).ok());
  ASSERT_TRUE(loaded.inputLog.has_value());
  EXPECT_EQ(*loaded.inputLog, log.records);
  EXPECT_EQ(loaded.stage.settings.widthChips, stage.settings.widthChips);
}

}  // namespace
}  // namespace vh::game
