// The built-in worlds and hell stages of the generated data folder: as many as
// Construction.cnst3p announces, each readable by the game, each world with
// backgrounds and a tune of its own; and the run files a first start finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "Generators.h"
#include "stage/ConstructionConfig.h"
#include "stage/RecordTable.h"
#include "stage/StageFile.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

// The generated game folder, taken from the VH_GAME_DIR macro.
const fs::path kGame = VH_GAME_DIR;

// u8path reads the Japanese file names as UTF-8 whatever the platform's narrow encoding is.
fs::path DataFile(const std::string& utf8Name) { return kGame / "data" / fs::u8path(utf8Name); }

// On a failed load this records a test failure and returns null, so callers can assert on the
// pointer and skip the stage's fields.
std::unique_ptr<stage::LoadedStage> Load(const fs::path& file) {
  auto loaded = std::make_unique<stage::LoadedStage>();
  stage::StageLoadRequest request;
  request.path = file;
  const stage::LoadResult result = stage::LoadStageFile(request, *loaded);
  EXPECT_TRUE(result.ok()) << file << ": " << result.message;
  return result.ok() ? std::move(loaded) : nullptr;
}

// The announced counts, 4 worlds and 8 hell stages, are the same numbers passed to
// GenerateRunFiles in the next test.
TEST(DefaultStages, EveryAnnouncedWorldAndHellStageIsThere) {
  stage::ConstructionConfig construction;
  ASSERT_EQ(stage::ReadConstructionConfig(kGame / "user_data" / "Construction.cnst3p", construction),
            stage::UserFileStatus::Loaded);
  EXPECT_EQ(construction.worldCount, 4);
  EXPECT_EQ(construction.hellCount, 8);
  EXPECT_TRUE(construction.normalWorldsEntry && construction.hellStagesEntry && construction.userStagesEntry);

  // Each world has a tune of its own and backgrounds no other world uses.
  std::set<std::string> tunes;
  std::set<int> backgroundsSeen;
  for (int world = 1; world <= construction.worldCount; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    int stages = 0;
    std::set<std::string> worldTunes;
    std::set<int> worldBackgrounds;
    // Stages are counted from 1 until the first missing file, so a gap in the numbering ends the
    // world early.
    while (fs::exists(DataFile("通常" + std::to_string(world) + "-" + std::to_string(stages + 1) + ".stg3p432"))) {
      ++stages;
      const auto loaded = Load(DataFile("通常" + std::to_string(world) + "-" + std::to_string(stages) + ".stg3p432"));
      ASSERT_NE(loaded, nullptr);
      worldTunes.insert(loaded->stage.settings.bgmPath);
      worldBackgrounds.insert(loaded->stage.settings.backgroundIndex);
    }
    EXPECT_GE(stages, 3);
    EXPECT_LE(stages, 5);
    // A world whose stages name different tunes fails here, before its tune is compared with other
    // worlds.
    ASSERT_EQ(worldTunes.size(), 1u) << "the stages of a world share a tune";
    EXPECT_TRUE(tunes.insert(*worldTunes.begin()).second) << "another world plays this tune";
    // Several stages of one world may share a background, but a background may appear in only one
    // world.
    for (const int background : worldBackgrounds)
      EXPECT_TRUE(backgroundsSeen.insert(background).second) << "another world uses background " << background;
  }
  for (int hell = 1; hell <= construction.hellCount; ++hell) {
    SCOPED_TRACE("hell stage " + std::to_string(hell));
    // Hell stages carry no tune or background rule; they only have to load.
    EXPECT_NE(Load(DataFile("地獄" + std::to_string(hell) + ".stg3p432")), nullptr);
  }
}

TEST(DefaultStages, AFirstStartOpensWorldOneAndHellStageOne) {
  // The folder is cleared first so that generation starts from nothing, without files left over
  // from an earlier run.
  const fs::path root = fs::path(::testing::TempDir()) / "default-run-files";
  fs::remove_all(root);
  fs::create_directories(root / "user_data");
  ASSERT_TRUE(assetgen::GenerateRunFiles(root, 4, 8));
  stage::RecordTable record;
  ASSERT_EQ(stage::ReadRecordTable(root / "user_data" / "Record.rec", record), stage::UserFileStatus::Loaded);
  EXPECT_EQ(record.worldProgress, 1);
  EXPECT_EQ(record.hellProgress, 1);
  stage::ConstructionConfig construction;
  ASSERT_EQ(stage::ReadConstructionConfig(root / "user_data" / "Construction.cnst3p", construction),
            stage::UserFileStatus::Loaded);
  // Lives are compared only relative to each other, so the exact numbers may change.
  EXPECT_GT(construction.livesNormal, construction.livesHell) << "the worlds forgive more than the hell stages";

  // The player's progress survives a rebuild.
  record.worldProgress = 3;
  ASSERT_TRUE(stage::WriteRecordTable(root / "user_data" / "Record.rec", record).ok);
  // Generating again over an existing Record.rec must keep the player's world 3 and not reset it
  // to 1.
  ASSERT_TRUE(assetgen::GenerateRunFiles(root, 4, 8));
  ASSERT_EQ(stage::ReadRecordTable(root / "user_data" / "Record.rec", record), stage::UserFileStatus::Loaded);
  EXPECT_EQ(record.worldProgress, 3);
}

}  // namespace
}  // namespace vh
