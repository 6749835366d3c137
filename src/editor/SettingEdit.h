// One stepped stage setting under edit: the value stepped by the frame's
// direction keys and stored as it changes, and the value it had when the
// dialog opened, which cancel stores back.
#pragma once

#include <cstdint>
#include <string>

#include "editor/SettingsTable.h"

namespace vh::editor {

class SettingEdit {
 public:
  SettingEdit(const SteppedSetting& row, const stage::StageSettings& settings);

  void Step(stage::StageSettings& settings, uint16_t directions);
  void Cancel(stage::StageSettings& settings) const;
  // The value waits for decide (the height) and differs from the stage's.
  bool Pending(const stage::StageSettings& settings) const;
  double Value() const { return value_; }
  // The dialog's text: the title, the keys hint and the shown value.
  std::string Text(const stage::StageSettings& settings) const;

 private:
  const SteppedSetting* row_;
  double saved_;
  double value_;
};

}  // namespace vh::editor
