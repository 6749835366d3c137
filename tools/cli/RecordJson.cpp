/*
 * Converts block, character, item and action records to JSON objects and back, naming each
 * parameter by its ParamDesc field name. Bytes that no parameter covers go into one hex
 * "reservedBytes" value. The writers emit every non-message parameter and add the reserved bytes
 * only when one of them is nonzero. The readers start from a zeroed record, fill every parameter
 * and reserved range, then call Finish so that any key left over is refused. Actions sit in an
 * "actions" object keyed by slot number; the reader reports which slots it saw so
 * ApplyActionDefaults can fill the others.
 */
#include "RecordJson.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "JsonText.h"
#include "stage/Palette.h"
#include "stage/ParamDesc.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

constexpr std::string_view kReservedKey = "reservedBytes";

struct ByteRange {
  std::size_t offset;
  std::size_t size;
};

// Each table lists, in ascending offset order, the bytes of one record type that carry no
// parameter. The hex string concatenates the ranges in this order, so reordering a table changes
// how existing dumps read back. For example, kCharReserved gathers 1 + 1 + 6 = 8 bytes.
constexpr ByteRange kBlockReserved[] = {{8, 8}};
constexpr ByteRange kCharReserved[] = {{17, 1}, {25, 1}, {27, 6}};
constexpr ByteRange kItemReserved[] = {{31, 3}};
constexpr ByteRange kActionReserved[] = {{7, 3}, {23, 2}};
constexpr ByteRange kSettingsReserved[] = {{300, 4}, {324, 4}, {392, 64}};

std::vector<uint8_t> Gather(const void* record, std::span<const ByteRange> ranges) {
  std::vector<uint8_t> bytes;
  for (const ByteRange& range : ranges) {
    const auto* from = static_cast<const uint8_t*>(record) + range.offset;
    bytes.insert(bytes.end(), from, from + range.size);
  }
  return bytes;
}

void AddReserved(Json& out, const void* record, std::span<const ByteRange> ranges) {
  const std::vector<uint8_t> bytes = Gather(record, ranges);
  // When all reserved bytes are zero the key is left out, which is the common case. The reader
  // treats a missing key as all zeros, so the same bytes come back.
  if (std::any_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0; }))
    out[std::string(kReservedKey)] = HexBytes(bytes.data(), bytes.size());
}

// The expected hex length is the sum of the range sizes, for example 8 bytes for a character.
// Without the key, every reserved range is written as zeros.
void ReadReserved(ObjectReader& in, void* record, std::span<const ByteRange> ranges) {
  std::size_t total = 0;
  for (const ByteRange& range : ranges) total += range.size;
  std::vector<uint8_t> bytes(total, 0);
  if (const Json* value = in.Optional(kReservedKey)) bytes = ReadHexBytes(*value, in.PathOf(kReservedKey), total);
  std::size_t at = 0;
  for (const ByteRange& range : ranges) {
    // Splits the flat vector back across the ranges in the same order Gather used, so byte at of
    // the hex lands at the same record offset it came from.
    std::memcpy(static_cast<uint8_t*>(record) + range.offset, bytes.data() + at, range.size);
    at += range.size;
  }
}

// Message-width parameters are skipped here; an item's message is written separately as "message"
// and "messageLength".
template <class Record>
void AddParams(Json& out, RecordKind kind, Record& record) {
  for (int i = 0; i < ParamCount(kind); ++i) {
    const ParamFieldRef field = ParamField(record, i);
    if (field.width != ParamWidth::Message) out[std::string(ParamFieldName(kind, i))] = field.Get();
  }
}

// A signed field accepts -128..127 and an unsigned one 0..255. ReadInteger refuses any other value
// at the key's path.
int ReadByte(ObjectReader& in, std::string_view key, bool isSigned) {
  return static_cast<int>(isSigned ? ReadInteger(in.Required(key), in.PathOf(key), -128, 127)
                                   : ReadInteger(in.Required(key), in.PathOf(key), 0, 255));
}

template <class Record>
void ReadParams(ObjectReader& in, RecordKind kind, Record& record) {
  for (int i = 0; i < ParamCount(kind); ++i) {
    const ParamFieldRef field = ParamField(record, i);
    if (field.width == ParamWidth::Message) continue;
    field.Set(ReadByte(in, ParamFieldName(kind, i), field.width == ParamWidth::SignedByte));
  }
}

Json ActionsJson(const ActionDef (&actions)[kActionSlotCount]) {
  Json out = Json::object();
  for (int slot = 0; slot < kActionSlotCount; ++slot) {
    if (!IsActionPresent(actions[slot])) continue;
    // The slot is copied because AddParams takes a non-const reference while actions is const.
    ActionDef action = actions[slot];
    Json params = Json::object();
    AddParams(params, RecordKind::Action, action);
    AddReserved(params, &action, kActionReserved);
    out[std::to_string(slot)] = std::move(params);
  }
  return out;
}

// "actions" is required but may leave slots out. Each slot that is given is zeroed before it is
// read. If a slot then reads as not present, it is refused, because the writer never prints such a
// slot and the dump would not round trip. The returned set marks the slots that were given.
ActionSlotSet ReadActionsJson(ObjectReader& owner, ActionDef (&actions)[kActionSlotCount]) {
  ObjectReader in(owner.Required("actions"), owner.PathOf("actions"));
  ActionSlotSet present;
  for (int slot = 0; slot < kActionSlotCount; ++slot) {
    const std::string key = std::to_string(slot);
    const Json* value = in.Optional(key);
    if (value == nullptr) continue;
    ObjectReader action(*value, in.PathOf(key));
    actions[slot] = ActionDef{};
    ReadParams(action, RecordKind::Action, actions[slot]);
    ReadReserved(action, &actions[slot], kActionReserved);
    action.Finish();
    if (!IsActionPresent(actions[slot]))
      Refuse(action.Path(), "a slot with actionType 0 and useKey 0 or -1 is not stored; leave it out");
    present.set(static_cast<std::size_t>(slot));
  }
  in.Finish();
  return present;
}

}  // namespace

Json BlockJson(BlockDef block) {
  Json out = Json::object();
  AddParams(out, RecordKind::Block, block);
  AddReserved(out, &block, kBlockReserved);
  return out;
}

Json CharJson(CharDef chara) {
  Json out = Json::object();
  out["kind"] = chara.kind;
  out["graphic"] = chara.graphic;
  out["facing"] = chara.facing;
  AddParams(out, RecordKind::Character, chara);
  AddReserved(out, &chara, kCharReserved);
  out["actions"] = ActionsJson(chara.actions);
  return out;
}

Json ItemJson(ItemDef item, std::string_view message) {
  Json out = Json::object();
  out["graphic"] = item.graphic;
  AddParams(out, RecordKind::Item, item);
  // The count is message.size(); by the reader's check below it includes the NUL.
  out["messageLength"] = static_cast<int>(message.size());
  out["message"] = MessageJson(message);
  out["messagePause"] = item.messagePause;
  AddReserved(out, &item, kItemReserved);
  out["actions"] = ActionsJson(item.actions);
  return out;
}

BlockDef ReadBlockJson(ObjectReader& in) {
  BlockDef block{};
  ReadParams(in, RecordKind::Block, block);
  ReadReserved(in, &block, kBlockReserved);
  in.Finish();
  return block;
}

CharDef ReadCharJson(ObjectReader& in) {
  CharDef chara{};
  chara.kind = static_cast<int8_t>(ReadByte(in, "kind", true));
  chara.facing = static_cast<int8_t>(ReadByte(in, "facing", true));
  ReadParams(in, RecordKind::Character, chara);
  ReadReserved(in, &chara, kCharReserved);
  // Only the slots not in the returned set get defaults, so the slots read from JSON keep their
  // values.
  ApplyActionDefaults(chara, ReadActionsJson(in, chara.actions));
  in.Finish();
  return chara;
}

ItemDef ReadItemJson(ObjectReader& in, std::string& message) {
  ItemDef item{};
  ReadParams(in, RecordKind::Item, item);
  message = ReadMessage(in.Required("message"), in.PathOf("message"));
  // The dump stores both the length and the text, so editing only one of them is caught. For
  // example, a 6-byte message with messageLength 5 is refused.
  const long long length = ReadInteger(in.Required("messageLength"), in.PathOf("messageLength"), 0, INT32_MAX);
  if (static_cast<std::size_t>(length) != message.size())
    Refuse(in.PathOf("messageLength"), std::to_string(length) + " does not match the message's " +
                                           std::to_string(message.size()) + " bytes (NUL included)");
  item.messageLength = static_cast<int32_t>(length);
  item.messagePause = static_cast<int8_t>(ReadByte(in, "messagePause", true));
  ReadReserved(in, &item, kItemReserved);
  ApplyActionDefaults(item, ReadActionsJson(in, item.actions));
  in.Finish();
  return item;
}

// The settings reserved ranges add up to 4 + 4 + 64 = 72 bytes of hex.
void AddSettingsReservedBytes(Json& out, const StageSettings& settings) {
  AddReserved(out, &settings, kSettingsReserved);
}

void ReadSettingsReservedBytes(ObjectReader& in, StageSettings& settings) {
  ReadReserved(in, &settings, kSettingsReserved);
}

}  // namespace vh::cli
