/*
 * Tests loading of stages saved in the older 16-chip-wide format, using bytes made by
 * test::BuildOlderStageFile. The fixture writes those bytes into a temporary directory and loads
 * them through LoadStageFile, with that directory as the data root, so palette and editor-config
 * lookups see only what a test puts there. Other tests patch int32 fields of the settings block in
 * memory and call ParseLegacyStageImage directly with the default palette. They check that
 * truncated or out-of-range data is refused and that frame rates are bounded.
 */
#include "stage/LegacyStageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "OlderFixture.h"
#include "SampleStage.h"
#include "StageTestSupport.h"
#include "stage/DefinitionChecks.h"
#include "stage/EditorConfig.h"
#include "stage/PaletteFile.h"
#include "stage/ParamDesc.h"

namespace vh::stage {
namespace {

class OlderStage : public ::testing::Test {
 protected:
  // The same bytes are written under whatever name a test passes; the replay test passes an
  // .rpl3_007 name and expects an input log back. forEditor decides whether the undo map gets the
  // map's shape or stays empty, as the two tests below show.
  LoadResult LoadFixture(const char* name, bool forEditor) {
    test::WriteBytes(dir / name, test::BuildOlderStageFile());
    StageLoadRequest request;
    request.path = dir / name;
    request.forEditor = forEditor;
    request.data.root = dir.path();
    return LoadStageFile(request, loaded);
  }

  // Holds the file being loaded and serves as the data root for every load.
  test::TempDir dir;
  // Filled by each LoadFixture call and read back by the assertions.
  LoadedStage loaded;
};

// Where the settings of the fixture start: before them come the blocks, the
// three characters, the item and the replay tail, counted from the end.
const std::size_t kOlderSettingsAt =
    test::BuildOlderStageFile().size() - (304 + 16 * 16 * 21 + 4 + 3 * (4 + 21 + 4) + 2 * 28 + 2 * 28 + 4 +
                                          (4 + 26 + 4 + 4 + 4) + 12);

// The committed fixture must equal the builder's output byte for byte, so the file on disk matches
// what the other tests build. The assertion stops the test when VH_TEST_DATA is unset.
TEST_F(OlderStage, CommittedFixtureIsTheOneBuiltHere) {
  const char* data = std::getenv("VH_TEST_DATA");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(test::ReadBytes(std::filesystem::path(data) / "stage" / "older16.stg3_120"),
            test::BuildOlderStageFile());
}

TEST_F(OlderStage, NarrowStageBecomesA32By21Stage) {
  const LoadResult result = LoadFixture("old.stg3_120", true);
  ASSERT_TRUE(result.ok()) << result.message;
  // No palette exists in the temporary directory, so the load still succeeds but reports the
  // default palette path it looked for.
  ASSERT_TRUE(result.missingDefaultPalette.has_value());
  EXPECT_EQ(*result.missingDefaultPalette, "user_data\\plt3\\default.plt3p");
  EXPECT_TRUE(loaded.olderFormat);

  const StageSettings& s = loaded.stage.settings;
  // Worked numbers: 32 chips give widthShift 5 (1 << 5 = 32) and 1024 pixels, that is 32 pixels
  // per chip; 21 rows at the same size give 672 pixels.
  EXPECT_EQ(s.widthChips, 32);
  EXPECT_EQ(s.widthPixels, 1024);
  EXPECT_EQ(s.widthShift, 5);
  EXPECT_EQ(s.heightChips, 21);
  EXPECT_EQ(s.heightPixels, 672);
  EXPECT_EQ(s.backgroundIndex, 2);
  EXPECT_EQ(s.timeLimit, 200);
  EXPECT_EQ(s.initialFlags, 5u);
  EXPECT_EQ(s.autoScrollX, 10);
  EXPECT_EQ(s.autoScrollY, 0);
  EXPECT_STREQ(s.bgmPath, "midi\\a.mid");
  EXPECT_EQ(s.frameRate, 60);
  EXPECT_EQ(s.hitTestLevel, 10);
  EXPECT_EQ(s.gravity, 0.4);
  EXPECT_EQ(s.scrollMinX, 0);
  EXPECT_EQ(s.scrollMaxX, 12);
  EXPECT_EQ(s.scrollMinY, 3);
  EXPECT_EQ(s.scrollMaxY, 3);

  const StageMap& map = loaded.stage.map;
  ASSERT_EQ(map.Shape().Width(), 32);
  ASSERT_EQ(map.Shape().Height(), 21);
  EXPECT_EQ(loaded.stage.undoMap.Shape().Width(), 32);
  EXPECT_EQ(loaded.stage.undoMap.Shape().Height(), 21);
  // The columns added on the right, x 16..31, hold the zero cell in every row.
  for (int y = 0; y < 21; ++y)
    for (int x = 16; x < 32; ++x) EXPECT_EQ(map.Cell(map.Shape().IndexOf(x, y)), CellRecord{}) << x << "," << y;
  EXPECT_EQ(map.Block(map.Shape().IndexOf(0, 20)).graphic, 1);
  // Blocks without a mark load with ignoreFaction -1, while the marked block at 3,4 takes 1.
  EXPECT_EQ(map.Block(map.Shape().IndexOf(0, 20)).ignoreFaction, -1);
  EXPECT_EQ(map.Block(map.Shape().IndexOf(9, 9)).ignoreFaction, -1);
  const BlockDef& marked = map.Block(map.Shape().IndexOf(3, 4));
  EXPECT_EQ(marked.graphic, 5);
  EXPECT_EQ(marked.ignoreFaction, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(marked.reserved[k], 9);  // bytes 8..11 carried over
    EXPECT_EQ(marked.reserved[4 + k], 0);
  }
}

TEST_F(OlderStage, CharactersGetNewKindsGroupsFactionsAndActions) {
  ASSERT_TRUE(LoadFixture("old.stg3_120", false).ok());
  const StageMap& map = loaded.stage.map;
  const CharDef& player = map.Characters().At(map.Shape().IndexOf(2, 19));
  EXPECT_EQ(player.kind, kCharPlayer);
  EXPECT_EQ(player.faction, 0);
  EXPECT_EQ(player.friction, 3);  // beyond the older record: default
  EXPECT_EQ(player.speed, 0);     // inside it: the older value
  // Only editor loads shape the undo map; here forEditor is false, so it has no cells.
  EXPECT_EQ(loaded.stage.undoMap.Shape().CellCount(), 0);

  const CharDef& enemy = map.Characters().At(map.Shape().IndexOf(5, 10));
  EXPECT_EQ(enemy.kind, kCharEnemy);
  EXPECT_EQ(enemy.faction, 1);
  EXPECT_EQ(enemy.group, 19);  // "5-XｶﾞﾒﾝﾅｲA"
  EXPECT_EQ(enemy.cloneRange, 4);
  EXPECT_EQ(enemy.hp, 10);
  EXPECT_EQ(enemy.friction, 3);
  const ActionDef& warp = enemy.actions[1];
  EXPECT_EQ(warp.actionType, 8);  // older 6
  EXPECT_EQ(warp.impact, 10);
  EXPECT_EQ(warp.faction, -1);
  EXPECT_EQ(warp.timing, 5);
  EXPECT_EQ(warp.hpCost, 1);
  EXPECT_EQ(warp.graphic, 2);
  EXPECT_EQ(warp.speed, 3);
  EXPECT_EQ(warp.cloneSpeed, 4);
  EXPECT_EQ(warp.reserved23[0], 0);
  EXPECT_EQ(enemy.actions[4].actionType, 5);  // older 4
  EXPECT_EQ(enemy.actions[4].impact, 15);     // moves keep a large step
  EXPECT_EQ(enemy.actions[0].actionType, 0);
  EXPECT_EQ(enemy.actions[0].faction, -1);

  const CharDef& other = map.Characters().At(map.Shape().IndexOf(7, 10));
  EXPECT_EQ(other.group, 126);               // "ﾅｼ-^ｵｰﾙ@"
  EXPECT_EQ(other.actions[0].actionType, 3);  // older 3 stays
  EXPECT_EQ(other.actions[0].impact, 10);
  EXPECT_EQ(other.actions[11].actionType, 6);

  const ItemDef& item = map.Items().At(map.Shape().IndexOf(8, 3));
  EXPECT_EQ(item.graphic, 4);
  EXPECT_EQ(map.Items().Message(map.Shape().IndexOf(8, 3)), std::string_view("ABC\0", 4));
  EXPECT_EQ(item.messageLength, 4);
  EXPECT_EQ(item.messagePause, 1);
  EXPECT_EQ(item.effectSound, 2);
  EXPECT_EQ(item.damage, kKeepsPlayerValue);  // beyond the older record
  EXPECT_EQ(item.scrollY, kKeepsPlayerValue);

  // The older records leave the scale at 0, which no table has: it is bounded.
  EXPECT_EQ(player.giantScale, 1);
  EXPECT_EQ(enemy.giantScale, 1);
  // After conversion and bounding, neither the map nor the loaded palette reports a fault.
  EXPECT_EQ(MapFault(map), "");
  EXPECT_EQ(PaletteFault(loaded.palette), "");
}

// The file's palette is converted on top of the default one. Entry names come from the default,
// while converted characters get new kinds, factions, groups and action types, as the map
// characters do. The message "HI\0" keeps its NUL, so its length is 3.
TEST_F(OlderStage, PaletteIsConvertedOverTheDefaultOne) {
  ASSERT_TRUE(LoadFixture("old.stg3_120", false).ok());
  const Palette& p = loaded.palette;
  EXPECT_EQ(p.charNames[2], EntryName{});  // names come from the default palette
  EXPECT_EQ(p.entries[1].block.ignoreFaction, -1);
  EXPECT_EQ(p.entries[2].block.ignoreFaction, 0);
  const CharDef& enemy = p.entries[2].chara;
  EXPECT_EQ(enemy.kind, kCharEnemy);
  EXPECT_EQ(enemy.faction, 1);
  EXPECT_EQ(enemy.group, 19);
  EXPECT_EQ(enemy.actions[0].actionType, 8);
  EXPECT_EQ(enemy.actions[0].impact, 10);
  EXPECT_EQ(p.entries[1].chara.kind, kCharPlayer);
  EXPECT_EQ(p.messages[3], std::string_view("HI\0", 3));
  EXPECT_EQ(p.entries[3].item.messageLength, 3);
  EXPECT_EQ(p.entries[3].item.graphic, 3);
}

// A palette saved as mine.plt3p, plus an editor config naming it with a backslash path, makes the
// load use that palette, seen in its entry name "named". No missing default palette is reported.
TEST_F(OlderStage, ReplaysKeepTheirRecordsAndTheEditorsPaletteIsUsed) {
  Palette custom;
  BuildDefaultPalette(custom);
  test::SetName(custom.charNames[2], "named");
  std::filesystem::create_directories(dir / "user_data/plt3");
  ASSERT_TRUE(SavePaletteFile(dir / "user_data/plt3/mine.plt3p", custom).ok);
  ASSERT_TRUE(WriteEditorConfig(dir / "user_data/EditConfig.edt3p",
                                MakeEditorConfig("user_data\\plt3\\mine.plt3p")).ok);
  const LoadResult result = LoadFixture("old.rpl3_007", false);
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(result.missingDefaultPalette.has_value());
  EXPECT_STREQ(loaded.palette.charNames[2].data(), "named");
  ASSERT_TRUE(loaded.inputLog.has_value());
  // The replay's input records come back unchanged as 7 and 9.
  EXPECT_EQ(*loaded.inputLog, (std::vector<int32_t>{7, 9}));
}

TEST_F(OlderStage, DamagedOlderFilesAreRefused) {
  const std::vector<uint8_t> good = test::BuildOlderStageFile();
  const Palette palette = [] {
    Palette p;
    BuildDefaultPalette(p);
    return p;
  }();
  std::string error;
  // Cuts at 0, 509, 1018 and so on; every such prefix of a good file must be refused.
  for (std::size_t cut = 0; cut < good.size(); cut += 509) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    LoadedStage out;
    EXPECT_FALSE(ParseLegacyStageImage(bytes, palette, false, out, error)) << cut;
  }
  // Reading width 16 at offset 8 confirms that kOlderSettingsAt points at the settings before the
  // cases patch them.
  int32_t width = 0;
  std::memcpy(&width, &good[kOlderSettingsAt + 8], 4);
  ASSERT_EQ(width, 16);
  struct Case {
    std::size_t offset;
    int32_t value;
    const char* detail;
  };
  const Case cases[] = {
      {8, 24, "width 24"},                                // not a power of two
      {16, 5000, "time limit 5000 is outside 10..601"},  // the converted settings are checked too
      {24, -500, "horizontal auto-scroll -500"},
  };
  // Each case overwrites one int32, in host byte order, in a fresh copy, and expects both refusal
  // and the detail text somewhere in the error.
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    std::memcpy(&bytes[kOlderSettingsAt + c.offset], &c.value, 4);
    LoadedStage out;
    EXPECT_FALSE(ParseLegacyStageImage(bytes, palette, false, out, error)) << c.detail;
    EXPECT_NE(error.find(c.detail), std::string::npos) << error;
  }
}

// A stored 0 loads as 60 while -3 loads as 30, so zero is not simply clamped to the lower end; 500
// is cut to 120, and 45 is kept as it is.
TEST_F(OlderStage, FrameRatesAreBoundedToTheEditorsRange) {
  const Palette palette = [] {
    Palette p;
    BuildDefaultPalette(p);
    return p;
  }();
  for (const auto& [stored, loadedRate] : {std::pair{0, 60}, std::pair{500, 120}, std::pair{-3, 30}, std::pair{45, 45}}) {
    std::vector<uint8_t> bytes = test::BuildOlderStageFile();
    // offsetof locates frameRate within the OlderSettings layout that begins at kOlderSettingsAt.
    std::memcpy(&bytes[kOlderSettingsAt + offsetof(OlderSettings, frameRate)], &stored, 4);
    LoadedStage out;
    std::string error;
    ASSERT_TRUE(ParseLegacyStageImage(bytes, palette, false, out, error)) << error;
    EXPECT_EQ(out.stage.settings.frameRate, loadedRate) << stored;
  }
}

}  // namespace
}  // namespace vh::stage
