// The compact stage form: legend cells of every kind, the map laid from the
// bottom left, settings, palette files and changes, and the example stages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildTestSupport.h"
#include "stage/PaletteFile.h"
#include "stage/ParamDesc.h"
#include "stage/StageTestSupport.h"

namespace vh::cli {
namespace {

using namespace vh::stage;

// Defaults() holds the default palette, which cells built without a palette file are compared
// with.
class CompactStage : public ::testing::Test {
 protected:
  void SetUp() override { BuildDefaultPalette(*defaults_); }
  const Palette& Defaults() const { return *defaults_; }

 private:
  std::unique_ptr<Palette> defaults_ = std::make_unique<Palette>();
};

// Each legend character names a cell: a bare number picks a palette entry, and an object picks an
// entry and overrides fields. Map rows are listed top to bottom, and the last row lands on the
// bottom row of the stage.
constexpr std::string_view kEveryKind = R"({
  "legend": {
    "#": {"block": 1},
    "S": {"block": {"entry": 2, "blockAction": 1, "blockActionValue": 12}},
    "P": {"player": {"facing": 0}},
    "e": {"character": {"entry": 3, "hp": 20, "facing": 1,
                        "actions": {"4": {"actionType": 1, "speed": -6}}}},
    "c": {"item": {"entry": 5, "score": 2, "message": "ｺｲﾝ", "messagePause": 1}},
    "b": {"block": 1, "item": 6}
  },
  "map": [
    "...............c........................",
    "P......e...............................b",
    "####S###################################"
  ]
})";

TEST_F(CompactStage, LaysEveryKindOfCellFromTheBottomLeft) {
  const auto built = test::BuildOk(kEveryKind);
  const StageMap& map = built->stage.map;
  // 40 columns widen to the next allowed width; 3 rows become the bottom of 15.
  ASSERT_EQ(map.Shape().Width(), 64);
  ASSERT_EQ(map.Shape().Height(), 15);
  // The pixel width is 64 chips × 32 = 2048.
  EXPECT_EQ(built->stage.settings.widthPixels, 64 * 32);

  // Row 14 is the bottom. Columns 0 and 39 are the ends of the '#' row, and column 40 lies past
  // the given width, so it stays an empty BlockDef.
  EXPECT_EQ(map.Block(map.Shape().IndexOf(0, 14)), Defaults().entries[1].block);
  EXPECT_EQ(map.Block(map.Shape().IndexOf(39, 14)), Defaults().entries[1].block);
  EXPECT_EQ(map.Block(map.Shape().IndexOf(40, 14)), BlockDef{});
  BlockDef spring = Defaults().entries[2].block;
  spring.blockAction = 1;
  spring.blockActionValue = 12;
  // S sits at column 4 and takes entry 2's block with the two overrides applied.
  EXPECT_EQ(map.Block(map.Shape().IndexOf(4, 14)), spring);

  // The player cell starts from entry 1's character, with kind set to player and the given facing.
  CharDef player = Defaults().entries[1].chara;
  player.kind = kCharPlayer;
  player.facing = 0;
  EXPECT_EQ(map.Characters().At(map.Shape().IndexOf(0, 13)), player);
  EXPECT_EQ(FindPlayerStart(map), (ChipPosition{0, 13}));

  const CharDef& enemy = map.Characters().At(map.Shape().IndexOf(7, 13));
  EXPECT_EQ(enemy.hp, 20);
  EXPECT_EQ(enemy.facing, 1);
  EXPECT_EQ(enemy.graphic, Defaults().entries[3].chara.graphic);
  const ActionDef& shot = enemy.actions[4];
  EXPECT_EQ(shot.actionType, 1);
  EXPECT_EQ(shot.speed, -6);
  // The shot's other parameters start applying and take the enemy defaults.
  EXPECT_EQ(shot.useInterval, 20);
  EXPECT_EQ(shot.useKey, -1);
  EXPECT_EQ(shot.count, 1);

  // The coin is in the first of three given rows, so it lands at y = 15 - 3 = 12.
  const int coin = map.Shape().IndexOf(15, 12);
  EXPECT_EQ(map.Items().At(coin).score, 2);
  EXPECT_EQ(map.Items().At(coin).messagePause, 1);
  // The three half-width kana become one byte each, followed by a terminating zero, which makes
  // the length 4.
  EXPECT_EQ(map.Items().Message(coin), std::string_view("\xba\xb2\xdd\0", 4));
  EXPECT_EQ(map.Items().At(coin).messageLength, 4);

  // b sets block 1 and item 6 in one cell and no character.
  const int both = map.Shape().IndexOf(39, 13);
  EXPECT_EQ(map.Block(both), Defaults().entries[1].block);
  EXPECT_EQ(map.Items().At(both), Defaults().entries[6].item);
  EXPECT_FALSE(map.Characters().Has(both));
  // Settings the text leaves out keep their new-stage values.
  EXPECT_EQ(built->stage.settings.timeLimit, NewStageSettings().timeLimit);
}

TEST_F(CompactStage, ParametersThatStartOrStopApplyingTakeTheirDefaults) {
  const auto built = test::BuildOk(R"({
    "palette": {"entries": {"2": {"character": {"moveType": 2, "speed": 5}}}},
    "legend": {
      "P": {"player": true},
      "w": {"character": 2},
      "s": {"character": {"entry": 2, "moveType": 0}},
      "k": {"character": {"entry": 3, "moveType": 3}}
    },
    "map": ["P w s k"]
  })");
  const StageMap& map = built->stage.map;
  // "P w s k" puts P, w, s and k at columns 0, 2, 4 and 6 of the only row, which is row 14.
  const CharDef& walker = map.Characters().At(map.Shape().IndexOf(2, 14));
  EXPECT_EQ(walker.moveType, 2);
  EXPECT_EQ(walker.speed, 5);
  // cloneSpeed takes the default that the parameter description gives for this character.
  EXPECT_EQ(walker.cloneSpeed, DescribeCharParam(walker, 18).def);
  // Back to standing still: speed stops applying and returns to its default.
  const CharDef& still = map.Characters().At(map.Shape().IndexOf(4, 14));
  EXPECT_EQ(still.speed, DescribeCharParam(still, 14).def);
  // Speed 5 from the inline palette is dropped as well, so the record equals the untouched default
  // entry 2.
  EXPECT_EQ(still, Defaults().entries[2].chara);
  const CharDef& patrol = map.Characters().At(map.Shape().IndexOf(6, 14));
  EXPECT_EQ(patrol.moveRange, 3);  // this movement's own default range
  EXPECT_EQ(patrol.speed, 1);
}

TEST_F(CompactStage, SettingsAndSizeFollowTheGivenValues) {
  const auto built = test::BuildOk(R"({
    "settings": {"timeLimit": 120, "gravity": 0.3, "hitTestLevel": 15, "widthChips": 128,
                 "heightChips": 20, "scrollMaxX": 100, "scrollMinY": 5, "bgmPath": "midi\\ステージ.mid",
                 "initialFlags": 5, "backgroundIndex": 9, "autoScrollX": 121, "frameRate": 30},
    "legend": {"P": {"player": true}},
    "map": ["P"]
  })");
  StageSettings expected = NewStageSettings();
  expected.timeLimit = 120;
  expected.gravity = 0.3;
  expected.widthChips = 128;
  // widthShift is 7 because 128 = 2^7.
  expected.widthShift = 7;
  expected.widthPixels = 128 * 32;
  expected.heightChips = 20;
  expected.heightPixels = 20 * 32;
  expected.scrollMaxX = 100;
  expected.scrollMinY = 5;
  // 5 bytes of "midi\" plus 8 bytes for four double-byte katakana plus 4 bytes of ".mid" make 17.
  std::memcpy(expected.bgmPath, "midi\\\x83\x58\x83\x65\x81\x5b\x83\x57.mid", 17);
  expected.initialFlags = 5;
  expected.backgroundIndex = 9;
  expected.autoScrollX = 121;
  expected.frameRate = 30;
  // hitTestLevel is not a plain field here. It goes to UpdateDerivedPhysics, which fills in the
  // derived values.
  UpdateDerivedPhysics(expected, 15);
  // The byte-for-byte comparison also covers fields this test does not name.
  EXPECT_EQ(std::memcmp(&built->stage.settings, &expected, sizeof expected), 0);
  // A one-row map on a 20-chip-high stage puts the player on row 19.
  EXPECT_EQ(FindPlayerStart(built->stage.map), (ChipPosition{0, 19}));
}

// The palette file is found relative to the context folder. Its entries replace the defaults, and
// inline entries lay over it: entry 7 keeps hp 99 from the file and gains damage 9.
TEST_F(CompactStage, TakesEntriesFromAPaletteFileNextToIt) {
  stage::test::TempDir dir;
  auto palette = std::make_unique<Palette>();
  BuildDefaultPalette(*palette);
  palette->entries[5].block.hitType = 1;
  palette->entries[7].chara.hp = 99;
  ASSERT_TRUE(SavePaletteFile(dir / "mine.plt3p", *palette).ok);

  CompactContext context{dir.path(), PaletteFileLoader()};
  const auto built = test::BuildOk(R"({
    "palette": {"file": "mine.plt3p", "entries": {"7": {"character": {"damage": 9}}}},
    "legend": {"P": {"player": true}, "x": {"block": 5, "character": 7}},
    "map": ["Px"]
  })", context);
  const StageMap& map = built->stage.map;
  EXPECT_EQ(map.Block(map.Shape().IndexOf(1, 14)).hitType, 1);
  EXPECT_EQ(map.Characters().At(map.Shape().IndexOf(1, 14)).hp, 99);
  EXPECT_EQ(map.Characters().At(map.Shape().IndexOf(1, 14)).damage, 9);
  // The result's palette holds the merged entries, not only the file's.
  EXPECT_EQ(built->palette.entries[7].chara.damage, 9);
  EXPECT_EQ(built->palette.entries[5].block, palette->entries[5].block);

  // A missing palette file is reported with its full resolved path.
  EXPECT_EQ(test::BuildError(R"({"palette": {"file": "missing.plt3p"}, "legend": {}, "map": ["."]})", context),
            "palette.file: cannot open " + (dir / "missing.plt3p").string());
}

// Reads the whole file into one string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example stages the game's golden runs use: each builds, holds one
// player start, and its dump builds back to the same file.
TEST_F(CompactStage, ExampleStagesBuild) {
  // VH_TEST_DATA must name the data folder that holds the stages folder.
  const char* data = std::getenv("VH_TEST_DATA");
  ASSERT_NE(data, nullptr);
  int examples = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(data) / "stages")) {
    if (file.path().extension() != ".json") continue;
    SCOPED_TRACE(file.path().filename().string());
    ++examples;
    // Each example builds with its own folder as the base, so palette files beside it resolve.
    const StageBuildResult built = BuildStageImage(ReadText(file.path()), {file.path().parent_path(), PaletteFileLoader()});
    ASSERT_TRUE(built.ok) << built.error;
    auto loaded = test::ReadBack(built.bytes);
    int players = 0;
    loaded->stage.map.Characters().ForEach([&](int, const CharDef& c) { players += c.kind == kCharPlayer ? 1 : 0; });
    EXPECT_EQ(players, 1);
    // The rebuild uses an empty context, so the dump must carry every value itself with no palette
    // file, and it must give identical bytes.
    const StageBuildResult again = BuildStageImage(LoadedStageJson(*loaded).dump(), {});
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.bytes, built.bytes);
  }
  // This keeps an empty or wrong folder from passing with no stages checked.
  EXPECT_GT(examples, 0) << "no example stages found";
}

}  // namespace
}  // namespace vh::cli
