// stage dump followed by stage build gives back the file byte for byte: new
// stages, stages with messages, actions and every kind of placement, replays,
// and files whose bytes the dump cannot show as plain fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "BuildTestSupport.h"
#include "stage/FileVersion.h"
#include "stage/SampleStage.h"

namespace vh::cli {
namespace {

using namespace vh::stage;

// The stage, palette and optional replay log to serialize. With no log, no replay is written.
struct Source {
  Stage stage;
  Palette palette;
  std::optional<std::vector<int32_t>> log;
};

// The palette is built first because NewStage is given it.
void NewDefaultStage(Source& s) {
  BuildDefaultPalette(s.palette);
  NewStage(s.stage, s.palette);
}

void SampleStage(Source& s) { stage::test::BuildSampleStage(s.stage, s.palette); }

void SampleReplay(Source& s) {
  SampleStage(s);
  // The log values include negatives and both ends of the int32 range, so records must survive as
  // full signed 32-bit values.
  s.log = std::vector<int32_t>{0, 1, 2, 0x30, -5, std::numeric_limits<int32_t>::max(),
                               std::numeric_limits<int32_t>::min()};
}

// Builds a 128×40 stage with an item in its last cell, 127,39.
void WideTallStage(Source& s) {
  NewDefaultStage(s);
  constexpr uint64_t kEnough = std::numeric_limits<uint64_t>::max();
  ASSERT_TRUE(ResizeStageWidth(s.stage, s.palette, 128, kEnough).ok);
  ASSERT_TRUE(ResizeStageHeight(s.stage, s.palette, 40, kEnough).ok);
  s.stage.settings.scrollMaxX = 100;
  // Recomputes the derived settings after scrollMaxX changes. The build refuses derived values
  // that do not follow from the others.
  UpdateDerivedPhysics(s.stage.settings, 15);
  // The item message is 5 bytes, and its last byte is the NUL.
  s.stage.map.Items().Set(s.stage.map.Shape().IndexOf(127, 39), s.palette.entries[64].item, std::string_view("\xba\xde\xb0\xd9\0", 5));
}

// Bytes no parameter covers, texts Shift-JIS cannot show as UTF-8 and values
// outside the editor's ranges that the reader still takes: a file may hold
// them, so the dump keeps them.
void UnusualBytes(Source& s) {
  SampleStage(s);
  // Six bytes are copied, so bytes stay after the NUL and the dump must keep them.
  std::memcpy(s.palette.blockNames[3].data(), "\x81\x00junk", 6);
  std::memcpy(s.palette.charNames[4].data(), "\x81", 1);
  // These bytes sit past the path's terminator, at offset 20.
  std::memcpy(s.stage.settings.bgmPath + 20, "tail", 4);
  s.stage.settings.padding300[1] = 7;
  s.stage.settings.reserved[63] = 9;
  s.palette.entries[8].block.reserved[2] = 0xAA;
  s.palette.entries[8].chara.reserved27[5] = 1;
  s.palette.entries[8].item.reserved31[0] = 2;
  // One message has no NUL, and the other has NULs inside it.
  SetEntryMessage(s.palette, 9, std::string_view("no NUL", 6));
  SetEntryMessage(s.palette, 10, std::string_view("A\0B\0", 4));
  StageMap& map = s.stage.map;
  BlockDef hidden{};
  hidden.hitType = 2;  // graphic 0: no block shows, yet the file keeps the bytes
  map.Block(map.Shape().IndexOf(3, 3)) = hidden;
  CharDef odd = s.palette.entries[2].chara;
  // hp 0 and speed 100 are outside the editor's ranges (speed is -20..20), yet the dump must still
  // carry them.
  odd.hp = 0;
  odd.speed = 100;
  odd.actions[11].useKey = 8;
  odd.actions[11].reserved23[1] = 3;
  map.Characters().Set(map.Shape().IndexOf(20, 4), odd);
}

struct RoundTripCase {
  const char* name;
  std::function<void(Source&)> make;
};

class DumpThenBuild : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DumpThenBuild, GivesTheSameBytes) {
  auto source = std::make_unique<Source>();
  GetParam().make(*source);
  // A null pointer serializes the stage with no replay.
  const std::vector<int32_t>* log = source->log ? &*source->log : nullptr;
  const std::vector<uint8_t> original = SerializeStage(source->stage, source->palette, log);
  auto loaded = test::ReadBack(original);
  // The version the dump records is set to kFileVersionNumber before dumping.
  loaded->fileVersion = kFileVersionNumber;

  // The dump is sent through its indented text form, so the test also covers printing and reading
  // the text.
  const std::string dumped = LoadedStageJson(*loaded).dump(2);
  const StageBuildResult built = BuildStageImage(dumped, {});
  ASSERT_TRUE(built.ok) << built.error;
  EXPECT_EQ(built.bytes, original);
}

INSTANTIATE_TEST_SUITE_P(Stages, DumpThenBuild,
                         ::testing::Values(RoundTripCase{"NewStage", NewDefaultStage},
                                           RoundTripCase{"SampleStage", SampleStage},
                                           RoundTripCase{"Replay", SampleReplay},
                                           RoundTripCase{"WideTallStage", WideTallStage},
                                           RoundTripCase{"UnusualBytes", UnusualBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where bytes cannot be shown as plain text, the dump puts them under a "bytes" key as hex.
TEST(StageDump, ShowsUnusualBytesInTheirOwnKeys) {
  auto source = std::make_unique<Source>();
  UnusualBytes(*source);
  const Json json = LoadedStageJson(*test::ReadBack(SerializeStage(source->stage, source->palette, nullptr)));
  const Json& palette = json.at("palette");
  // These are the 6 bytes copied into block name 3: 81 00 followed by "junk".
  EXPECT_EQ(palette.at("names").at("blocks").at(3), Json({{"bytes", "81006a756e6b"}}));
  // This is eight reserved bytes, with index 2 set to aa.
  EXPECT_EQ(palette.at("entries").at(8).at("block").at("reservedBytes"), "0000aa0000000000");
  EXPECT_EQ(palette.at("entries").at(9).at("item").at("message"), Json({{"bytes", "6e6f204e554c"}}));
  EXPECT_EQ(palette.at("entries").at(5).at("item").at("message"), "0123456789");
  // Each byte is 2 hex digits, so offset 20 in bgmPath starts at digit 40, where "tail" appears.
  EXPECT_EQ(json.at("settings").at("bgmPath").at("bytes").get<std::string>().substr(40), "7461696c");
  const Json& blocks = json.at("blocks");
  // The hidden block is found by its graphic 0.
  const auto hidden = std::find_if(blocks.begin(), blocks.end(), [](const Json& b) { return b.at("graphic") == 0; });
  ASSERT_NE(hidden, blocks.end());
  EXPECT_EQ(hidden->at("x"), 3);
  EXPECT_EQ(hidden->at("hitType"), 2);
}

TEST(StageDump, ListsTheReplayRecords) {
  auto source = std::make_unique<Source>();
  SampleReplay(*source);
  const Json json = LoadedStageJson(*test::ReadBack(SerializeStage(source->stage, source->palette, &*source->log)));
  // The replay count equals the number of records, 7 here.
  EXPECT_EQ(json.at("replay"), source->log->size());
  EXPECT_EQ(json.at("inputLog").get<std::vector<int32_t>>(), *source->log);
}

}  // namespace
}  // namespace vh::cli
