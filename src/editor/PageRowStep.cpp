/*
 * Applies one step from the row controls to the parameter in the selected row of the shown record,
 * then resets the parameters that depend on it. StepPageRow picks the record in the same order as
 * CopyBuffers: action slot, then block, character, item. Each Step*Row checks the row's bounds and
 * steps the value through StepParamValue under the parameter's current descriptor. When a
 * controlling parameter changed, it rewrites the dependent ones to their defaults. The result
 * carries the outcome and the sound to play, and any outcome other than refused also selects the
 * row.
 */
#include "editor/PageRowStep.h"

#include "editor/ParamStepping.h"
#include "stage/EffectSounds.h"
#include "stage/ParamDesc.h"

namespace vh::editor {

namespace {

// Parameters whose change resets others.
constexpr int kBlockAction = 6;
constexpr int kBlockActionValue = 7;
constexpr int kMoveType = 12;
constexpr int kFirstMoveParam = 13;
constexpr int kLastMoveParam = 19;
constexpr int kInertiaType = 20;
constexpr int kCharMaxSpeed = 22;
// kCharMaxSpeed and kEffectSound are both 22 but index different records: a character's parameter
// and an item's.
constexpr int kEffectSound = 22;
constexpr int kTiming = 1;
constexpr int kFormation = 17;
constexpr int kFormationValue = 18;
constexpr int kDirection = 19;
constexpr int kActionType = 23;
constexpr int kUseKey = 24;

// A refused row plays the error sound and keeps the previous row selected.
constexpr RowStep kRefused{RowOutcome::kRefused, base::SoundId::kError};
constexpr RowStep kDecided{RowOutcome::kDone, base::SoundId::kDecide};

// One record with the descriptor of its parameters as they are now.
template <class Record, class Describe>
struct Fields {
  Record& record;
  Describe describe;

  stage::ParamDesc Desc(int index) const { return describe(record, index); }
  // Steps a parameter that applies; false for one that does not.
  bool Step(int index, int step) const {
    // The descriptor is read before the change, so the step follows the current range; an
    // inapplicable parameter stays untouched and triggers no resets.
    const stage::ParamDesc desc = Desc(index);
    if (!desc.Applicable()) return false;
    const stage::ParamFieldRef field = stage::ParamField(record, index);
    field.Set(StepParamValue(field.Get(), step, desc, field.width));
    return true;
  }
  // Each reset parameter sees the defaults set before it.
  void Reset(int first, int last) const {
    for (int i = first; i <= last; ++i) stage::ParamField(record, i).Set(Desc(i).def);
  }
};

template <class Record, class Describe>
Fields<Record, Describe> FieldsOf(Record& record, Describe describe) {
  return {record, describe};
}

RowStep StepBlockRow(stage::BlockDef& block, int row, int step) {
  if (row < 0 || row >= stage::kBlockParamCount) return kRefused;
  const auto fields = FieldsOf(block, stage::DescribeBlockParam);
  // Changing the block action resets only parameter 7, the action's value, to the default
  // described for the new action.
  if (fields.Step(row, step) && row == kBlockAction) fields.Reset(kBlockActionValue, kBlockActionValue);
  return kDecided;
}

RowStep StepCharRow(stage::CharDef& chara, int row, int step) {
  if (row < 0 || row >= stage::kRecordParamCount) return kRefused;
  const auto fields = FieldsOf(chara, stage::DescribeCharParam);
  // An inapplicable row still returns kDecided, so it is selected with the decide sound while
  // nothing changes.
  if (!fields.Step(row, step)) return kDecided;
  // A new move type resets parameters 13 through 19 in order.
  if (row == kMoveType) fields.Reset(kFirstMoveParam, kLastMoveParam);
  if (row == kInertiaType) fields.Reset(kCharMaxSpeed, kCharMaxSpeed);
  return kDecided;
}

RowStep StepItemRow(stage::ItemDef& item, int row, int step) {
  if (row < 0 || row >= stage::kRecordParamCount) return kRefused;
  const auto fields = FieldsOf(item, stage::DescribeItemParam);
  // The message row opens the message dialog instead of stepping a value.
  if (fields.Desc(row).IsMessage()) return {RowOutcome::kOpenMessage, base::SoundId::kDecide};
  if (fields.Step(row, step) && row == kEffectSound) {
    // When the new effect sound has an id, that sound plays as a preview in place of the decide
    // sound.
    if (const auto preview = stage::EffectSoundId(item.effectSound)) return {RowOutcome::kDone, *preview};
  }
  return kDecided;
}

RowStep StepActionRow(stage::ActionDef& action, int ownerKind, int row, int step) {
  if (row < 0 || row >= stage::kActionParamCount) return kRefused;
  const auto describe = [ownerKind](const stage::ActionDef& a, int index) {
    return stage::DescribeActionParam(ownerKind, a, index);
  };
  const auto fields = FieldsOf(action, describe);
  if (!fields.Step(row, step)) return kDecided;
  // A new action type returns every parameter below kRecordParamCount to the defaults the new type
  // describes.
  if (row == kActionType) fields.Reset(0, stage::kRecordParamCount - 1);
  // Only the player's and items' timing depends on the key.
  if (row == kUseKey && ownerKind == stage::kCharPlayer) fields.Reset(kTiming, kTiming);
  // A change of formation resets parameters 18 and 19, the formation value and the direction.
  if (row == kFormation) fields.Reset(kFormationValue, kDirection);
  return kDecided;
}

}  // namespace

RowStep StepPageRow(PropertyPage& page, const PageTarget& target, int row, int step) {
  RowStep result = kRefused;
  // The action slot is tried first; an action page without one refuses rather than stepping the
  // record's own rows.
  if (stage::ActionDef* action = ShownAction(page, target))
    result = StepActionRow(*action, ShownActionOwnerKind(page, target), row, step);
  else if (page.ActionPage() != 0)
    result = kRefused;
  else if (stage::BlockDef* block = ShownBlock(page, target))
    result = StepBlockRow(*block, row, step);
  else if (stage::CharDef* chara = ShownChar(page, target))
    result = StepCharRow(*chara, row, step);
  else if (stage::ItemDef* item = ShownItem(page, target))
    result = StepItemRow(*item, row, step);
  // Refused steps leave the selection where it was.
  if (result.outcome != RowOutcome::kRefused) page.SelectRow(row);
  return result;
}

}  // namespace vh::editor
