/*
 * Applies a person's parameter changes to a block, character or item record. Each Override
 * function reads its own extra keys, then OverrideParams writes every given parameter, resets to
 * its default any parameter that was not given but started or stopped applying, and checks each
 * given value against the range of the finished record. Characters and items then read their
 * action slots through the same routine, with the action descriptors chosen by the owner's kind.
 * Slots that end up with no type and no key are reset to what a reader gives an absent slot. Every
 * Override ends with Finish, so keys left over are refused.
 */
#include "ParamOverrides.h"

#include <bitset>
#include <vector>

#include "JsonText.h"
#include "stage/Palette.h"
#include "stage/ParamDesc.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

// The bitsets in OverrideParams are sized by this, so no record kind's ParamCount may exceed it.
constexpr int kMaxParams = kActionParamCount;

std::string RangeText(const ParamDesc& desc) {
  return std::to_string(desc.min) + ".." + std::to_string(desc.max);
}

// What makes a parameter not apply, for the message.
std::string_view RuledBy(RecordKind kind, int index) {
  switch (kind) {
    case RecordKind::Block: return "this blockAction";
    case RecordKind::Character:
      // Index 22 is tested before the index of 13 and up, so it names inertiaType even though it
      // also lies in the moveType range.
      return index == 22 ? "this inertiaType" : index >= 13 ? "this moveType" : "a player character";
    case RecordKind::Item: return "an item";
    case RecordKind::Action:
      if (index == 0) return "a player or item action";
      if (index == 1) return "this useKey";
      return index == 18 ? "this actionType and formation" : "this actionType";
  }
  return {};
}

// describe(record, index) gives the descriptor for the record as it is now.
template <class Record, class Describe>
void OverrideParams(ObjectReader& in, RecordKind kind, Record& record, Describe describe) {
  const int count = ParamCount(kind);
  // Applicability is taken before any value changes, so the later pass can tell which parameters
  // started or stopped applying.
  std::bitset<kMaxParams> appliedBefore;
  std::bitset<kMaxParams> given;
  for (int i = 0; i < count; ++i) appliedBefore[i] = describe(record, i).Applicable();
  for (int i = 0; i < count; ++i) {
    const ParamFieldRef field = ParamField(record, i);
    const std::string_view name = ParamFieldName(kind, i);
    // Message-width fields are never read from keys; OverrideItem reads the item's message on its
    // own.
    const Json* value = field.width == ParamWidth::Message ? nullptr : in.Optional(name);
    if (value == nullptr) continue;
    const bool isSigned = field.width == ParamWidth::SignedByte;
    // This bounds only what the field can store: -128..127 for signed bytes, 0..255 for the rest;
    // the descriptor's range is checked after all values are in.
    field.Set(static_cast<int>(ReadInteger(*value, in.PathOf(name), isSigned ? -128 : 0, isSigned ? 127 : 255)));
    given[i] = true;
  }
  // This pass runs only after every given value is set, because a parameter's descriptor can
  // depend on other parameters of the same record.
  for (int i = 0; i < count; ++i) {
    const ParamFieldRef field = ParamField(record, i);
    if (field.width == ParamWidth::Message) continue;
    const ParamDesc desc = describe(record, i);
    if (!given[i]) {
      // For example, if a given value makes parameter 5 start applying and 5 was not given, 5
      // takes desc.def.
      if (appliedBefore[i] != desc.Applicable()) field.Set(desc.def);
      continue;
    }
    const int value = field.Get();
    // The default passes even outside min..max: with min 1, max 10 and def 0, a value of 0 passes
    // while 11 is refused with "11 is outside 1..10".
    if (value == desc.def || (value >= desc.min && value <= desc.max)) continue;
    const std::string path = in.PathOf(ParamFieldName(kind, i));
    // A parameter that does not apply is reported with what rules it out, before any range text.
    if (!desc.Applicable())
      Refuse(path, "does not apply with " + std::string(RuledBy(kind, i)) + "; leave it out");
    Refuse(path, std::to_string(value) + " is outside " + RangeText(desc));
  }
}

// ownerKind picks the action descriptors; items pass kCharPlayer.
void OverrideActions(ObjectReader& owner, ActionDef (&actions)[kActionSlotCount], int ownerKind) {
  const Json* value = owner.Optional("actions");
  if (value == nullptr) return;
  ObjectReader in(*value, owner.PathOf("actions"));
  // Slots are keyed by their decimal number; any other key is left for in.Finish to refuse.
  for (int slot = 0; slot < kActionSlotCount; ++slot) {
    const Json* slotValue = in.Optional(std::to_string(slot));
    if (slotValue == nullptr) continue;
    ObjectReader action(*slotValue, in.PathOf(std::to_string(slot)));
    OverrideParams(action, RecordKind::Action, actions[slot], [ownerKind](const ActionDef& a, int i) {
      return DescribeActionParam(ownerKind, a, i);
    });
    // Refuses unknown keys inside this slot's object.
    action.Finish();
  }
  in.Finish();
}

// A slot that ends with no type and no key is not stored in files; it holds
// what a reader gives an absent slot.
template <class Record>
void ResetAbsentSlots(Record& record) {
  ActionSlotSet present;
  // Presence is taken after the overrides, so a slot the person emptied also gets the absent-slot
  // defaults.
  for (int slot = 0; slot < kActionSlotCount; ++slot) present[static_cast<std::size_t>(slot)] = IsActionPresent(record.actions[slot]);
  ApplyActionDefaults(record, present);
}

int ReadFlag(ObjectReader& in, std::string_view key, int current) {
  const Json* value = in.Optional(key);
  // An absent key keeps the current value; a given one must be 0 or 1.
  return value == nullptr ? current : static_cast<int>(ReadInteger(*value, in.PathOf(key), 0, 1));
}

}  // namespace

void OverrideBlock(ObjectReader& in, BlockDef& block) {
  OverrideParams(in, RecordKind::Block, block, [](const BlockDef& b, int i) { return DescribeBlockParam(b, i); });
  in.Finish();
}

void OverrideChar(ObjectReader& in, CharDef& chara) {
  chara.facing = static_cast<int8_t>(ReadFlag(in, "facing", chara.facing));
  OverrideParams(in, RecordKind::Character, chara, [](const CharDef& c, int i) { return DescribeCharParam(c, i); });
  // Uses the kind as it stands after the parameters were read.
  OverrideActions(in, chara.actions, chara.kind);
  // Runs after the actions are read, so it sees their final types and keys.
  ResetAbsentSlots(chara);
  in.Finish();
}

void OverrideItem(ObjectReader& in, ItemDef& item, std::string& message) {
  if (const Json* value = in.Optional("message")) {
    message = ReadMessage(*value, in.PathOf("message"));
    // The length follows the byte size of the new message text.
    item.messageLength = static_cast<int32_t>(message.size());
  }
  item.messagePause = static_cast<int8_t>(ReadFlag(in, "messagePause", item.messagePause));
  OverrideParams(in, RecordKind::Item, item, [](const ItemDef& it, int i) { return DescribeItemParam(it, i); });
  OverrideActions(in, item.actions, kCharPlayer);
  ResetAbsentSlots(item);
  in.Finish();
}

}  // namespace vh::cli
