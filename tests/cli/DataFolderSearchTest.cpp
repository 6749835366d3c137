// The tools find the data folder from the file they are given, so a command
// run from the repository on build/game/bmp/Title.bmp works without --root.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliSupport.h"

namespace vh::cli {
namespace {

namespace fs = std::filesystem;

// Each test gets a temporary tree: a game folder whose bmp and user_data/stg3 subfolders each hold
// a file, and a loose folder with nothing game-like above it.
class DataFolderSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name goes into the folder name, so tests do not share a tree.
    top = fs::temp_directory_path() /
          ("vh-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(top);
    fs::create_directories(top / "game/bmp");
    fs::create_directories(top / "game/user_data/stg3");
    fs::create_directories(top / "loose");
    std::ofstream(top / "game/bmp/Title.bmp") << "x";
    std::ofstream(top / "game/user_data/stg3/a.stg3p432") << "x";
    std::ofstream(top / "loose/b.bmp") << "x";
  }
  void TearDown() override { fs::remove_all(top); }
  fs::path top;
};

TEST_F(DataFolderSearch, FindsTheFolderHoldingTheGameDataAboveTheFile) {
  // Files at different depths below game resolve to game, and so does the game folder itself.
  EXPECT_EQ(ChooseDataFolder("", top / "game/bmp/Title.bmp").root, top / "game");
  EXPECT_EQ(ChooseDataFolder("", top / "game/user_data/stg3/a.stg3p432").root, top / "game");
  EXPECT_EQ(ChooseDataFolder("", top / "game").root, top / "game");
}

TEST_F(DataFolderSearch, RootOptionWinsAndAFileOutsideFallsBackToTheCurrentFolder) {
  // A non-empty root option is taken as it is, and no search happens.
  const DataFolderChoice named = ChooseDataFolder("elsewhere", top / "game/bmp/Title.bmp");
  EXPECT_EQ(named.root, "elsewhere");
  EXPECT_TRUE(named.searched.empty());

  // No game data lies above loose, so the root falls back to "." and searched records the folders
  // climbed, starting at the file's own folder.
  const DataFolderChoice loose = ChooseDataFolder("", top / "loose/b.bmp");
  EXPECT_EQ(loose.root, ".");
  ASSERT_GE(loose.searched.size(), 2u);
  EXPECT_EQ(loose.searched.front(), top / "loose");
  const std::string hint = DataFolderHint(loose);
  EXPECT_NE(hint.find((top / "loose").string()), std::string::npos) << hint;
  EXPECT_NE(hint.find("--root"), std::string::npos) << hint;
}

}  // namespace
}  // namespace vh::cli
