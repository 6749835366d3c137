/*
 * Fills palette entries, their actions and map cells with per-parameter defaults, and builds the
 * palette used when none can be read. Each Apply*Defaults walks a record's parameters in index
 * order through ParamField and stores the default that the matching Describe*Param gives for that
 * index. Action slots go through ApplyAllActionDefaults: slots in the present set are kept, slots
 * with any nonzero field are defaulted in place, and all-zero slots take one cached defaulted
 * copy. BuildDefaultPalette sets each entry's kind before defaulting, so character defaults follow
 * that kind, and sets the graphics last.
 */
#include "stage/Palette.h"

#include <algorithm>
#include <optional>

#include "stage/ParamDesc.h"
#include "stage/StageMap.h"

namespace vh::stage {

namespace {

// The owner kind is passed separately because an item's actions are defaulted as a player's
// (kCharPlayer), not by a kind stored in the action.
void ApplyOneActionDefaults(ActionDef& action, int ownerKind) {
  for (int j = 0; j < kActionParamCount; ++j)
    ParamField(action, j).Set(DescribeActionParam(ownerKind, action, j).def);
}

// A slot counts as empty only when it equals a value-initialized ActionDef, so one nonzero field
// is enough to take the in-place path below.
bool IsZero(const ActionDef& action) { return action == ActionDef{}; }

void ApplyAllActionDefaults(ActionDef (&actions)[kActionSlotCount], int ownerKind,
                            ActionSlotSet present) {
  // An empty slot always ends the same way for one owner kind; work it out once.
  std::optional<ActionDef> emptySlotDefaults;
  for (int k = 0; k < kActionSlotCount; ++k) {
    // Slots in present keep their values untouched.
    if (present.test(static_cast<std::size_t>(k))) continue;
    // A nonzero slot is defaulted on its own record, because the fields it has not yet overwritten
    // are visible to DescribeActionParam and can change its result, so the shared copy would not
    // fit it.
    if (!IsZero(actions[k])) {
      ApplyOneActionDefaults(actions[k], ownerKind);
      continue;
    }
    // The empty-slot result is computed at the first empty slot only; later empty slots just copy
    // it.
    if (!emptySlotDefaults) {
      emptySlotDefaults = ActionDef{};
      ApplyOneActionDefaults(*emptySlotDefaults, ownerKind);
    }
    actions[k] = *emptySlotDefaults;
  }
}

}  // namespace

// entry must be 0..64, since operator[] on std::array does not check it; the string and
// messageLength are changed together.
void SetEntryMessage(Palette& palette, int entry, std::string_view message) {
  palette.messages[entry].assign(message);
  palette.entries[entry].item.messageLength = static_cast<int32_t>(message.size());
}

void ApplyBlockDefaults(BlockDef& block) {
  for (int j = 0; j < kBlockParamCount; ++j) ParamField(block, j).Set(DescribeBlockParam(block, j).def);
}

void ApplyCharDefaults(CharDef& chara) {
  for (int j = 0; j < kRecordParamCount; ++j) ParamField(chara, j).Set(DescribeCharParam(chara, j).def);
  ApplyAllActionDefaults(chara.actions, chara.kind, {});
}

void ApplyItemDefaults(ItemDef& item) {
  for (int j = 0; j < kRecordParamCount; ++j)
    if (j != kMessageParam) ParamField(item, j).Set(DescribeItemParam(item, j).def);
  ApplyAllActionDefaults(item.actions, kCharPlayer, {});
}

void ApplyActionDefaults(CharDef& chara, ActionSlotSet present) {
  ApplyAllActionDefaults(chara.actions, chara.kind, present);
}

void ApplyActionDefaults(ItemDef& item, ActionSlotSet present) {
  ApplyAllActionDefaults(item.actions, kCharPlayer, present);
}

void ApplyPaletteDefaults(Palette& palette, bool placedOnly) {
  for (int i = 1; i < kPaletteEntryCount; ++i) {
    CellRecord& entry = palette.entries[i];
    ApplyBlockDefaults(entry.block);
    // With placedOnly, graphic 0 marks an unused part; the block is always defaulted.
    if (!placedOnly || entry.chara.graphic != 0) ApplyCharDefaults(entry.chara);
    if (!placedOnly || entry.item.graphic != 0) ApplyItemDefaults(entry.item);
  }
}

void ApplyPaletteDefaults(StageMap& map, bool placedOnly) {
  for (int i = 0; i < map.Shape().CellCount(); ++i) {
    ApplyBlockDefaults(map.Block(i));
    // Unlike the palette overload, index 0 is included, and placement is tested by Has rather than
    // by the graphic.
    if (!placedOnly || map.Characters().Has(i)) ApplyCharDefaults(map.Characters().Mutable(i));
    if (!placedOnly || map.Items().Has(i)) ApplyItemDefaults(map.Items().Mutable(i));
  }
}

// part must be 0, 1 or 2; any other value indexes past the three-element array.
NameTable& NameTableOf(Palette& palette, int part) {
  NameTable* tables[] = {&palette.blockNames, &palette.charNames, &palette.itemNames};
  return *tables[part];
}

void BuildDefaultPalette(Palette& palette) {
  palette = Palette{};
  // Kinds must be set before ApplyPaletteDefaults, since ApplyCharDefaults defaults the actions by
  // chara.kind; entry 0 keeps the kind of a value-initialized record.
  palette.entries[kPlayerEntry].chara.kind = kCharPlayer;
  for (int i = 2; i < kPaletteEntryCount; ++i) palette.entries[i].chara.kind = kCharEnemy;
  ApplyPaletteDefaults(palette, false);
  for (int i = 0; i < kPaletteEntryCount; ++i) {
    // Graphics are written after defaulting and replace whatever default it gave; for example i =
    // 0 gives 0, i = 30 gives 30, and i = 64 gives 51.
    const auto picture = static_cast<int8_t>(std::min(i, kPictureCount));
    palette.entries[i].block.graphic = picture;
    palette.entries[i].chara.graphic = picture;
    palette.entries[i].item.graphic = picture;
  }
}

}  // namespace vh::stage
