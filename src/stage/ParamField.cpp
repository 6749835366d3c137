// Where each parameter is stored in its record, how wide it is and its name.
#include <cstddef>

#include "stage/ParamDesc.h"

namespace vh::stage {

namespace {

// One row per parameter: the byte offset in its record, the field's size, how the byte is
// interpreted, and the field's name as text.
struct FieldInfo {
  std::size_t offset;
  std::size_t size;
  ParamWidth width;
  std::string_view name;
};

// S reads a byte sign-extended (-128..127), U reads it as 0..255.
constexpr ParamWidth S = ParamWidth::SignedByte;
constexpr ParamWidth U = ParamWidth::UnsignedByte;

// The offset comes from the record itself and the name from the field, so the
// tables cannot drift from Definitions.h.
#define VH_FIELD(Record, field, width) \
  FieldInfo{offsetof(Record, field), sizeof(Record::field), width, #field}

// Row j is parameter j: Palette.cpp pairs ParamField(block, j) with DescribeBlockParam(block, j),
// so reordering rows changes which default lands on which field.
constexpr FieldInfo kBlockFields[kBlockParamCount] = {
    VH_FIELD(BlockDef, graphic, S),     VH_FIELD(BlockDef, appearFlag, S),  VH_FIELD(BlockDef, hitType, S),
    VH_FIELD(BlockDef, ignoreFaction, S), VH_FIELD(BlockDef, transparent, S), VH_FIELD(BlockDef, drawOrder, S),
    VH_FIELD(BlockDef, blockAction, S), VH_FIELD(BlockDef, blockActionValue, S),
};

// hp and damage are U rows: a stored byte of 0xC8 reads back as 200, where an S row of the same
// byte would read -56.
constexpr FieldInfo kCharFields[kRecordParamCount] = {
    VH_FIELD(CharDef, faction, S),     VH_FIELD(CharDef, graphic, S),      VH_FIELD(CharDef, appearFlag, S),
    VH_FIELD(CharDef, group, S),       VH_FIELD(CharDef, becomesBlock, S), VH_FIELD(CharDef, giantScale, S),
    VH_FIELD(CharDef, transparent, S), VH_FIELD(CharDef, drawOrder, S),    VH_FIELD(CharDef, hp, U),
    VH_FIELD(CharDef, damage, U),      VH_FIELD(CharDef, impact, S),       VH_FIELD(CharDef, territory, S),
    VH_FIELD(CharDef, moveType, S),    VH_FIELD(CharDef, flight, S),       VH_FIELD(CharDef, speed, S),
    VH_FIELD(CharDef, subSpeed, S),    VH_FIELD(CharDef, moveRange, S),    VH_FIELD(CharDef, cloneCount, S),
    VH_FIELD(CharDef, cloneSpeed, S),  VH_FIELD(CharDef, cloneRange, S),   VH_FIELD(CharDef, inertiaType, S),
    VH_FIELD(CharDef, friction, S),    VH_FIELD(CharDef, maxSpeed, S),
};

constexpr FieldInfo kItemFields[kRecordParamCount] = {
    VH_FIELD(ItemDef, graphic, S),         VH_FIELD(ItemDef, appearFlag, S), VH_FIELD(ItemDef, pickup, S),
    VH_FIELD(ItemDef, transparent, S),     VH_FIELD(ItemDef, stageClear, S), VH_FIELD(ItemDef, score, S),
    VH_FIELD(ItemDef, flagOp, S),          VH_FIELD(ItemDef, flagNumber, S), VH_FIELD(ItemDef, timeChange, S),
    VH_FIELD(ItemDef, warpX, S),           VH_FIELD(ItemDef, warpY, S),      VH_FIELD(ItemDef, giantScale, S),
    VH_FIELD(ItemDef, hpChangePercent, S), VH_FIELD(ItemDef, damage, S),     VH_FIELD(ItemDef, impact, S),
    VH_FIELD(ItemDef, flight, S),          VH_FIELD(ItemDef, speed, S),      VH_FIELD(ItemDef, inertiaType, S),
    VH_FIELD(ItemDef, maxSpeed, S),        VH_FIELD(ItemDef, scrollX, S),    VH_FIELD(ItemDef, scrollY, S),
    // The message parameter stands for the text held beside the record; its
    // field is the length that goes with it.
    FieldInfo{offsetof(ItemDef, messageLength), sizeof(ItemDef::messageLength), ParamWidth::Message, "message"},
    VH_FIELD(ItemDef, effectSound, S),
};

// hpCost and damage are the only unsigned action parameters.
constexpr FieldInfo kActionFields[kActionParamCount] = {
    VH_FIELD(ActionDef, territory, S),  VH_FIELD(ActionDef, timing, S),         VH_FIELD(ActionDef, useInterval, S),
    VH_FIELD(ActionDef, useDuration, S), VH_FIELD(ActionDef, hpCost, U),        VH_FIELD(ActionDef, faction, S),
    VH_FIELD(ActionDef, graphic, S),    VH_FIELD(ActionDef, giantScale, S),     VH_FIELD(ActionDef, damage, U),
    VH_FIELD(ActionDef, impact, S),     VH_FIELD(ActionDef, pickupItem, S),     VH_FIELD(ActionDef, moveType, S),
    VH_FIELD(ActionDef, pierce, S),     VH_FIELD(ActionDef, pierceChars, S),    VH_FIELD(ActionDef, speed, S),
    VH_FIELD(ActionDef, reach, S),      VH_FIELD(ActionDef, count, S),          VH_FIELD(ActionDef, formation, S),
    VH_FIELD(ActionDef, formationValue, S), VH_FIELD(ActionDef, direction, S),  VH_FIELD(ActionDef, cloneCount, S),
    VH_FIELD(ActionDef, cloneSpeed, S), VH_FIELD(ActionDef, maxSpeed, S),       VH_FIELD(ActionDef, actionType, S),
    VH_FIELD(ActionDef, useKey, S),
};

#undef VH_FIELD

// Byte parameters sit in one-byte fields and the message in its int32 length,
// all inside their record.
template <std::size_t N>
constexpr bool FieldsFit(const FieldInfo (&fields)[N], std::size_t recordSize) {
  // Checked at compile time by the static_assert below; for example, widening a byte field to
  // int16 makes f.size 2, which differs from 1 and stops the build.
  for (const FieldInfo& f : fields) {
    const std::size_t want = f.width == ParamWidth::Message ? sizeof(int32_t) : 1;
    if (f.size != want || f.offset + f.size > recordSize) return false;
  }
  return true;
}
static_assert(FieldsFit(kBlockFields, sizeof(BlockDef)) && FieldsFit(kCharFields, sizeof(CharDef)) &&
              FieldsFit(kItemFields, sizeof(ItemDef)) && FieldsFit(kActionFields, sizeof(ActionDef)));

// The return after the switch is reached only for a RecordKind outside the four listed values.
const FieldInfo* FieldsOf(RecordKind record) {
  switch (record) {
    case RecordKind::Block: return kBlockFields;
    case RecordKind::Character: return kCharFields;
    case RecordKind::Item: return kItemFields;
    case RecordKind::Action: return kActionFields;
  }
  return kBlockFields;
}

// An out-of-range index is mapped to row 0 instead of reading past the table; an index equal to
// the parameter count gives the record's first parameter.
const FieldInfo& FieldAt(RecordKind record, int index) {
  const int count = ParamCount(record);
  return FieldsOf(record)[index >= 0 && index < count ? index : 0];
}

// record must really be of the kind passed, because the offset is applied to its raw address.
ParamFieldRef RefOf(void* record, RecordKind kind, int index) {
  const FieldInfo& field = FieldAt(kind, index);
  return {static_cast<uint8_t*>(record) + field.offset, field.width};
}

}  // namespace

// Message rows always read 0, so the text length is not visible as a parameter value.
int ParamFieldRef::Get() const {
  switch (width) {
    case ParamWidth::SignedByte: return static_cast<int8_t>(*address);
    case ParamWidth::UnsignedByte: return *address;
    case ParamWidth::Message: return 0;
  }
  return 0;
}

// Only the low 8 bits are stored: Set(300) stores 44, and Set(-1) stores 0xFF, which an S row
// reads back as -1 and a U row as 255. Message rows ignore Set, so defaulting never changes
// messageLength.
void ParamFieldRef::Set(int value) const {
  if (width != ParamWidth::Message) *address = static_cast<uint8_t>(value);
}

// Characters and items share one parameter count.
int ParamCount(RecordKind record) {
  switch (record) {
    case RecordKind::Block: return kBlockParamCount;
    case RecordKind::Character:
    case RecordKind::Item: return kRecordParamCount;
    case RecordKind::Action: return kActionParamCount;
  }
  return 0;
}

ParamWidth ParamWidthOf(RecordKind record, int index) { return FieldAt(record, index).width; }
std::string_view ParamFieldName(RecordKind record, int index) { return FieldAt(record, index).name; }

// The four overloads choose the field table by the record type given.
ParamFieldRef ParamField(BlockDef& block, int index) { return RefOf(&block, RecordKind::Block, index); }
ParamFieldRef ParamField(CharDef& chara, int index) { return RefOf(&chara, RecordKind::Character, index); }
ParamFieldRef ParamField(ItemDef& item, int index) { return RefOf(&item, RecordKind::Item, index); }
ParamFieldRef ParamField(ActionDef& action, int index) { return RefOf(&action, RecordKind::Action, index); }

}  // namespace vh::stage
