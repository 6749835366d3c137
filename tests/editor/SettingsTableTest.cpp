#include "editor/SettingsTable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "editor/SettingEdit.h"
#include "input/InputState.h"

namespace vh::editor {
namespace {

bool SameBytes(const stage::StageSettings& a, const stage::StageSettings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each setting of the main menu is described once: by a stepped row, by a
// list row, or as the scroll-range list or the music file.
TEST(SettingsTable, EverySettingHasExactlyOneDescription) {
  for (int i = static_cast<int>(Setting::kTime); i <= static_cast<int>(Setting::kFrameRate); ++i) {
    const auto setting = static_cast<Setting>(i);
    const int own = setting == Setting::kScrollRange || setting == Setting::kMusic;
    EXPECT_EQ((FindStepped(setting) != nullptr) + (FindList(setting) != nullptr) + own, 1) << i;
  }
}

// From a new stage's settings every stepped value moves one step up and
// comes back one step down, the stage follows the value as it moves (the
// height waits for decide), the dialog's text shows it, and cancel after a
// walk through all four directions leaves every byte as it was.
TEST(SettingsTable, SteppedValuesStepBackAndCancelRestoresEveryByte) {
  for (const SteppedSetting& row : SteppedSettings()) {
    SCOPED_TRACE(row.title);
    const stage::StageSettings original = stage::NewStageSettings();
    stage::StageSettings settings = original;
    SettingEdit edit(row, settings);
    const std::string before = edit.Text(settings);

    edit.Step(settings, input::kUp);
    EXPECT_NE(edit.Value(), row.read(original));
    EXPECT_NE(edit.Text(settings), before);
    if (row.write) {
      EXPECT_EQ(row.read(settings), edit.Value());
    } else {
      EXPECT_TRUE(SameBytes(settings, original));
      EXPECT_TRUE(edit.Pending(settings));
    }
    edit.Step(settings, input::kDown);
    EXPECT_EQ(edit.Value(), row.read(original));
    EXPECT_EQ(edit.Text(settings), before);

    for (const uint16_t direction : {input::kRight, input::kRight, input::kUp, input::kLeft, input::kDown})
      edit.Step(settings, direction);
    edit.Cancel(settings);
    EXPECT_TRUE(SameBytes(settings, original));
  }
}

}  // namespace
}  // namespace vh::editor
