/*
 * Edits one stepped setting through its table row's read, step, write and show functions. Step
 * stores each change straight into the settings when the row has a writer. For a row without one,
 * the value lives only in the edit, and Pending reports whether it differs from the stage's value.
 * Cancel writes back the value read at construction. The row is held by pointer, so it must
 * outlive the edit.
 */
#include "editor/SettingEdit.h"

#include "base/ShiftJis.h"

namespace vh::editor {

namespace {

constexpr auto kChangeByKeys = base::Sjis("\n(ｼﾞｮｳｹﾞﾃﾞﾍﾝｺｳ)\n   ");

}  // namespace

SettingEdit::SettingEdit(const SteppedSetting& row, const stage::StageSettings& settings)
    : row_(&row), saved_(row.read(settings)), value_(saved_) {}

void SettingEdit::Step(stage::StageSettings& settings, uint16_t directions) {
  // With no direction key, StepOf gives 0, and the step functions return the value unchanged.
  const double next = row_->step(value_, StepOf(directions, row_->range.small, row_->range.large), row_->range);
  // The writer runs only when the value actually changed, and never for a row without one.
  if (next != value_ && row_->write) row_->write(settings, next);
  value_ = next;
}

void SettingEdit::Cancel(stage::StageSettings& settings) const {
  if (row_->write) row_->write(settings, saved_);
}

bool SettingEdit::Pending(const stage::StageSettings& settings) const {
  return !row_->write && value_ != row_->read(settings);
}

std::string SettingEdit::Text(const stage::StageSettings& settings) const {
  return std::string(row_->title) + std::string(kChangeByKeys) + row_->show(settings, value_);
}

}  // namespace vh::editor
