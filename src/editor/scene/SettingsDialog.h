// The stage settings dialogs over the editor's screen: a stepped value, the
// scroll-range list with its limits, a choice list, and the music file
// dialog. Rows of the settings table say what each one edits.
#pragma once

#include <memory>
#include <optional>

#include "editor/SettingEdit.h"
#include "editor/SettingsTable.h"
#include "editor/scene/EditRun.h"
#include "editor/scene/Feedback.h"
#include "editor/scene/TextMenu.h"
#include "scene/Modal.h"
#include "scene/SceneContext.h"

namespace vh::editor {

// How a dialog ended, as far as the editor's screen must follow it.
enum class SettingsOutcome { kOpen, kClosed, kBackgroundChosen, kWidthChosen, kHeightResized };

class SettingsDialog {
 public:
  SettingsDialog(scene::SceneContext& ctx, const EditRun& run, const Feedback& feedback);

  // The music has no dialog of its own: use ChooseMusic.
  void Open(Setting setting);
  // One frame: steps or moves the cursor, draws the window, decides or
  // cancels.
  SettingsOutcome Run();
  // The file dialog that sets the stage's music; null without one.
  std::unique_ptr<scene::Modal> ChooseMusic();

 private:
  SettingsOutcome RunStepped();
  SettingsOutcome DecideStepped();
  SettingsOutcome RunScrollRange();
  void StepScrollLimit();
  SettingsOutcome RunList(const ListSetting& list);
  SettingsOutcome Choose(ListChoice choice, int entry);
  uint64_t FreeMemoryBytes() const;

  scene::SceneContext& ctx_;
  const EditRun& run_;
  const Feedback& feedback_;
  Setting open_ = Setting::kTime;
  std::optional<SettingEdit> edit_;  // the stepped value under edit
  TextMenu menu_;                    // the window of the list, or of the stepped value
  int scrollLimit_ = -1;             // which scroll limit is being stepped; -1: the list
  int savedLimit_ = 0;               // what cancel restores to it
};

}  // namespace vh::editor
