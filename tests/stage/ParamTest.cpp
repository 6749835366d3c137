/*
 * Tests the parameter tables behind the property pages, together with the default palette.
 * ForEveryDescriptor walks every state of the fields others depend on and hands each descriptor to
 * a callback, which the range test uses to check labels, byte-width bounds and defaults. Further
 * tests check that resetting dependents to their defaults settles, and that each parameter maps
 * onto exactly one byte of its record. Others check spot rows of the tables, how FormatParamValue
 * renders values, the value-name lists built by rule, and how ApplyActionDefaults fills action
 * slots.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "stage/Palette.h"
#include "stage/ParamDesc.h"
#include "base/ShiftJis.h"
#include "stage/ValueNames.h"

namespace vh::stage {
namespace {

// Converts a UTF-8 literal through base::Sjis, so that expected labels and formatted values are
// compared in the same encoding the tables produce.
std::string S(std::string_view utf8) { return std::string(base::Sjis(utf8).view()); }

TEST(DefaultPalette, EntriesHoldTheirDefaults) {
  Palette p;
  BuildDefaultPalette(p);
  // Entry 0 stays the zero cell.
  const CellRecord& empty = p.entries[0];
  EXPECT_EQ(empty, CellRecord{});

  const CharDef& player = p.entries[1].chara;
  EXPECT_EQ(player.kind, kCharPlayer);
  EXPECT_EQ(player.faction, 1);
  EXPECT_EQ(player.hp, 10);
  EXPECT_EQ(player.speed, 4);
  EXPECT_EQ(player.friction, 3);
  EXPECT_EQ(player.inertiaType, 0);
  EXPECT_EQ(player.maxSpeed, 0);  // not applicable without inertia
  EXPECT_EQ(player.graphic, 1);
  EXPECT_EQ(player.giantScale, 1);
  EXPECT_EQ(player.group, 0);

  const CharDef& enemy = p.entries[2].chara;
  EXPECT_EQ(enemy.kind, kCharEnemy);
  EXPECT_EQ(enemy.faction, 2);
  EXPECT_EQ(enemy.damage, 4);
  EXPECT_EQ(enemy.speed, 0);       // not applicable while moveType is 0
  EXPECT_EQ(enemy.moveRange, 0);
  EXPECT_EQ(enemy.cloneSpeed, 0);
  EXPECT_EQ(enemy.graphic, 2);

  // The sampled entries from 51 upward all use graphic 51 in each of their three records.
  for (int i : {51, 52, 60, 64}) {
    EXPECT_EQ(p.entries[i].block.graphic, 51);
    EXPECT_EQ(p.entries[i].chara.graphic, 51);
    EXPECT_EQ(p.entries[i].item.graphic, 51);
  }
  const BlockDef& block = p.entries[7].block;
  EXPECT_EQ(block.hitType, 2);
  EXPECT_EQ(block.ignoreFaction, -1);
  EXPECT_EQ(block.blockActionValue, 0);
  const ItemDef& item = p.entries[7].item;
  EXPECT_EQ(item.stageClear, -1);
  EXPECT_EQ(item.warpX, -1);
  EXPECT_EQ(item.warpY, -1);
  // Every item field that can leave the player's value unchanged defaults to kKeepsPlayerValue.
  for (int8_t keeps : {item.giantScale, item.damage, item.impact, item.flight, item.speed, item.inertiaType,
                       item.maxSpeed, item.scrollX, item.scrollY})
    EXPECT_EQ(keeps, kKeepsPlayerValue);
  EXPECT_EQ(item.messageLength, 0);

  // Absent action slots end all zero but for the key: none for the player and
  // items, "automatic, added" for enemies.
  for (int k = 0; k < kActionSlotCount; ++k) {
    ActionDef want{};
    EXPECT_EQ(player.actions[k], want);
    EXPECT_EQ(item.actions[k], want);
    want.useKey = -1;
    EXPECT_EQ(enemy.actions[k], want);
  }
  // All default entry names are empty.
  for (const NameTable* names : {&p.blockNames, &p.charNames, &p.itemNames})
    for (const EntryName& name : *names) EXPECT_EQ(name, EntryName{});
}

// Every state of the fields others depend on, with a callback per descriptor.
// Owner kinds 1 and 2; block actions 0..6; enemy and player move types 0..11
// and inertia 0..2; action types 0..13 with every formation and key.
struct ParamVisit {
  // Which record table the descriptor comes from.
  RecordKind record;
  // Parameter index within that record's table.
  int index;
  ParamDesc desc;
  // Names the dependency state, for failure traces.
  std::string state;
};

// Blocks get 7 states, and characters 2 kinds × 12 move types × 3 inertia types = 72. The item
// gets only its zero state, and actions get 2 owners × 14 types × 6 formations × 11 keys = 1848.
// In each state, every parameter index of the record is described.
void ForEveryDescriptor(const std::function<void(const ParamVisit&)>& visit) {
  for (int action = 0; action <= 6; ++action) {
    BlockDef block{};
    block.blockAction = static_cast<int8_t>(action);
    for (int j = 0; j < kBlockParamCount; ++j)
      visit({RecordKind::Block, j, DescribeBlockParam(block, j), "block action " + std::to_string(action)});
  }
  for (int kind : {1, 2})
    for (int moveType = 0; moveType <= 11; ++moveType)
      for (int inertia = 0; inertia <= 2; ++inertia) {
        CharDef chara{};
        chara.kind = static_cast<int8_t>(kind);
        chara.moveType = static_cast<int8_t>(moveType);
        chara.inertiaType = static_cast<int8_t>(inertia);
        const std::string state = "kind " + std::to_string(kind) + " move " + std::to_string(moveType) +
                                  " inertia " + std::to_string(inertia);
        for (int j = 0; j < kRecordParamCount; ++j)
          visit({RecordKind::Character, j, DescribeCharParam(chara, j), state});
      }
  for (int j = 0; j < kRecordParamCount; ++j) visit({RecordKind::Item, j, DescribeItemParam(ItemDef{}, j), "item"});
  for (int owner : {1, 2})
    for (int type = 0; type <= 13; ++type)
      for (int formation = 0; formation <= 5; ++formation)
        for (int key = -2; key <= 8; ++key) {
          ActionDef action{};
          action.actionType = static_cast<int8_t>(type);
          action.formation = static_cast<int8_t>(formation);
          action.useKey = static_cast<int8_t>(key);
          const std::string state = "owner " + std::to_string(owner) + " type " + std::to_string(type) +
                                    " formation " + std::to_string(formation) + " key " + std::to_string(key);
          for (int j = 0; j < kActionParamCount; ++j)
            visit({RecordKind::Action, j, DescribeActionParam(owner, action, j), state});
        }
}

// Each descriptor needs a label, and the message descriptor stops there because it has no numeric
// range. Any other range must fit the field's byte: 0..255 when unsigned, otherwise -128..127.
TEST(ParamTables, EveryParameterIsLabelledWithASaneRangeHoldingItsDefault) {
  int visited = 0;
  ForEveryDescriptor([&](const ParamVisit& v) {
    ++visited;
    SCOPED_TRACE(v.state + " parameter " + std::string(ParamFieldName(v.record, v.index)));
    const ParamDesc& d = v.desc;
    EXPECT_FALSE(d.label.empty());
    if (d.IsMessage()) return;
    const bool isUnsigned = ParamWidthOf(v.record, v.index) == ParamWidth::UnsignedByte;
    EXPECT_GE(d.min, isUnsigned ? 0 : -128);
    EXPECT_LE(d.max, isUnsigned ? 255 : 127);
    EXPECT_LE(d.min, d.max);
    // A parameter that does not apply must default to 0.
    if (!d.Applicable()) {
      EXPECT_EQ(d.def, 0);
      return;
    }
    // Outside the range only "ｿﾉﾏﾏ" and the "no picture" 0 of a block or item.
    const bool noPicture = (v.record == RecordKind::Block || v.record == RecordKind::Item) && v.index == 0;
    if (d.def == kKeepsPlayerValue || (noPicture && d.def == 0)) return;
    EXPECT_GE(d.def, d.min);
    EXPECT_LE(d.def, d.max);
  });
  // The total assumes 8 block, 23 character or item, and 25 action parameters per state: 56 + 1656
  // + 23 + 46200 = 47935 visits.
  EXPECT_EQ(visited, 7 * 8 + 2 * 12 * 3 * 23 + 23 + 2 * 14 * 6 * 11 * 25);
}

// What the property pages do after a step: reset the dependent parameters in
// order to the defaults DescribeParam gives at that moment. Afterwards every
// parameter must hold the default of the record as it now is.
TEST(ParamTables, DependencyResetsLandOnTheDefaults) {
  // Only block parameter 7 is reset here, as the one tied to blockAction.
  for (int action = 0; action <= 6; ++action) {
    BlockDef block{};
    block.blockAction = static_cast<int8_t>(action);
    ParamField(block, 7).Set(DescribeBlockParam(block, 7).def);
    EXPECT_EQ(ParamField(block, 7).Get(), DescribeBlockParam(block, 7).def) << action;
  }
  for (int kind : {1, 2})
    for (int moveType = 0; moveType <= 11; ++moveType)
      for (int inertia = 0; inertia <= 2; ++inertia) {
        CharDef chara{};
        chara.kind = static_cast<int8_t>(kind);
        chara.moveType = static_cast<int8_t>(moveType);
        chara.inertiaType = static_cast<int8_t>(inertia);
        constexpr int kDependents[] = {13, 14, 15, 16, 17, 18, 19, 22};  // on moveType and inertiaType
        // All dependents are set in index order before any is checked, so this fails if setting
        // one dependent changes the default another reports.
        for (int j : kDependents) ParamField(chara, j).Set(DescribeCharParam(chara, j).def);
        for (int j : kDependents)
          EXPECT_EQ(ParamField(chara, j).Get(), DescribeCharParam(chara, j).def)
              << "kind " << kind << " move " << moveType << " parameter " << j;
      }
  for (int owner : {1, 2})
    for (int type = 0; type <= 13; ++type)
      for (int key = -2; key <= 8; ++key) {
        ActionDef action{};
        action.actionType = static_cast<int8_t>(type);
        action.useKey = static_cast<int8_t>(key);
        // Resets the action's parameters in index order, then compares each with its default
        // described afresh for the same owner.
        for (int j = 0; j < kRecordParamCount; ++j) ParamField(action, j).Set(DescribeActionParam(owner, action, j).def);
        for (int j = 0; j < kRecordParamCount; ++j)
          EXPECT_EQ(ParamField(action, j).Get(), DescribeActionParam(owner, action, j).def)
              << "owner " << owner << " type " << type << " key " << key << " parameter " << j;
      }
}

// Each parameter is one byte of its record (the message its int32 length),
// no two share a byte, and the names are unique.
TEST(ParamTables, FieldsLieInsideTheirRecordsOneByteEach) {
  // The record arrives by value as a zero record, so base points at a copy that stays all zero
  // while each parameter is written into its own copy.
  auto check = [](auto record, RecordKind kind) {
    const auto* base = reinterpret_cast<const uint8_t*>(&record);
    std::set<std::ptrdiff_t> offsets;
    std::set<std::string_view> names;
    for (int j = 0; j < ParamCount(kind); ++j) {
      SCOPED_TRACE(std::string(ParamFieldName(kind, j)));
      auto changed = record;
      const ParamFieldRef field = ParamField(changed, j);
      const std::ptrdiff_t offset = field.address - reinterpret_cast<const uint8_t*>(&changed);
      // Offsets must be unique across parameters, and so must names.
      EXPECT_TRUE(offsets.insert(offset).second);
      EXPECT_TRUE(names.insert(ParamFieldName(kind, j)).second);
      // The message parameter refers to the int32 messageLength rather than a byte, so only its
      // offset is checked.
      if (field.width == ParamWidth::Message) {
        EXPECT_EQ(offset, static_cast<std::ptrdiff_t>(offsetof(ItemDef, messageLength)));
        continue;
      }
      ASSERT_GE(offset, 0);
      ASSERT_LT(static_cast<std::size_t>(offset), sizeof record);
      // Writing -1 (byte 0xFF) must change exactly one byte of the zero record. Reading it back
      // gives 255 for an unsigned field or -1 for a signed one.
      field.Set(-1);
      const auto* bytes = reinterpret_cast<const uint8_t*>(&changed);
      int differing = 0;
      for (std::size_t b = 0; b < sizeof record; ++b) differing += bytes[b] != base[b] ? 1 : 0;
      EXPECT_EQ(differing, 1);
      EXPECT_EQ(field.Get(), field.width == ParamWidth::UnsignedByte ? 255 : -1);
    }
  };
  check(BlockDef{}, RecordKind::Block);
  check(CharDef{}, RecordKind::Character);
  check(ItemDef{}, RecordKind::Item);
  check(ActionDef{}, RecordKind::Action);
  // A few fields by name, so the tables cannot be shifted as a whole.
  CharDef chara{};
  // Pinned indexes: character 8 is hp, action 23 is actionType, action 24 is useKey, and item 17
  // is named inertiaType.
  ParamField(chara, 8).Set(255);
  EXPECT_EQ(chara.hp, 255);
  ActionDef action{};
  ParamField(action, 23).Set(7);
  ParamField(action, 24).Set(-2);
  EXPECT_EQ(action.actionType, 7);
  EXPECT_EQ(action.useKey, -2);
  EXPECT_EQ(ParamFieldName(RecordKind::Item, 17), "inertiaType");
}

// A few rows as the property pages show them, from the dependency tables.
TEST(DescribeParam, SpotValuesOfTheDependencyTables) {
  // For an enemy with moveType 4, character parameter 14 ranges -1..1 and parameter 18 does not
  // apply.
  CharDef enemy{};
  enemy.kind = kCharEnemy;
  enemy.moveType = 4;
  ParamDesc d = DescribeCharParam(enemy, 14);
  EXPECT_EQ(d.label, S("^ｽﾋﾟｰﾄﾞ@"));
  EXPECT_EQ(std::make_pair(d.min, d.max), std::make_pair(-1, 1));
  EXPECT_FALSE(DescribeCharParam(enemy, 18).Applicable());

  ActionDef jump{};
  jump.actionType = 2;
  // For a player action of type 2, parameter 3 spans 1..20 with default 7.
  d = DescribeActionParam(kCharPlayer, jump, 3);
  EXPECT_EQ(d.label, S("^ｼﾞｬﾝﾌﾟ@ﾘｮｸ"));
  EXPECT_EQ(std::make_tuple(d.min, d.max, d.def), std::make_tuple(1, 20, 7));

  ActionDef shot{};
  shot.actionType = 1;
  shot.useKey = 3;
  // Action parameter 1 depends on the key: with useKey 3 it does not apply, and with -1 it ranges
  // 0..120.
  EXPECT_FALSE(DescribeActionParam(kCharPlayer, shot, 1).Applicable());
  shot.useKey = -1;
  d = DescribeActionParam(kCharPlayer, shot, 1);
  EXPECT_EQ(std::make_pair(d.min, d.max), std::make_pair(0, 120));

  // For an enemy owner, formation 2 gives parameter 18 the range 0..120 with default 30.
  shot.formation = 2;
  d = DescribeActionParam(kCharEnemy, shot, 18);
  EXPECT_EQ(d.label, S("ｶｸﾄﾞ"));
  EXPECT_EQ(std::make_tuple(d.min, d.max, d.def), std::make_tuple(0, 120, 30));

  BlockDef block{};
  block.blockAction = 4;
  d = DescribeBlockParam(block, 7);
  EXPECT_EQ(d.label, S("^ｽﾋﾟｰﾄﾞ@/"));
  EXPECT_EQ(std::make_tuple(d.min, d.max, d.def), std::make_tuple(2, 5, 2));

  // The page-level entry point reaches the message descriptor through the item page and
  // kMessageParam.
  d = DescribeParam(ParamPage::Item, kMessageParam, 0, block, enemy, ItemDef{}, shot);
  EXPECT_TRUE(d.IsMessage());
  EXPECT_EQ(d.label, S("^ﾒｯｾｰｼﾞ@"));
}

// A parameter that does not apply shows "----" whatever its value. Values with a name show the
// name, and others show the number. Here the single-digit values 4 and 0 come out with a leading
// space, while -1, 200 and 250 do not.
TEST(ValueDisplay, NamesNumbersAndNotApplicable) {
  ActionDef shot{};
  shot.actionType = 1;
  CharDef enemy{};
  enemy.kind = kCharEnemy;
  enemy.moveType = 4;
  ItemDef item{};
  struct Case {
    RecordKind record;
    int index;
    ParamDesc desc;
    int value;
    const char* shown;
  };
  const Case cases[] = {
      {RecordKind::Character, 18, DescribeCharParam(enemy, 18), 5, "----"},
      {RecordKind::Character, 8, DescribeCharParam(enemy, 8), 255, "ﾑﾃｷ"},
      {RecordKind::Character, 8, DescribeCharParam(enemy, 8), 200, "200"},
      {RecordKind::Character, 9, DescribeCharParam(enemy, 9), 4, " 4"},
      {RecordKind::Character, 14, DescribeCharParam(enemy, 14), -1, "-1"},
      {RecordKind::Character, 3, DescribeCharParam(enemy, 3), 19, "5-XｶﾞﾒﾝﾅｲA"},
      {RecordKind::Character, 3, DescribeCharParam(enemy, 3), 126, "ﾅｼ-^ｵｰﾙ@"},
      {RecordKind::Character, 3, DescribeCharParam(enemy, 3), 68, "1-YｶﾞﾒﾝﾅｲB"},
      {RecordKind::Character, 11, DescribeCharParam(enemy, 11), 23, "ﾏｴ1^ﾌﾞﾛｯｸ@A"},
      {RecordKind::Character, 11, DescribeCharParam(enemy, 11), 22, "10^ﾌﾞﾛｯｸ@B"},
      {RecordKind::Character, 5, DescribeCharParam(enemy, 5), 4, "16ﾊﾞｲ"},
      {RecordKind::Character, 16, DescribeCharParam(enemy, 16), -1, "^ﾌﾞﾛｯｸ@ﾏﾃﾞ"},
      {RecordKind::Item, 11, DescribeItemParam(item, 11), -127, "ｿﾉﾏﾏ"},
      {RecordKind::Item, 11, DescribeItemParam(item, 11), 10, "100ﾊﾞｲ"},
      {RecordKind::Item, 12, DescribeItemParam(item, 12), 0, " 0"},
      {RecordKind::Item, 4, DescribeItemParam(item, 4), 3, "^ｽﾃｰｼﾞ@3ﾍ"},
      {RecordKind::Item, 19, DescribeItemParam(item, 19), 121, "ｺﾃｲ"},
      {RecordKind::Item, 22, DescribeItemParam(item, 22), 16, "^ｴﾗｰ@"},
      {RecordKind::Action, 0, DescribeActionParam(kCharEnemy, shot, 0), 42, "ﾏｴ10^ﾌﾞﾛ@B"},
      {RecordKind::Action, 24, DescribeActionParam(kCharPlayer, ActionDef{}, 24), 7, "^ｱｸｼｮﾝ@C(ﾂｲｶ)"},
      {RecordKind::Action, 24, DescribeActionParam(kCharPlayer, ActionDef{}, 24), -2, "^ｵｰﾄ@(ﾍﾝｺｳ)"},
      {RecordKind::Action, 4, DescribeActionParam(kCharPlayer, shot, 4), 250, "250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(FormatParamValue(c.record, c.index, c.desc, c.value), S(c.shown));
  }
}

TEST(ValueNames, ListsBuiltByRuleHaveEveryValue) {
  // The group list has one entry per value 0..126, in order.
  const auto group = ValueNamesOf(RecordKind::Character, 3);
  ASSERT_EQ(group.size(), 127u);
  for (int v = 0; v < 127; ++v) EXPECT_EQ(group[v].value, v);
  EXPECT_EQ(group[0].name.view(), S("ﾅｼ-ｶﾞﾒﾝﾅｲA"));
  EXPECT_EQ(group[5].name.view(), S("ﾅｼ-YｶﾞﾒﾝﾅｲB"));
  EXPECT_EQ(group[65].name.view(), S("20-YｶﾞﾒﾝﾅｲA"));
  // Action parameter 0's list runs from -2 to 42, 45 values in all, so index 2 + 12 holds value
  // 12.
  const auto territory = ValueNamesOf(RecordKind::Action, 0);
  ASSERT_EQ(territory.size(), 45u);
  EXPECT_EQ(territory.front().value, -2);
  EXPECT_EQ(territory.back().value, 42);
  EXPECT_EQ(territory[2 + 12].name.view(), S("0^ﾌﾞﾛｯｸ@B"));
  // Character parameter 9 has no name for 4, which is why it prints as " 4" above.
  EXPECT_FALSE(FindValueName(RecordKind::Character, 9, 4).has_value());
}

// Slots marked in present keep their contents, including useKey 0. Every other enemy slot becomes
// the zero action with useKey -1.
TEST(ApplyActionDefaults, FillsOnlyAbsentSlots) {
  CharDef enemy{};
  enemy.kind = kCharEnemy;
  enemy.actions[4].actionType = 1;
  enemy.actions[4].speed = 9;
  ActionSlotSet present;
  present.set(4);
  ApplyActionDefaults(enemy, present);
  EXPECT_EQ(enemy.actions[4].speed, 9);
  EXPECT_EQ(enemy.actions[4].useKey, 0);
  for (int k : {0, 3, 5, 11}) {
    ActionDef want{};
    want.useKey = -1;
    EXPECT_EQ(enemy.actions[k], want) << k;
  }
  // A slot holding values is defaulted parameter by parameter: its type
  // decides the rows.
  CharDef player{};
  player.kind = kCharPlayer;
  player.actions[0].actionType = 2;
  // With an empty set, slot 0 counts as absent even though it held type 2. It ends with type 0,
  // useInterval 0 and useDuration 7, the same 7 that type 2 gives parameter 3 above.
  ApplyActionDefaults(player, {});
  EXPECT_EQ(player.actions[0].actionType, 0);
  EXPECT_EQ(player.actions[0].useDuration, 7);
  EXPECT_EQ(player.actions[0].useInterval, 0);
}

}  // namespace
}  // namespace vh::stage
