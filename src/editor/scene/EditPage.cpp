// The property page's part of map editing: its buttons, opening the page of
// a map cell, and the name and message dialogs.
#include "editor/PageDialogs.h"
#include "editor/PageRowStep.h"
#include "editor/PageText.h"
#include "editor/scene/EditScene.h"
#include "editor/scene/EditorLayout.h"
#include "input/FrameInput.h"
#include "platform/Diagnostics.h"
#include "scene/dialogs/TextEntryModals.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::editor {

namespace {

using namespace layout;

// Step size a right press gives to entry and row buttons, against 1 for a left press; a row
// multiplies it by its direction, so a right press on a minus button moves the value down by 10.
constexpr int kLargeStep = 10;

// Entry stepping and the parameter rows take right presses too, as steps
// of ten; every other button only the left press.
bool TakesRightPress(int button) {
  // Every id from kFirstRowButton upward is a parameter-row button, so one comparison covers all
  // rows however many the page has.
  return button == kEntryPrevious || button == kEntryNext || button >= kFirstRowButton;
}

}  // namespace

// A fixed button is looked for first and a row button only when none is hit. Returns false when
// nothing live is under the mouse, or when a right press lands on a button that takes only left
// presses.
bool EditScene::PressButtonUnderMouse() {
  const input::MouseState& mouse = ctx.input.mouse;
  // With the page open, the page decides which of its buttons work; with it closed, only ids up to
  // kPaletteSave count.
  const auto live = [this](int b) { return page_.IsOpen() ? page_.ButtonLive(b) : b <= kPaletteSave; };
  int button = FixedButtonAt(mouse.x, mouse.y, live);
  if (button < 0) button = RowButtonUnderMouse();
  if (button < 0 || (mouse.rightPressed && !TakesRightPress(button))) return false;
  // Ids up to kPaletteSave are the general buttons, which take no step; the rest belong to the
  // page.
  if (button <= kPaletteSave) PressButton(button);
  else PressPageButton(button, mouse.rightPressed ? kLargeStep : 1);
  return true;
}

// Each parameter has a pair of ids: minus at kFirstRowButton + 2 * param and plus right after it.
// For example, param 3 gives minus kFirstRowButton + 6 and plus + 7. A hit on a button that is not
// live ends the search with -1 rather than looking at later rows.
int EditScene::RowButtonUnderMouse() const {
  if (!page_.Shows()) return -1;
  const input::MouseState& mouse = ctx.input.mouse;
  const PageRowList rows = RowsOf(page_);
  for (const PageRow& row : rows.Rows()) {
    const int minus = kFirstRowButton + 2 * row.param;
    if (layout::Inside({kRowMinusX, row.buttonY, kRowButtonSize, kRowButtonSize}, mouse.x, mouse.y))
      return page_.ButtonLive(minus) ? minus : -1;
    if (layout::Inside({kRowPlusX, row.buttonY, kRowButtonSize, kRowButtonSize}, mouse.x, mouse.y))
      return page_.ButtonLive(minus + 1) ? minus + 1 : -1;
  }
  return -1;
}

void EditScene::PressPageButton(int button, int step) {
  // Picks the sound at the end: decide when the step or copy worked, error when it did not. Page
  // switching always counts as done.
  bool done = true;
  switch (button) {
    case kRename: return OpenRename();
    case kPagePrevious: page_.StepActionPage(-1); break;
    case kPageNext: page_.StepActionPage(1); break;
    case kEntryPrevious: done = page_.StepEntry(-step); break;
    case kEntryNext: done = page_.StepEntry(step); break;
    case kShortCopy: done = copies_.ShortCopy(page_, Target()); break;
    case kShortPaste: done = copies_.ShortPaste(page_, Target()); break;
    case kFullCopy: done = copies_.FullCopy(page_, Target()); break;
    case kFullPaste: done = copies_.FullPaste(page_, Target()); break;
    default: {
      const std::optional<RowButton> row = RowButtonOf(button);
      // An id that maps to no row is ignored, with no sound.
      if (!row) return;
      const RowStep stepped = StepPageRow(page_, Target(), row->row, row->direction * step);
      // A row step may ask for the message dialog instead of playing its own sound.
      if (stepped.outcome == RowOutcome::kOpenMessage) return OpenMessage();
      return Play(stepped.sound);
    }
  }
  Play(done ? base::SoundId::kDecide : base::SoundId::kError);
}

void EditScene::OpenCellPage(stage::ChipPosition cell) {
  const int index = ctx.stage.map.IndexOf(cell.x, cell.y);
  ctx.diagnostics.DebugLog("Pen_Parameter_In nNum = " + std::to_string(index));
  // The selection follows the cell only when the page opened on it; otherwise it is cleared, so no
  // old cell stays marked.
  if (page_.OpenCell(ctx.stage.map, index, layer_)) selection_ = cell;
  else selection_.reset();
  ctx.diagnostics.DebugLog("Pen_Parameter_In Out");
}

void EditScene::OpenRename() {
  Play(base::SoundId::kDecide);
  // The dialog starts from the name now shown. The callback reads Target() again when it runs, and
  // an empty optional means the dialog was cancelled, so nothing is renamed.
  modal_ = scene::OpenNameDialog(ctx, run_.font, ShownName(page_, Target()),
                                 [this](const std::optional<std::string>& name) {
                                   if (name) Rename(page_, Target(), *name);
                                 });
}

void EditScene::OpenMessage() {
  Play(base::SoundId::kDecide);
  const stage::ItemDef* item = ShownItem(page_, Target());
  // The pause box starts ticked only for an item whose messagePause is nonzero; with no item it
  // starts clear.
  const bool pause = item != nullptr && item->messagePause != 0;
  modal_ = scene::OpenMessageDialog(ctx, run_.font, MessageDialogText(page_, Target()), pause,
                                    [this](const std::optional<scene::MessageEntry>& entry) {
                                      if (entry) ApplyMessage(page_, Target(), entry->sjis, entry->pause);
                                    });
}

}  // namespace vh::editor
