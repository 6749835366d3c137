// The stage settings the editor's main menu opens, described as data: the
// stepped values by one row each (title, how the value is read, stepped,
// written back and shown, with its steps and limits), the choice lists by
// their text, and the text of the scroll-range list.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "editor/SettingsSteps.h"
#include "stage/StageSettings.h"

namespace vh::editor {

// In the order of the main menu.
enum class Setting : int {
  kTime,
  kScrollRange,
  kAutoScrollX,
  kAutoScrollY,
  kBackground,
  kWidth,
  kHeight,
  kClear,
  kMusic,
  kGravity,
  kHitTest,
  kFrameRate,
};

struct SteppedSetting {
  Setting setting;
  std::string_view title;  // Shift-JIS
  StepRange range;         // the small and large steps and the limits
  double (*read)(const stage::StageSettings& settings);
  // The value `step` away (0: the value itself) within `range`.
  double (*step)(double value, int step, const StepRange& range);
  // Stores the value, for every step and for cancel. Null for the height,
  // which only a resize on decide changes.
  void (*write)(stage::StageSettings& settings, double value);
  // The value as the dialog shows it (Shift-JIS); `settings` has it stored.
  std::string (*show)(const stage::StageSettings& settings, double value);
};

// What choosing a list entry other than the last ("back") does.
enum class ListChoice { kBackground, kWidth, kClear };

struct ListSetting {
  Setting setting;
  std::string_view text;  // Shift-JIS lines: the title, the entries, "back"
  int titleLines;
  int firstCursor;
  ListChoice choice;
};

std::span<const SteppedSetting> SteppedSettings();
std::span<const ListSetting> ListSettings();
// The row of `setting` in its table; null when it is of another kind.
const SteppedSetting* FindStepped(Setting setting);
const ListSetting* FindList(Setting setting);

// The scroll-range list: the four limits (row 0..3) and "back" (row 4).
inline constexpr int kScrollBackRow = 4;
std::string ScrollRangeText(const stage::StageSettings& settings);
int32_t& ScrollLimit(stage::StageSettings& settings, int row);
StepRange ScrollLimitRangeOf(const stage::StageSettings& settings, int row);

}  // namespace vh::editor
