// The hand-written palette source: the shipped default palette builds and holds
// every kind of building block a stage needs; faulty sources are refused with
// the place of the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "PaletteSource.h"
#include "StageBuild.h"

namespace vh::cli {
namespace {

using namespace vh::stage;

// Loads tools/assetgen/palette/default.json, found two levels above VH_TEST_DATA. Returns null
// when the variable is unset or the load fails, and a failed load is also recorded as a test
// failure.
std::unique_ptr<Palette> ShippedPalette() {
  const char* data = std::getenv("VH_TEST_DATA");
  if (data == nullptr) return nullptr;
  const auto source = std::filesystem::path(data) / ".." / ".." / "tools" / "assetgen" / "palette" / "default.json";
  auto palette = std::make_unique<Palette>();
  std::string error;
  const bool loaded = LoadAnyPalette(source, *palette, error);
  EXPECT_TRUE(loaded) << error;
  return loaded ? std::move(palette) : nullptr;
}

// Entry 0 is skipped; the search starts at begin() + 1.
bool AnyEntry(const Palette& palette, const std::function<bool(const CellRecord&)>& test) {
  return std::any_of(palette.entries.begin() + 1, palette.entries.end(), test);
}

// With keyed set, the action must also sit on a key from 1 to 8.
bool HasAction(const ActionDef (&actions)[kActionSlotCount], int type, bool keyed) {
  return std::any_of(std::begin(actions), std::end(actions), [&](const ActionDef& a) {
    return a.actionType == type && (!keyed || (a.useKey >= 1 && a.useKey <= 8));
  });
}

TEST(PaletteSource, ShippedPaletteNamesEveryPicture) {
  const auto palette = ShippedPalette();
  ASSERT_NE(palette, nullptr);
  for (int entry = 1; entry < kPaletteEntryCount; ++entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    const CellRecord& record = palette->entries[entry];
    ASSERT_NE(record.block.graphic, 0);
    ASSERT_NE(record.chara.graphic, 0);
    ASSERT_NE(record.item.graphic, 0);
    // Names are indexed by picture number, and a nonzero first character means a name is present.
    EXPECT_NE(palette->blockNames[record.block.graphic][0], '\0');
    EXPECT_NE(palette->charNames[record.chara.graphic][0], '\0');
    EXPECT_NE(palette->itemNames[record.item.graphic][0], '\0');
    // Only kPlayerEntry's character is the player; every other entry's is an enemy.
    EXPECT_EQ(record.chara.kind, entry == kPlayerEntry ? kCharPlayer : kCharEnemy);
  }
}

TEST(PaletteSource, ShippedPlayerJumpsSwingsAndShootsOnItsKeys) {
  const auto palette = ShippedPalette();
  ASSERT_NE(palette, nullptr);
  const CharDef& player = palette->entries[kPlayerEntry].chara;
  const auto onKey = [&](int key, int type) {
    return std::any_of(std::begin(player.actions), std::end(player.actions),
                       [&](const ActionDef& a) { return a.useKey == key && a.actionType == type; });
  };
  // Keys 1, 2 and 3 are called A, B and C in the messages.
  EXPECT_TRUE(onKey(1, 2)) << "jump on key A";
  EXPECT_TRUE(onKey(2, 11)) << "sword on key B";
  EXPECT_TRUE(onKey(3, 1)) << "shot on key C";
}

// Each mechanic a stage designer reaches for has at least one entry.
TEST(PaletteSource, ShippedPaletteCoversTheMechanics) {
  const auto palette = ShippedPalette();
  ASSERT_NE(palette, nullptr);
  struct Need {
    const char* what;
    std::function<bool(const CellRecord&)> test;
  };
  // Each need is a test on one record. AnyEntry passes it when some entry from 1 upward meets it.
  std::vector<Need> needs = {
      {"solid block", [](const CellRecord& r) { return r.block.hitType == 2 && r.block.blockAction == 0; }},
      {"background block", [](const CellRecord& r) { return r.block.hitType == 0; }},
      {"deadly block", [](const CellRecord& r) { return r.block.hitType == 1; }},
      {"switch-flag block", [](const CellRecord& r) { return r.block.appearFlag != 0; }},
      {"faction block", [](const CellRecord& r) { return r.block.ignoreFaction >= 0; }},
      {"becomes-block character", [](const CellRecord& r) { return r.chara.becomesBlock == 1 && r.chara.hp < 255; }},
      {"boss", [](const CellRecord& r) { return r.chara.kind == kCharEnemy && r.chara.moveType == 11; }},
      {"summoner", [](const CellRecord& r) { return HasAction(r.chara.actions, 3, false); }},
      {"item summoner", [](const CellRecord& r) { return HasAction(r.chara.actions, 4, false); }},
      {"enemy jump", [](const CellRecord& r) { return r.chara.kind == kCharEnemy && HasAction(r.chara.actions, 2, false); }},
      {"goal", [](const CellRecord& r) { return r.item.stageClear == 0; }},
      {"clear-rate points", [](const CellRecord& r) { return r.item.score == 10; }},
      {"healing", [](const CellRecord& r) { return r.item.hpChangePercent > 0; }},
      {"hurting", [](const CellRecord& r) { return r.item.hpChangePercent < 0; }},
      {"growing", [](const CellRecord& r) { return r.item.giantScale > 1; }},
      {"shrinking", [](const CellRecord& r) { return r.item.giantScale == 1; }},
      {"flight", [](const CellRecord& r) { return r.item.flight > 0; }},
      {"speed", [](const CellRecord& r) { return r.item.speed > 4; }},
      {"inertia", [](const CellRecord& r) { return r.item.inertiaType > 0; }},
      {"time", [](const CellRecord& r) { return r.item.timeChange > 0; }},
      {"switch", [](const CellRecord& r) { return r.item.flagNumber != 0; }},
      {"warp", [](const CellRecord& r) { return r.item.warpX != -1; }},
      {"new action", [](const CellRecord& r) { return HasAction(r.item.actions, 1, true); }},
      {"message", [](const CellRecord& r) { return r.item.messageLength > 1; }},
  };
  // Block actions 1 to 6, enemy movement types 1 to 11 and shot formations 0 to 5 each need an
  // entry of their own.
  for (int action = 1; action <= 6; ++action)
    needs.push_back({"block action", [action](const CellRecord& r) { return r.block.blockAction == action; }});
  for (int move = 1; move <= 11; ++move)
    needs.push_back({"movement type", [move](const CellRecord& r) { return r.chara.kind == kCharEnemy && r.chara.moveType == move; }});
  for (int formation = 0; formation <= 5; ++formation)
    needs.push_back({"shot formation", [formation](const CellRecord& r) {
      return r.chara.kind == kCharEnemy && std::any_of(std::begin(r.chara.actions), std::end(r.chara.actions),
                                                       [&](const ActionDef& a) { return a.actionType == 1 && a.formation == formation; });
    }});
  // Moving platforms are characters that become blocks while moving with type 3, 6 or 8.
  for (const int move : {3, 6, 8})
    needs.push_back({"moving platform", [move](const CellRecord& r) { return r.chara.becomesBlock == 1 && r.chara.moveType == move; }});
  for (const Need& need : needs) EXPECT_TRUE(AnyEntry(*palette, need.test)) << need.what;
}

// Builds a full source: entry 1 as given, and every later entry using picture 2 in all three
// layers without names. Only entry 1 then decides whether picture 2 has names.
std::string WithEntry(const std::string& entry1) {
  std::string entries;
  for (int i = 1; i < kPaletteEntryCount; ++i) {
    const std::string n = std::to_string(i);
    entries += (i > 1 ? "," : "") + std::string("\"") + n + "\": " +
               (i == 1 ? entry1
                       : R"({"block": {"graphic": 2}, "character": {"graphic": 2}, "item": {"graphic": 2}})");
  }
  return R"({"entries": {)" + entries + "}}";
}

// Names block and item picture 2, but only character picture 1.
const std::string kNamedEntry1 =
    R"({"block": {"graphic": 2, "name": "ﾌﾞﾛｯｸ"}, "character": {"graphic": 1, "name": "ﾌﾟﾚｲﾔｰ"},
        "item": {"graphic": 2, "name": "ｱｲﾃﾑ"}})";

TEST(PaletteSource, NamesBelongToPictures) {
  auto palette = std::make_unique<Palette>();
  // Entry 1 names picture 2 of each layer that entry 2 then takes without
  // naming it; the enemy picture 2 needs a name of its own.
  const PaletteBuildResult built = BuildPaletteFromSource(WithEntry(kNamedEntry1), *palette);
  // The error uses the dotted path of the first place that needs a name it lacks.
  EXPECT_EQ(built.error, "entries.2.character: picture 2 has no name; give one with \"name\"");
}

TEST(PaletteSource, RefusesFaultySources) {
  struct Case {
    std::string source;
    std::string error;
  };
  // Entry 1 names block picture 2 "ｱ"; the case below has entry 2 name the same picture "ｳ".
  const std::string clash =
      R"({"block": {"graphic": 2, "name": "ｱ"}, "character": {"graphic": 1, "name": "ﾌﾟﾚｲﾔｰ"}, "item": {"graphic": 2, "name": "ｲ"}})";
  // The 32-byte case is six runs of five half-width kana plus two more, at one byte each. The
  // syntax case is 13 characters long, so column 14 lies just past the end.
  const Case cases[] = {
      {R"({"entries": {}})", "entries.1: missing"},
      {R"({"entries": {"1": {}}})", "entries.1.block: missing"},
      {WithEntry(R"({"block": {"graphic": 2, "name": ""}, "character": {"graphic": 1}, "item": {"graphic": 2}})"),
       "entries.1.block.name: is empty; a picture's name has at least one character"},
      {WithEntry(R"({"block": {"graphic": 2, "name": "ｱｲｳｴｵｱｲｳｴｵｱｲｳｴｵｱｲｳｴｵｱｲｳｴｵｱｲｳｴｵｱｲ"}, "character": {"graphic": 1}, "item": {"graphic": 2}})"),
       "entries.1.block.name: is 32 bytes in Shift-JIS; at most 31 fit"},
      {WithEntry(R"({"block": {"graphic": 2}, "character": {"graphic": 1}, "item": {"graphic": 2, "score": 11}})"),
       "entries.1.item.score: 11 is outside 0..10"},
      {R"({"entries": {"1": )" + clash + R"(, "2": {"block": {"graphic": 2, "name": "ｳ"}}}})",
       "entries.2.block.name: differs from the name entries.1.block.name gives picture 2; a name belongs to the picture"},
      {"{\"entries\": 3", "line 1, column 14: syntax error while parsing object - unexpected end of input; expected '}'"},
  };
  for (const Case& c : cases) {
    auto palette = std::make_unique<Palette>();
    // Marking a name beforehand means any write to the palette by a refused build shows up in the
    // comparison with before.
    palette->blockNames[5][0] = 'x';
    const Palette before = *palette;
    const PaletteBuildResult built = BuildPaletteFromSource(c.source, *palette);
    EXPECT_FALSE(built.ok);
    EXPECT_EQ(built.error, c.error);
    // Each refusal must leave every field as it was, including the marked name.
    EXPECT_EQ(*palette, before) << "a refused source leaves the palette as it was";
  }
}

}  // namespace
}  // namespace vh::cli
