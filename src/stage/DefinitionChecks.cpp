#include "stage/DefinitionChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "stage/Palette.h"
#include "stage/ParamDesc.h"
#include "stage/StageMap.h"

namespace vh::stage {

namespace {

// One checked field: where it is, its name, the widest range the editor can
// leave in it (over every owner kind and every row of the dependency tables),
// and whether the item value -127 "ｿﾉﾏﾏ" is allowed besides.
struct Rule {
  std::size_t offset;
  std::size_t size;
  const char* field;
  int lo, hi;
  bool keepsPlayerValue;
};

#define VH_RULE(Record, field, lo, hi) Rule{offsetof(Record, field), sizeof(Record::field), #field, lo, hi, false}
#define VH_RULE_OR_KEEP(Record, field, lo, hi) \
  Rule{offsetof(Record, field), sizeof(Record::field), #field, lo, hi, true}

// The rule, field by field. A stage or palette file holding a value outside
// the range is refused; an older file's converted value is clamped into it.
// Bounded where used: values inside the range that still do not suit every use.
//
// | Record | Field            | Range      | Used as                                          |
// |--------|------------------|------------|--------------------------------------------------|
// | block  | graphic          | 0..51      | cell of the block sheet (0 = no block)           |
// | block  | appearFlag       | 0..32      | stage flag n, bit n - 1 of a 32-bit mask         |
// | block  | hitType          | 0..2       | block class of the collision                     |
// | block  | ignoreFaction    | -1..7      | faction compared with the faction lists (0..7)   |
// | block  | blockAction      | 0..6       | block effect and its dependency row              |
// | char   | kind             | 1..2       | player or enemy column, class of the object      |
// | char   | graphic          | 1..51      | row of the character sheets (slot 6 + 2 g / 13)  |
// | char   | facing           | 0..1       | plain or mirrored sheet                          |
// | char   | appearFlag       | 0..32      | stage flag                                       |
// | char   | group            | 0..126     | group table                                      |
// | char   | giantScale       | 1..10      | size multiplier, scale list                      |
// | char   | territory        | -2..42     | territory table                                  |
// | char   | moveType         | 0..11      | movement handler table (12 entries)              |
// | char   | flight           | 0..4       | flight type                                      |
// | char   | inertiaType      | 0..2       | inertia handler                                  |
// | char   | faction          | 0..7       | faction lists                                    |
// | item   | graphic          | 1..51      | cell pair of the item sheet                      |
// | item   | appearFlag       | 0..32      | stage flag                                       |
// | item   | pickup           | 0..2       | pick-up rule                                     |
// | item   | stageClear       | -1..9      | next stage number                                |
// | item   | flagOp           | 0..2       | flag operation                                   |
// | item   | flagNumber       | 0..32      | stage flag                                       |
// | item   | warpX, warpY     | -1..127    | target chip (-1 = no warp)                       |
// | item   | giantScale       | 1..10, -127| the player's scale                               |
// | item   | flight           | 0..3, -127 | the player's flight type                         |
// | item   | inertiaType      | 0..2, -127 | the player's inertia handler                     |
// | item   | effectSound      | 0..16      | EffectSoundIds                                   |
// | action | actionType       | 0..13      | action handler tables                            |
// | action | useKey           | -2..8      | the player's five action lists                   |
// | action | territory        | -2..42     | territory table                                  |
// | action | faction          | -1..7      | faction lists (-1 = the owner's)                 |
// | action | graphic          | 0..64      | shot sheet row, or palette entry of a summon     |
// | action | moveType         | 0..4       | FormationTable[7 + moveType]                     |
// | action | formation        | 0..5       | FormationTable[formation]                        |
// | action | direction        | 0..11      | direction code                                   |
// | action | pickupItem       | 0..64      | palette entry dropped                            |
//
// Why refuse: the editor never leaves a value outside these ranges (it clamps
// on every step and resets dependent fields to their defaults), and a
// half-working stage is worse than a message. Why clamp older files: their
// records lack fields that today's carry (a zero scale, a zero facing byte),
// and nothing else can read them any more.
// Bounded where used: the ranges are the widest over all dependency rows, and
// older conversions (and other tools) keep values that fit another row: a shot
// with an action graphic 27..64 or a direction 6..11, an enemy action of type
// 11..13 (the enemy handler table has 12 entries). The code using those picks
// its table entry with a bound.
constexpr Rule kBlockRules[] = {
    VH_RULE(BlockDef, graphic, 0, 51),       VH_RULE(BlockDef, appearFlag, 0, 32),
    VH_RULE(BlockDef, hitType, 0, 2),        VH_RULE(BlockDef, ignoreFaction, -1, 7),
    VH_RULE(BlockDef, blockAction, 0, 6),
};

constexpr Rule kCharRules[] = {
    VH_RULE(CharDef, kind, 1, 2),         VH_RULE(CharDef, graphic, 1, 51),      VH_RULE(CharDef, facing, 0, 1),
    VH_RULE(CharDef, appearFlag, 0, 32),  VH_RULE(CharDef, group, 0, 126),       VH_RULE(CharDef, giantScale, 1, 10),
    VH_RULE(CharDef, territory, -2, 42),  VH_RULE(CharDef, moveType, 0, 11),     VH_RULE(CharDef, flight, 0, 4),
    VH_RULE(CharDef, inertiaType, 0, 2),  VH_RULE(CharDef, faction, 0, 7),
};

constexpr Rule kItemRules[] = {
    VH_RULE(ItemDef, graphic, 1, 51),   VH_RULE(ItemDef, appearFlag, 0, 32),  VH_RULE(ItemDef, pickup, 0, 2),
    VH_RULE(ItemDef, stageClear, -1, 9), VH_RULE(ItemDef, flagOp, 0, 2),      VH_RULE(ItemDef, flagNumber, 0, 32),
    VH_RULE(ItemDef, warpX, -1, 127),   VH_RULE(ItemDef, warpY, -1, 127),     VH_RULE_OR_KEEP(ItemDef, giantScale, 1, 10),
    VH_RULE_OR_KEEP(ItemDef, flight, 0, 3), VH_RULE_OR_KEEP(ItemDef, inertiaType, 0, 2),
    VH_RULE(ItemDef, effectSound, 0, 16),
};

constexpr Rule kActionRules[] = {
    VH_RULE(ActionDef, actionType, 0, 13), VH_RULE(ActionDef, useKey, -2, 8),    VH_RULE(ActionDef, territory, -2, 42),
    VH_RULE(ActionDef, faction, -1, 7),    VH_RULE(ActionDef, graphic, 0, 64),   VH_RULE(ActionDef, moveType, 0, 4),
    VH_RULE(ActionDef, formation, 0, 5),   VH_RULE(ActionDef, direction, 0, 11), VH_RULE(ActionDef, pickupItem, 0, 64),
};

#undef VH_RULE
#undef VH_RULE_OR_KEEP

// Every checked field is a signed byte inside its record.
template <std::size_t N>
constexpr bool RulesFit(const Rule (&rules)[N], std::size_t recordSize) {
  for (const Rule& rule : rules)
    if (rule.size != 1 || rule.offset >= recordSize) return false;
  return true;
}
static_assert(RulesFit(kBlockRules, sizeof(BlockDef)) && RulesFit(kCharRules, sizeof(CharDef)) &&
              RulesFit(kItemRules, sizeof(ItemDef)) && RulesFit(kActionRules, sizeof(ActionDef)));

template <class Record>
std::string FirstFault(const Record& record, std::span<const Rule> rules) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  for (const Rule& rule : rules) {
    const int value = static_cast<int8_t>(bytes[rule.offset]);
    if (value >= rule.lo && value <= rule.hi) continue;
    if (rule.keepsPlayerValue && value == kKeepsPlayerValue) continue;
    return std::string(rule.field) + " " + std::to_string(value) + " is outside " + std::to_string(rule.lo) +
           ".." + std::to_string(rule.hi);
  }
  return {};
}

std::string ActionsFault(const ActionDef (&actions)[kActionSlotCount]) {
  for (int k = 0; k < kActionSlotCount; ++k)
    if (std::string fault = ActionFault(actions[k]); !fault.empty())
      return "action slot " + std::to_string(k) + " " + fault;
  return {};
}

bool IsEmpty(const ItemDef& item) {
  ItemDef bare = item;
  bare.messageLength = 0;
  bare.messageText = 0;
  return bare == ItemDef{};
}

template <class Record>
void Clamp(Record& record, std::span<const Rule> rules) {
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  for (const Rule& rule : rules) {
    const int value = static_cast<int8_t>(bytes[rule.offset]);
    if (rule.keepsPlayerValue && value == kKeepsPlayerValue) continue;
    bytes[rule.offset] = static_cast<uint8_t>(std::clamp(value, rule.lo, rule.hi));
  }
}

void ClampActions(ActionDef (&actions)[kActionSlotCount]) {
  for (ActionDef& action : actions) Clamp(action, kActionRules);
}

void BoundChar(CharDef& chara) {
  Clamp(chara, kCharRules);
  ClampActions(chara.actions);
}

void BoundItem(ItemDef& item) {
  Clamp(item, kItemRules);
  ClampActions(item.actions);
}

std::string Where(const char* what, const StageMap& map, int index) {
  const GridShape& grid = map.Shape();
  return std::string(what) + " at " + std::to_string(grid.ColumnOf(index)) + "," + std::to_string(grid.RowOf(index)) +
         ": ";
}

}  // namespace

std::string BlockFault(const BlockDef& block) { return FirstFault(block, kBlockRules); }

std::string ActionFault(const ActionDef& action) { return FirstFault(action, kActionRules); }

std::string CharFault(const CharDef& chara) {
  if (chara == CharDef{}) return {};
  if (std::string fault = FirstFault(chara, kCharRules); !fault.empty()) return fault;
  return ActionsFault(chara.actions);
}

std::string ItemFault(const ItemDef& item) {
  if (IsEmpty(item)) return {};
  if (std::string fault = FirstFault(item, kItemRules); !fault.empty()) return fault;
  return ActionsFault(item.actions);
}

std::string PaletteFault(const Palette& palette) {
  for (int i = 1; i < kPaletteEntryCount; ++i) {
    const CellRecord& entry = palette.entries[i];
    const std::string where = "palette entry " + std::to_string(i);
    if (std::string fault = BlockFault(entry.block); !fault.empty()) return where + " block: " + fault;
    if (std::string fault = CharFault(entry.chara); !fault.empty()) return where + " character: " + fault;
    if (std::string fault = ItemFault(entry.item); !fault.empty()) return where + " item: " + fault;
  }
  return {};
}

std::string MapFault(const StageMap& map) {
  const std::span<const BlockDef> blocks = map.Blocks();
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (std::string fault = BlockFault(blocks[i]); !fault.empty())
      return Where("block", map, static_cast<int>(i)) + fault;
  std::string found;
  map.Characters().ForEach([&](int index, const CharDef& chara) {
    if (found.empty())
      if (std::string fault = CharFault(chara); !fault.empty()) found = Where("character", map, index) + fault;
  });
  if (!found.empty()) return found;
  map.Items().ForEach([&](int index, const ItemDef& item, std::string_view) {
    if (found.empty())
      if (std::string fault = ItemFault(item); !fault.empty()) found = Where("item", map, index) + fault;
  });
  return found;
}

void BoundDefinitions(Palette& palette) {
  for (int i = 1; i < kPaletteEntryCount; ++i) {
    CellRecord& entry = palette.entries[i];
    Clamp(entry.block, kBlockRules);
    if (entry.chara.graphic == 0)
      entry.chara = CharDef{};
    else
      BoundChar(entry.chara);
    if (entry.item.graphic == 0) {
      entry.item = ItemDef{};
      SetEntryMessage(palette, i, {});
    } else {
      BoundItem(entry.item);
    }
  }
}

void BoundDefinitions(StageMap& map) {
  for (BlockDef& block : map.Blocks()) Clamp(block, kBlockRules);
  std::vector<int> emptyChars;
  std::vector<int> emptyItems;
  map.Characters().ForEach([&](int index, const CharDef& chara) {
    if (chara.graphic == 0) emptyChars.push_back(index);
  });
  map.Items().ForEach([&](int index, const ItemDef& item, std::string_view) {
    if (item.graphic == 0) emptyItems.push_back(index);
  });
  CharacterCells& characters = map.Characters();
  ItemCells& items = map.Items();
  for (int index : emptyChars) characters.Clear(index);
  for (int index : emptyItems) items.Clear(index);
  characters.ForEach([&](int index, const CharDef&) { BoundChar(characters.Mutable(index)); });
  items.ForEach([&](int index, const ItemDef&, std::string_view) { BoundItem(items.Mutable(index)); });
}

}  // namespace vh::stage
