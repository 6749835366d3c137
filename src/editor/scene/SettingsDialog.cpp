/*
 * Open picks one of three modes from the setting: a stepped value, a choice list from the settings
 * table, or otherwise the scroll range list. Run is called once a frame, dispatches by the same
 * tests and returns kOpen until the dialog ends. Steps are written straight into the stage's
 * settings as they happen. Cancel hands the stepped value to the edit's Cancel, and a scroll limit
 * is put back from savedLimit_. Width and height changes go through the stage resize functions,
 * which are given the free memory reported by the run, if any.
 */
#include "editor/scene/SettingsDialog.h"

#include <cstdio>
#include <limits>

#include "editor/StoredPath.h"
#include "input/FrameInput.h"
#include "scene/MenuSteps.h"
#include "stage/Stage.h"

namespace vh::editor {

namespace {

// The stepped value's window: the title and hint lines, then the value.
constexpr int kSteppedTitleLines = 3;

}  // namespace

SettingsDialog::SettingsDialog(scene::SceneContext& ctx, const EditRun& run, const Feedback& feedback)
    : ctx_(ctx), run_(run), feedback_(feedback) {}

void SettingsDialog::Open(Setting setting) {
  open_ = setting;
  // Both resets keep a previous dialog's state from leaking in: Run would otherwise resume a stale
  // stepped edit or scroll-limit step.
  scrollLimit_ = -1;
  edit_.reset();
  // The stepped table is checked before the list table; a setting found in neither opens the
  // scroll range list, with the cursor on the back row.
  if (const SteppedSetting* row = FindStepped(setting)) edit_.emplace(*row, ctx_.stage.settings);
  else if (const ListSetting* list = FindList(setting)) menu_ = TextMenu(list->text, list->titleLines, list->firstCursor);
  else menu_ = TextMenu(ScrollRangeText(ctx_.stage.settings), 0, kScrollBackRow);
}

SettingsOutcome SettingsDialog::Run() {
  if (edit_) return RunStepped();
  if (const ListSetting* list = FindList(open_)) return RunList(*list);
  return RunScrollRange();
}

std::unique_ptr<scene::Modal> SettingsDialog::ChooseMusic() {
  // Without a file chooser, no dialog opens and the music stays as it is.
  if (!run_.chooseFile) return nullptr;
  const scene::FileDialogRequest request{.title = "読み込むファイルの選択",
                                         .initialFolder = "midi",
                                         .patterns = "*.mid",
                                         .filterText = "MidiFile ( *.mid )"};
  return run_.chooseFile(request, [this](const std::optional<std::filesystem::path>& file) {
    // A cancelled dialog, or a file that StoredPath turns down, leaves bgmPath unchanged; snprintf
    // cuts a long path to the buffer.
    const std::optional<std::string> stored = file ? StoredPath(*file) : std::nullopt;
    stage::StageSettings& settings = ctx_.stage.settings;
    if (stored) std::snprintf(settings.bgmPath, sizeof settings.bgmPath, "%s", stored->c_str());
  });
}

SettingsOutcome SettingsDialog::RunStepped() {
  stage::StageSettings& settings = ctx_.stage.settings;
  const uint16_t directions = ctx_.input.state.directions;
  edit_->Step(settings, directions);
  // The cursor sound plays whenever any direction is held, whether or not the value moved.
  if (directions != 0) feedback_.Play(base::SoundId::kCursor);
  // The window is rebuilt every frame so it shows the freshly stepped value, and it is drawn
  // without a cursor.
  menu_ = TextMenu(edit_->Text(settings), kSteppedTitleLines, 0);
  menu_.Draw(ctx_, false);
  if (scene::DecidePressed(ctx_)) {
    feedback_.Play(base::SoundId::kDecide);
    return DecideStepped();
  }
  if (!scene::CancelPressed(ctx_)) return SettingsOutcome::kOpen;
  feedback_.Play(base::SoundId::kCancel);
  edit_->Cancel(settings);
  return SettingsOutcome::kClosed;
}

// The height is the one value a decide applies: the map is resized to it.
SettingsOutcome SettingsDialog::DecideStepped() {
  // With nothing pending, the dialog closes without a resize.
  if (!edit_->Pending(ctx_.stage.settings)) return SettingsOutcome::kClosed;
  const int height = static_cast<int>(edit_->Value());
  const stage::ResizeResult resized = stage::ResizeStageHeight(ctx_.stage, ctx_.palette, height, FreeMemoryBytes());
  if (!resized.ok) feedback_.Failure(resized.message);
  // This is returned even when the resize fails, after the failure message.
  return SettingsOutcome::kHeightResized;
}

SettingsOutcome SettingsDialog::RunScrollRange() {
  // While a limit is being stepped, the list's Update is not run, so up and down change the value
  // instead of moving the cursor.
  if (scrollLimit_ >= 0) {
    StepScrollLimit();
    return SettingsOutcome::kOpen;
  }
  menu_.Draw(ctx_);
  const TextMenu::Outcome outcome = menu_.Update(ctx_);
  if (outcome == TextMenu::Outcome::kNone) return SettingsOutcome::kOpen;
  if (outcome == TextMenu::Outcome::kCancelled || menu_.Cursor() == kScrollBackRow) {
    feedback_.Play(outcome == TextMenu::Outcome::kCancelled ? base::SoundId::kCancel : base::SoundId::kDecide);
    return SettingsOutcome::kClosed;
  }
  feedback_.Play(base::SoundId::kDecide);
  // The cursor row picks the limit, and its current value is kept for cancel.
  scrollLimit_ = menu_.Cursor();
  savedLimit_ = ScrollLimit(ctx_.stage.settings, scrollLimit_);
  return SettingsOutcome::kOpen;
}

// Decide keeps the stepped limit, cancel puts it back; both return to the list.
void SettingsDialog::StepScrollLimit() {
  stage::StageSettings& settings = ctx_.stage.settings;
  // This is a reference into the settings, so each step changes the stage directly.
  int32_t& value = ScrollLimit(settings, scrollLimit_);
  const StepRange range = ScrollLimitRangeOf(settings, scrollLimit_);
  const uint16_t directions = ctx_.input.state.directions;
  value = StepWrapping(value, StepOf(directions, range.small, range.large), range.lo, range.hi);
  if (directions != 0) feedback_.Play(base::SoundId::kCursor);
  // Both presses are read first. If both come in one frame, the value is put back but the decide
  // sound plays.
  const bool decided = scene::DecidePressed(ctx_), cancelled = scene::CancelPressed(ctx_);
  if (cancelled) value = savedLimit_;
  if (decided || cancelled) {
    feedback_.Play(decided ? base::SoundId::kDecide : base::SoundId::kCancel);
    scrollLimit_ = -1;
  }
  // The list is rebuilt to show the new value, keeping the cursor on its row.
  menu_ = TextMenu(ScrollRangeText(settings), 0, menu_.Cursor());
  menu_.Draw(ctx_);
}

SettingsOutcome SettingsDialog::RunList(const ListSetting& list) {
  menu_.Draw(ctx_);
  const TextMenu::Outcome outcome = menu_.Update(ctx_);
  if (outcome == TextMenu::Outcome::kNone) return SettingsOutcome::kOpen;
  const int entry = menu_.Cursor();
  // The last entry is the back choice and closes like a cancel.
  if (outcome == TextMenu::Outcome::kCancelled || entry == menu_.Choices() - 1) {
    feedback_.Play(outcome == TextMenu::Outcome::kCancelled ? base::SoundId::kCancel : base::SoundId::kDecide);
    return SettingsOutcome::kClosed;
  }
  feedback_.Play(base::SoundId::kDecide);
  return Choose(list.choice, entry);
}

SettingsOutcome SettingsDialog::Choose(ListChoice choice, int entry) {
  stage::Stage& stage = ctx_.stage;
  switch (choice) {
    case ListChoice::kBackground:
      stage.settings.backgroundIndex = entry;
      return SettingsOutcome::kBackgroundChosen;
    case ListChoice::kWidth: {
      // Each entry doubles the width: entry 0 is kMinWidthChips, and entry 2 is four times it.
      const int width = stage::kMinWidthChips << entry;
      const stage::ResizeResult resized = stage::ResizeStageWidth(stage, ctx_.palette, width, FreeMemoryBytes());
      if (!resized.ok) feedback_.Failure(resized.message);
      return SettingsOutcome::kWidthChosen;
    }
    case ListChoice::kClear:
      // Entry 0 calls ClearMap; any other entry calls ClearMapDefault.
      if (entry == 0) stage::ClearMap(stage, ctx_.palette);
      else stage::ClearMapDefault(stage, ctx_.palette);
      return SettingsOutcome::kClosed;
  }
  return SettingsOutcome::kClosed;
}

uint64_t SettingsDialog::FreeMemoryBytes() const {
  // Without a callback, this reports the largest uint64_t, the widest allowance the resize can be
  // given.
  return run_.freeMemoryBytes ? run_.freeMemoryBytes() : std::numeric_limits<uint64_t>::max();
}

}  // namespace vh::editor
