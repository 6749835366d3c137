// Every damaged stage, replay or palette file is refused as a whole with a
// message, and the current stage and palette stay exactly as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "FakeLoaderHost.h"
#include "SampleStage.h"
#include "StageTestSupport.h"
#include "stage/PaletteFile.h"
#include "stage/StageFile.h"
#include "stage/StageLoader.h"

namespace vh::stage {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the value's bytes at offset at in host byte order. There is no bounds check, so at +
// sizeof(T) must stay within bytes.
template <class T>
void Put(Bytes& bytes, std::size_t at, T value) {
  std::memcpy(&bytes[at], &value, sizeof value);
}

// Where the sections of the sample replay file start.
struct Layout {
  // Byte offsets into valid, filled in by SetUp.
  std::size_t settings, blocks, characters, firstSlotCount, items, firstMessageLength, tail;
};

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    test::BuildSampleStage(sample, samplePalette);
    valid = SerializeStage(sample, samplePalette, &log);
    // The palette block is the serialized palette without its 4-byte version. The stage file
    // stores it right after its own 4-byte header.
    const std::size_t paletteBlock = SerializePalette(samplePalette).size() - 4;
    at.settings = 4 + paletteBlock;
    at.blocks = at.settings + sizeof(StageSettings);
    // The block section holds 32 × 15 cells of 16 bytes each.
    at.characters = at.blocks + 32 * 15 * 16;
    // The first character in row order is the enemy at (5, 5) with two slots.
    at.firstSlotCount = at.characters + 4 + 4 + 33;
    // The first character is position, definition, slot count and two slots of 34 bytes. The other
    // two characters have no slots, so each takes 4 + 33 + 4 bytes.
    at.items = at.characters + 4 + (4 + 33 + 4 + 2 * 34) + 2 * (4 + 33 + 4);
    // Skips the item count, the position and the 34-byte item definition, landing on the message
    // length.
    at.firstMessageLength = at.items + 4 + 4 + 34;
    // The file ends with the replay count followed by 4 bytes per entry, so the count sits 4 + 16
    // bytes from the end.
    at.tail = valid.size() - 4 - 4 * log.size();

    // What is current before each load: something other than the sample.
    BuildDefaultPalette(currentPalette);
    currentPalette.entries[8].block.hitType = 0;
    NewStage(current, currentPalette);
    // The explicit length keeps the trailing NUL inside the text, so a load that changed it would
    // fail the comparison.
    current.map.Items().Set(33, currentPalette.entries[3].item, std::string_view("keep\0", 5));
    // ExpectRefused requires this log still to be exactly {42} after a refused load.
    currentLog = {42};
  }

  // Loads bytes through the loader as the editor would and checks that they
  // are refused without touching the current data.
  // detail, when given, is part of the message: the refusal names the field.
  void ExpectRefused(const Bytes& bytes, const char* what, std::string_view detail = {}) {
    SCOPED_TRACE(what);
    test::WriteBytes(dir / "damaged.rpl3p432", bytes);
    // Copies taken before the load. memcmp on the settings catches a change to any byte, not just
    // to named fields.
    const Stage stageBefore = current;
    const Palette paletteBefore = currentPalette;
    test::FakeLoaderHost host;
    StageLoader loader(host);
    StageLoadRequest request;
    request.path = dir / "damaged.rpl3p432";
    request.forEditor = true;
    // Goes through StageLoader with forEditor set, the editor's own path, against the file written
    // above.
    const LoadResult result = loader.Load(request, current, currentPalette, &currentLog);
    EXPECT_EQ(result.status, LoadStatus::Damaged);
    EXPECT_NE(result.message.find("damaged.rpl3p432"), std::string::npos) << result.message;
    // With the default empty detail, only the file name check in the line above matters.
    EXPECT_NE(result.message.find(detail), std::string::npos) << result.message;
    EXPECT_FALSE(result.closeWindow);
    EXPECT_EQ(std::memcmp(&stageBefore.settings, &current.settings, sizeof(StageSettings)), 0);
    EXPECT_TRUE(stageBefore.map == current.map);
    EXPECT_TRUE(stageBefore.undoMap == current.undoMap);
    EXPECT_TRUE(paletteBefore == currentPalette);
    EXPECT_EQ(currentLog, std::vector<int32_t>{42});
  }

  Bytes With(const std::function<void(Bytes&)>& damage) const {
    // Each case damages its own copy, so valid stays the same for every case.
    Bytes bytes = valid;
    damage(bytes);
    return bytes;
  }

  test::TempDir dir;
  Stage sample;
  Palette samplePalette;
  std::vector<int32_t> log = {1, 2, 3, 4};
  Bytes valid;
  // Zeroed until SetUp computes the offsets.
  Layout at{};
  Stage current;
  Palette currentPalette;
  std::vector<int32_t> currentLog;
};

TEST_F(DamagedFiles, TheLayoutUsedBelowMatchesTheFile) {
  // Guards the offsets the cases rely on.
  int32_t value = 0;
  // The expected values are 32 chips wide, 3 characters, 2 slots on the first one, 3 items, a
  // first message of 4 bytes and a replay count of 4.
  std::memcpy(&value, &valid[at.settings + offsetof(StageSettings, widthChips)], 4);
  EXPECT_EQ(value, 32);
  std::memcpy(&value, &valid[at.characters], 4);
  EXPECT_EQ(value, 3);
  std::memcpy(&value, &valid[at.firstSlotCount], 4);
  EXPECT_EQ(value, 2);
  std::memcpy(&value, &valid[at.items], 4);
  EXPECT_EQ(value, 3);
  std::memcpy(&value, &valid[at.firstMessageLength], 4);
  EXPECT_EQ(value, 4);
  std::memcpy(&value, &valid[at.tail], 4);
  EXPECT_EQ(value, 4);
}

TEST_F(DamagedFiles, BadSettingsAreRefusedNamingTheField) {
  // Each case stores values at settings offsets; the message must contain detail.
  using Field = std::pair<std::size_t, int32_t>;
  auto ints = [this](std::vector<Field> fields) {
    // fields is copied into the returned lambda, so that lambda stays usable after ints returns.
    return [this, fields](Bytes& b) {
      for (const auto& [offset, value] : fields) Put<int32_t>(b, at.settings + offset, value);
    };
  };
  auto gravity = [this](double value) {
    return [this, value](Bytes& b) { Put<double>(b, at.settings + offsetof(StageSettings, gravity), value); };
  };
  constexpr std::size_t kWidth = offsetof(StageSettings, widthChips);
  constexpr std::size_t kShift = offsetof(StageSettings, widthShift);
  constexpr std::size_t kWidthPx = offsetof(StageSettings, widthPixels);
  constexpr std::size_t kHeight = offsetof(StageSettings, heightChips);
  constexpr std::size_t kHeightPx = offsetof(StageSettings, heightPixels);
  struct Case {
    const char* detail;
    std::function<void(Bytes&)> damage;
  };
  // Some cases set shift and pixels to match the width, such as 1024 chips with shift 10 and 32768
  // pixels. That way only the chip range rule is broken. "width shift 6" changes the shift alone.
  const Case cases[] = {
      {"width 33 chips", ints({{kWidth, 33}})},
      {"width 1024 chips", ints({{kWidth, 1024}, {kShift, 10}, {kWidthPx, 1024 * 32}})},
      {"width 16 chips", ints({{kWidth, 16}, {kShift, 4}, {kWidthPx, 512}})},
      {"width shift 6", ints({{kShift, 6}})},
      {"height 14 chips", ints({{kHeight, 14}, {kHeightPx, 14 * 32}})},
      {"height 513 chips", ints({{kHeight, 513}, {kHeightPx, 513 * 32}})},
      {"size in pixels", ints({{kWidthPx, 1000}})},
      {"background 10 is outside 0..9", ints({{offsetof(StageSettings, backgroundIndex), 10}})},
      {"hit-test level 0 is outside 1..19", ints({{offsetof(StageSettings, hitTestLevel), 0}})},
      {"hit-test level 20", ints({{offsetof(StageSettings, hitTestLevel), 20}})},
      {"frame rate 29 is outside 30..120", ints({{offsetof(StageSettings, frameRate), 29}})},
      {"frame rate 121", ints({{offsetof(StageSettings, frameRate), 121}})},
      {"time limit 9 is outside 10..601", ints({{offsetof(StageSettings, timeLimit), 9}})},
      {"time limit 602", ints({{offsetof(StageSettings, timeLimit), 602}})},
      {"horizontal auto-scroll 122 is outside -120..121", ints({{offsetof(StageSettings, autoScrollX), 122}})},
      {"vertical auto-scroll -121", ints({{offsetof(StageSettings, autoScrollY), -121}})},
      {"gravity is not a number", gravity(std::numeric_limits<double>::quiet_NaN())},
      {"gravity is not a number", gravity(-std::numeric_limits<double>::infinity())},
      {"gravity 0.900000 is outside 0.1..0.8", gravity(0.9)},
      {"gravity 0.000000", gravity(0.0)},
      {"largest horizontal scroll 13 is outside -1..12", ints({{offsetof(StageSettings, scrollMaxX), 13}})},
      {"smallest vertical scroll 1 is outside -1..0", ints({{offsetof(StageSettings, scrollMinY), 1}})},
      {"smallest horizontal scroll -2", ints({{offsetof(StageSettings, scrollMinX), -2}})},
      {"largest vertical scroll 2147483647", ints({{offsetof(StageSettings, scrollMaxY), 2147483647}})},
  };
  // detail serves both as the trace name and as the fragment the message must contain.
  for (const Case& c : cases) ExpectRefused(With(c.damage), c.detail, c.detail);
}

TEST_F(DamagedFiles, SettingsAtTheEndsOfTheirRangesLoad) {
  const std::size_t s = at.settings;
  Bytes bytes = valid;
  // Each value written here is the end of its range, and every one must still be accepted.
  Put<int32_t>(bytes, s + offsetof(StageSettings, timeLimit), 10);
  Put<int32_t>(bytes, s + offsetof(StageSettings, autoScrollX), -120);
  Put<int32_t>(bytes, s + offsetof(StageSettings, autoScrollY), 121);
  Put<int32_t>(bytes, s + offsetof(StageSettings, frameRate), 120);
  Put<int32_t>(bytes, s + offsetof(StageSettings, hitTestLevel), 19);
  Put<int32_t>(bytes, s + offsetof(StageSettings, scrollMaxX), 12);
  Put<int32_t>(bytes, s + offsetof(StageSettings, scrollMinY), 0);
  // 0.1 stepped up seven times by the editor lands just below 0.8.
  double stepped = 0.1;
  for (int i = 0; i < 7; ++i) stepped += 0.1;
  Put<double>(bytes, s + offsetof(StageSettings, gravity), stepped);
  LoadedStage loaded;
  std::string error;
  // Parses the bytes directly, without the loader or a file.
  EXPECT_TRUE(ParseStageImage(bytes, false, loaded, error)) << error;
}

TEST_F(DamagedFiles, StoredDerivedPhysicsAreRecomputed) {
  // Two billion sub-steps and nonsense doubles in the derived fields: the
  // reader takes none of them.
  Bytes bytes = valid;
  const std::size_t s = at.settings;
  // Only the hit-test level and gravity are real inputs. Everything written after them is a
  // derived field and is filled with nonsense values.
  Put<int32_t>(bytes, s + offsetof(StageSettings, hitTestLevel), 15);
  Put<double>(bytes, s + offsetof(StageSettings, gravity), 0.8);
  Put<int32_t>(bytes, s + offsetof(StageSettings, subSteps), 2000000000);
  // The local at is a byte offset within StageSettings. The loop fills every double from
  // subStepsAsDouble up to subStepsTimes6 with NaN.
  for (std::size_t at = offsetof(StageSettings, subStepsAsDouble); at < offsetof(StageSettings, subStepsTimes6);
       at += sizeof(double))
    Put<double>(bytes, s + at, std::numeric_limits<double>::quiet_NaN());
  Put<int32_t>(bytes, s + offsetof(StageSettings, subStepsTimes6), -1);
  Put<int32_t>(bytes, s + offsetof(StageSettings, subStepsTimes30), 1 << 30);
  LoadedStage loaded;
  std::string error;
  ASSERT_TRUE(ParseStageImage(bytes, false, loaded, error)) << error;
  StageSettings want = loaded.stage.settings;
  UpdateDerivedPhysics(want, 15);
  // want is the loaded settings run through UpdateDerivedPhysics again. A byte-equal match means
  // each derived field was recomputed and none was taken from the file.
  EXPECT_EQ(std::memcmp(&want, &loaded.stage.settings, sizeof want), 0);
  EXPECT_EQ(loaded.stage.settings.subSteps, 5);
  EXPECT_EQ(loaded.stage.settings.speedCap, 60.0);
  // With 5 sub-steps, gravity 0.8 becomes 0.8 / 25 per sub-step.
  EXPECT_DOUBLE_EQ(loaded.stage.settings.gravityPerSubStep, 0.8 / 25);
}

TEST_F(DamagedFiles, BadCountsPositionsAndSlotsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  const std::size_t firstX = at.characters + 4;
  const std::size_t firstSlot = at.firstSlotCount + 4;
  const Case cases[] = {
      {"negative character count", [&](Bytes& b) { Put<int32_t>(b, at.characters, -1); }},
      {"more characters than cells", [&](Bytes& b) { Put<int32_t>(b, at.characters, 32 * 15 + 1); }},
      {"character right of the map", [&](Bytes& b) { Put<uint16_t>(b, firstX, 32); }},
      {"character below the map", [&](Bytes& b) { Put<uint16_t>(b, firstX + 2, 15); }},
      {"two characters on one cell",
       [&](Bytes& b) {
         // The second character starts right after the first one's full record. Copying the first
         // one's 4-byte position there puts both characters on cell (5, 5).
         const std::size_t second = at.characters + 4 + (4 + 33 + 4 + 2 * 34);
         std::memcpy(&b[second], &b[firstX], 4);
       }},
      {"13 action slots", [&](Bytes& b) { Put<int32_t>(b, at.firstSlotCount, 13); }},
      {"negative action count", [&](Bytes& b) { Put<int32_t>(b, at.firstSlotCount, -1); }},
      {"slot 12", [&](Bytes& b) { Put<int32_t>(b, firstSlot, 12); }},
      {"slot -1", [&](Bytes& b) { Put<int32_t>(b, firstSlot, -1); }},
      {"slot twice", [&](Bytes& b) { Put<int32_t>(b, firstSlot + 34, 3); }},
      {"negative item count", [&](Bytes& b) { Put<int32_t>(b, at.items, -7); }},
      {"message beyond the file", [&](Bytes& b) { Put<int32_t>(b, at.firstMessageLength, 1 << 30); }},
      {"negative message length", [&](Bytes& b) { Put<int32_t>(b, at.firstMessageLength, -1); }},
      {"replay count too large", [&](Bytes& b) { Put<int32_t>(b, at.tail, 5); }},
      {"bytes after the replay", [&](Bytes& b) { Put<int32_t>(b, at.tail, 3); }},
      {"half a replay count", [&](Bytes& b) { b.resize(at.tail + 2); }},
      {"palette action count",
       [&](Bytes& b) { Put<int32_t>(b, 4 + 3 * 65 * 32 + 65 * 16 + 33, 99); }},
      {"empty file", [&](Bytes& b) { b.clear(); }},
      {"version only", [&](Bytes& b) { b.resize(4); }},
  };
  for (const Case& c : cases) ExpectRefused(With(c.damage), c.what);
}

TEST_F(DamagedFiles, OutOfRangeIndexesAreRefusedNamingTheField) {
  // One byte of a definition set outside the range its tables and sheets have.
  const std::size_t enemy = at.characters + 4 + 4;          // the enemy at (5, 5)
  // Past the slot count and the 4-byte slot number lies the first ActionDef.
  const std::size_t enemySlot3 = at.firstSlotCount + 4 + 4;  // its first present slot, number 3
  const std::size_t item = at.items + 4 + 4;                 // the item at (6, 5)
  const std::size_t paletteBlock2 = 4 + 3 * 65 * 32 + 2 * 16;
  // Palette character entries are 33 + 4 bytes apart, so entry 2 starts 74 bytes into that
  // section.
  const std::size_t paletteChar2 = 4 + 3 * 65 * 32 + 65 * 16 + 2 * (33 + 4);
  struct Case {
    std::size_t at;
    int8_t value;
    const char* detail;
  };
  const Case cases[] = {
      {enemy + offsetof(CharDef, moveType), 12, "character at 5,5: moveType 12 is outside 0..11"},
      {enemy + offsetof(CharDef, graphic), 52, "character at 5,5: graphic 52 is outside 1..51"},
      {enemy + offsetof(CharDef, appearFlag), 33, "character at 5,5: appearFlag 33 is outside 0..32"},
      {enemy + offsetof(CharDef, kind), 0, "character at 5,5: kind 0 is outside 1..2"},
      {enemySlot3 + offsetof(ActionDef, formation), 6, "character at 5,5: action slot 3 formation 6 is outside 0..5"},
      {enemySlot3 + offsetof(ActionDef, actionType), -1, "character at 5,5: action slot 3 actionType -1"},
      {enemySlot3 + offsetof(ActionDef, pickupItem), 65, "character at 5,5: action slot 3 pickupItem 65"},
      {item + offsetof(ItemDef, effectSound), 17, "item at 6,5: effectSound 17 is outside 0..16"},
      {item + offsetof(ItemDef, flagNumber), 127, "item at 6,5: flagNumber 127 is outside 0..32"},
      {at.blocks + offsetof(BlockDef, graphic), 52, "block at 0,0: graphic 52 is outside 0..51"},
      {at.blocks + 16 * 33 + offsetof(BlockDef, blockAction), 7, "block at 1,1: blockAction 7 is outside 0..6"},
      {paletteBlock2 + offsetof(BlockDef, hitType), 3, "palette entry 2 block: hitType 3 is outside 0..2"},
      {paletteChar2 + offsetof(CharDef, facing), 2, "palette entry 2 character: facing 2 is outside 0..1"},
  };
  for (const Case& c : cases)
    ExpectRefused(With([&](Bytes& b) { Put<int8_t>(b, c.at, c.value); }), c.detail, c.detail);
}

TEST_F(DamagedFiles, EveryCutInsideTheStageIsRefused) {
  // Section starts and their neighbours, then a sweep through the file. A cut
  // exactly where the replay tail begins is a valid plain stage file.
  std::vector<std::size_t> cuts;
  for (std::size_t section : {at.settings, at.blocks, at.characters, at.items, at.firstMessageLength})
    for (std::size_t d : {std::size_t{1}, std::size_t{0}}) cuts.push_back(section - d);
  // At tail + 4 the replay count is present but none of its entries.
  cuts.push_back(at.tail + 4);
  cuts.push_back(valid.size() - 1);
  // Stepping by 997 from 3 stays below tail, since a cut exactly at tail would be a valid plain
  // stage.
  for (std::size_t cut = 3; cut < at.tail; cut += 997) cuts.push_back(cut);
  for (std::size_t cut : cuts) {
    Bytes bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(cut));
    ExpectRefused(bytes, ("cut at " + std::to_string(cut)).c_str());
  }
}

TEST_F(DamagedFiles, TextsWithoutTheirEndAreMended) {
  Bytes bytes = valid;
  // The block name of picture 0 fills all 32 bytes; the music path all 260.
  std::memset(&bytes[4], 'A', 32);
  std::memset(&bytes[at.settings + offsetof(StageSettings, bgmPath)], 'B', 260);
  LoadedStage loaded;
  std::string error;
  ASSERT_TRUE(ParseStageImage(bytes, false, loaded, error)) << error;
  // The reader writes the terminator into the last byte, so 32 'A's come back as 31 and 260 'B's
  // as 259.
  EXPECT_EQ(std::string(loaded.palette.blockNames[0].data()), std::string(31, 'A'));
  EXPECT_EQ(std::string(loaded.stage.settings.bgmPath), std::string(259, 'B'));
}

TEST_F(DamagedFiles, DamagedPaletteFilesAreRefused) {
  // Palette files are checked through LoadPaletteFile against the sample palette's own
  // serialization.
  const Bytes good = SerializePalette(samplePalette);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  const std::size_t charsAt = 4 + 3 * 65 * 32 + 65 * 16;
  const Case cases[] = {
      {"cut in the names", [](Bytes& b) { b.resize(1000); }},
      {"cut in the items", [](Bytes& b) { b.resize(b.size() - 10); }},
      {"action count", [&](Bytes& b) { Put<int32_t>(b, charsAt + 33, 12 + 1); }},
      {"character move type", [&](Bytes& b) { Put<int8_t>(b, charsAt + 2 * 37 + offsetof(CharDef, moveType), 99); }},
      {"block graphic", [&](Bytes& b) { Put<int8_t>(b, 4 + 3 * 65 * 32 + 16 * 64, -1); }},
      {"bytes after the palette", [](Bytes& b) { b.push_back(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = good;
    c.damage(bytes);
    test::WriteBytes(dir / "bad.plt3p", bytes);
    const Palette before = currentPalette;
    const LoadResult result = LoadPaletteFile(dir / "bad.plt3p", currentPalette);
    EXPECT_EQ(result.status, LoadStatus::Damaged);
    EXPECT_FALSE(result.message.empty());
    // Each refused load must leave the current palette equal to the copy taken before it.
    EXPECT_TRUE(before == currentPalette);
  }
}

}  // namespace
}  // namespace vh::stage
