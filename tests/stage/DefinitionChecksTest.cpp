/*
 * Tests the record checks and the bounding pass. Every value the parameter descriptors allow must
 * pass BlockFault, CharFault, ItemFault and ActionFault, and the default and sample data must be
 * fault-free. Each out-of-table index must be reported by PaletteFault or MapFault with a message
 * naming the entry or cell, the field, the value and the allowed range. BoundDefinitions must pull
 * damaged records back to data those checks accept. The fixture builds the default palette before
 * each test, and the tests damage only copies of it or a map made from it.
 */
#include "stage/DefinitionChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SampleStage.h"
#include "stage/Palette.h"
#include "stage/ParamDesc.h"
#include "stage/Stage.h"

namespace vh::stage {
namespace {

class DefinitionChecks : public ::testing::Test {
 protected:
  void SetUp() override { BuildDefaultPalette(palette); }

  const CharDef& Player() const { return palette.entries[kPlayerEntry].chara; }
  // Entry 2 is the default palette's enemy character; the player entry comes from kPlayerEntry
  // instead.
  const CharDef& Enemy() const { return palette.entries[2].chara; }

  Palette palette;
};

// Every value the property pages can step a parameter to, in every state of
// the fields it depends on, must load again.
TEST_F(DefinitionChecks, EveryValueTheEditorCanStoreIsAccepted) {
  // For each parameter that applies and is not the message, it tries the minimum, the maximum and
  // the default, each on a fresh copy of the record, and expects an empty fault string. When the
  // default cannot be stepped to, the minimum is tried a second time instead, so there are always
  // three tries. The describe and fault callables are passed in, so one lambda serves blocks,
  // characters, items and actions.
  auto expectEndsAccepted = [](auto record, auto describe, int count, auto fault, const std::string& state) {
    for (int j = 0; j < count; ++j) {
      const ParamDesc desc = describe(record, j);
      if (!desc.Applicable() || desc.IsMessage()) continue;
      // A default outside the range is "no picture" (0) or "ｿﾉﾏﾏ" (-127);
      // only the latter can be stepped to.
      const bool defaultReachable = (desc.def >= desc.min && desc.def <= desc.max) || desc.def == kKeepsPlayerValue;
      for (int value : {desc.min, desc.max, defaultReachable ? desc.def : desc.min}) {
        auto changed = record;
        ParamField(changed, j).Set(value);
        EXPECT_EQ(fault(changed), "") << state << " parameter " << j << " = " << value;
      }
    }
  };
  // Block parameter ranges depend on blockAction, so each action 0..6 is set on entry 1's block
  // before its parameters are tried.
  for (int action = 0; action <= 6; ++action) {
    BlockDef block = palette.entries[1].block;
    block.blockAction = static_cast<int8_t>(action);
    expectEndsAccepted(block, DescribeBlockParam, kBlockParamCount, BlockFault, "block action");
  }
  // Two bases × 12 move types × 3 inertia types give 72 character states; the state text names
  // kind and move type for failure output.
  for (const CharDef& base : {Player(), Enemy()})
    for (int moveType = 0; moveType <= 11; ++moveType)
      for (int inertia = 0; inertia <= 2; ++inertia) {
        CharDef chara = base;
        chara.moveType = static_cast<int8_t>(moveType);
        chara.inertiaType = static_cast<int8_t>(inertia);
        expectEndsAccepted(chara, DescribeCharParam, kRecordParamCount, CharFault,
                           "kind " + std::to_string(chara.kind) + " move " + std::to_string(moveType));
      }
  expectEndsAccepted(palette.entries[3].item, DescribeItemParam, kRecordParamCount, ItemFault, "item");
  // Types 0..13 and formations 0..5 are covered fully, but keys only at -2, -1, 0, 3 and 8, giving
  // 2 × 14 × 6 × 5 = 840 action states.
  for (int owner : {int{kCharPlayer}, int{kCharEnemy}})
    for (int type = 0; type <= 13; ++type)
      for (int formation = 0; formation <= 5; ++formation)
        for (int key : {-2, -1, 0, 3, 8}) {
          ActionDef action{};
          action.actionType = static_cast<int8_t>(type);
          action.formation = static_cast<int8_t>(formation);
          action.useKey = static_cast<int8_t>(key);
          // Binds the owner so the describer takes the (record, index) shape the checker calls it
          // with.
          auto describe = [owner](const ActionDef& a, int j) { return DescribeActionParam(owner, a, j); };
          expectEndsAccepted(action, describe, kActionParamCount, ActionFault,
                             "owner " + std::to_string(owner) + " type " + std::to_string(type));
        }
}

// A zero CharDef and an item that is zero but for its message length both pass, although the table
// below gives character and item graphic ranges starting at 1.
TEST_F(DefinitionChecks, BuiltAndSampleDataPass) {
  EXPECT_EQ(PaletteFault(palette), "");
  Stage stage;
  Palette samplePalette;
  test::BuildSampleStage(stage, samplePalette);
  EXPECT_EQ(PaletteFault(samplePalette), "");
  EXPECT_EQ(MapFault(stage.map), "");
  EXPECT_EQ(CharFault(CharDef{}), "");
  ItemDef messageOnly{};
  messageOnly.messageLength = 4;
  EXPECT_EQ(ItemFault(messageOnly), "");
}

// Each case damages one field of a fresh copy of entry 5. The expected text has the form "palette
// entry 5 <record>: <field> <value> is outside <min>..<max>", with "action slot K" inserted for a
// field of an action.
TEST_F(DefinitionChecks, IndexesOutsideTheirTablesAreNamed) {
  struct Case {
    std::function<void(CellRecord&)> damage;
    const char* fault;  // of the palette entry 5 that was damaged
  };
  const Case cases[] = {
      {[](CellRecord& e) { e.block.graphic = 52; }, "block: graphic 52 is outside 0..51"},
      {[](CellRecord& e) { e.block.appearFlag = 33; }, "block: appearFlag 33 is outside 0..32"},
      {[](CellRecord& e) { e.block.blockAction = 7; }, "block: blockAction 7 is outside 0..6"},
      {[](CellRecord& e) { e.block.ignoreFaction = -2; }, "block: ignoreFaction -2 is outside -1..7"},
      {[](CellRecord& e) { e.chara.kind = 3; }, "character: kind 3 is outside 1..2"},
      {[](CellRecord& e) { e.chara.graphic = -1; }, "character: graphic -1 is outside 1..51"},
      {[](CellRecord& e) { e.chara.facing = 2; }, "character: facing 2 is outside 0..1"},
      {[](CellRecord& e) { e.chara.group = -1; }, "character: group -1 is outside 0..126"},
      {[](CellRecord& e) { e.chara.giantScale = 0; }, "character: giantScale 0 is outside 1..10"},
      {[](CellRecord& e) { e.chara.moveType = 12; }, "character: moveType 12 is outside 0..11"},
      {[](CellRecord& e) { e.chara.faction = 8; }, "character: faction 8 is outside 0..7"},
      {[](CellRecord& e) { e.chara.territory = 43; }, "character: territory 43 is outside -2..42"},
      {[](CellRecord& e) { e.chara.actions[4].actionType = 14; },
       "character: action slot 4 actionType 14 is outside 0..13"},
      {[](CellRecord& e) { e.chara.actions[0].formation = 6; },
       "character: action slot 0 formation 6 is outside 0..5"},
      {[](CellRecord& e) { e.chara.actions[11].moveType = -1; },
       "character: action slot 11 moveType -1 is outside 0..4"},
      {[](CellRecord& e) { e.chara.actions[1].useKey = 9; }, "character: action slot 1 useKey 9 is outside -2..8"},
      {[](CellRecord& e) { e.chara.actions[1].graphic = 65; },
       "character: action slot 1 graphic 65 is outside 0..64"},
      {[](CellRecord& e) { e.chara.actions[2].direction = 12; },
       "character: action slot 2 direction 12 is outside 0..11"},
      {[](CellRecord& e) { e.chara.actions[3].faction = -2; },
       "character: action slot 3 faction -2 is outside -1..7"},
      {[](CellRecord& e) { e.item.graphic = 0; }, "item: graphic 0 is outside 1..51"},
      {[](CellRecord& e) { e.item.effectSound = 17; }, "item: effectSound 17 is outside 0..16"},
      {[](CellRecord& e) { e.item.flagNumber = 33; }, "item: flagNumber 33 is outside 0..32"},
      {[](CellRecord& e) { e.item.stageClear = 10; }, "item: stageClear 10 is outside -1..9"},
      {[](CellRecord& e) { e.item.warpY = -2; }, "item: warpY -2 is outside -1..127"},
      {[](CellRecord& e) { e.item.flight = 4; }, "item: flight 4 is outside 0..3"},
      {[](CellRecord& e) { e.item.giantScale = -126; }, "item: giantScale -126 is outside 1..10"},
      {[](CellRecord& e) { e.item.actions[7].pickupItem = 65; },
       "item: action slot 7 pickupItem 65 is outside 0..64"},
  };
  for (const Case& c : cases) {
    Palette damaged = palette;
    c.damage(damaged.entries[5]);
    // Only one field is damaged per copy, so the whole returned string must equal that single
    // fault.
    EXPECT_EQ(PaletteFault(damaged), std::string("palette entry 5 ") + c.fault);
  }
}

// MapFault names the cell as x,y instead of a palette entry. Each damage is undone before the next
// one (hitType back to 2, the character cleared), so every expectation names only the newly
// damaged cell.
TEST_F(DefinitionChecks, MapFaultsNameTheCell) {
  Stage stage;
  NewStage(stage, palette);
  StageMap& map = stage.map;
  map.Block(map.Shape().IndexOf(31, 14)).hitType = 3;
  EXPECT_EQ(MapFault(map), "block at 31,14: hitType 3 is outside 0..2");
  map.Block(map.Shape().IndexOf(31, 14)).hitType = 2;
  CharDef enemy = Enemy();
  enemy.actions[6].actionType = -1;
  map.Characters().Set(map.Shape().IndexOf(4, 9), enemy);
  EXPECT_EQ(MapFault(map), "character at 4,9: action slot 6 actionType -1 is outside 0..13");
  map.Characters().Clear(map.Shape().IndexOf(4, 9));
  ItemDef item = palette.entries[7].item;
  item.appearFlag = -1;
  map.Items().Set(map.Shape().IndexOf(2, 3), item, {});
  EXPECT_EQ(MapFault(map), "item at 2,3: appearFlag -1 is outside 0..32");
}

// Values are clamped to the nearer end of their range: graphic 100 becomes 51, giantScale 0
// becomes 1, facing -4 becomes 0, actionType 15 becomes 13, and effectSound -3 becomes 0. An item
// giantScale of kKeepsPlayerValue is left alone. A character or item with graphic 0 becomes the
// zero record instead, and entry 10's message is emptied as well.
TEST_F(DefinitionChecks, BoundingClampsValuesAndEmptiesRecordsWithoutAPicture) {
  Palette damaged = palette;
  CellRecord& entry = damaged.entries[9];
  entry.block.graphic = 100;
  entry.chara.giantScale = 0;
  entry.chara.facing = -4;
  entry.chara.actions[2].actionType = 15;
  entry.item.effectSound = -3;
  entry.item.giantScale = kKeepsPlayerValue;
  CellRecord& noPicture = damaged.entries[10];
  noPicture.chara.graphic = 0;
  noPicture.item.graphic = 0;
  // The explicit length keeps the trailing NUL as part of the three-byte message.
  SetEntryMessage(damaged, 10, std::string_view("hi\0", 3));
  BoundDefinitions(damaged);
  EXPECT_EQ(PaletteFault(damaged), "");
  EXPECT_EQ(entry.block.graphic, 51);
  EXPECT_EQ(entry.chara.giantScale, 1);
  EXPECT_EQ(entry.chara.facing, 0);
  EXPECT_EQ(entry.chara.actions[2].actionType, 13);
  EXPECT_EQ(entry.item.effectSound, 0);
  EXPECT_EQ(entry.item.giantScale, kKeepsPlayerValue);
  EXPECT_EQ(noPicture.chara, CharDef{});
  EXPECT_EQ(noPicture.item, ItemDef{});
  EXPECT_TRUE(damaged.messages[10].empty());

  // A map is bounded cell by cell the same way. The character with graphic 0 is removed outright:
  // Has is false and At reads the zero record. A giantScale of -8 rises to 1, and appearFlag 40
  // falls to 32.
  Stage stage;
  NewStage(stage, palette);
  StageMap& map = stage.map;
  CharDef ghost = Enemy();
  ghost.graphic = 0;
  map.Characters().Set(map.Shape().IndexOf(6, 6), ghost);
  CharDef tiny = Enemy();
  tiny.giantScale = -8;
  map.Characters().Set(map.Shape().IndexOf(7, 6), tiny);
  map.Block(map.Shape().IndexOf(3, 3)).appearFlag = 40;
  BoundDefinitions(map);
  EXPECT_EQ(MapFault(map), "");
  EXPECT_FALSE(map.Characters().Has(map.Shape().IndexOf(6, 6)));
  EXPECT_EQ(map.Characters().At(map.Shape().IndexOf(6, 6)), CharDef{});
  EXPECT_EQ(map.Characters().At(map.Shape().IndexOf(7, 6)).giantScale, 1);
  EXPECT_EQ(map.Block(map.Shape().IndexOf(3, 3)).appearFlag, 32);
}

}  // namespace
}  // namespace vh::stage
