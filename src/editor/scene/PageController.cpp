/*
 * Turns a property page button press into either a direct change, confirmed by a decide or error
 * sound, or a dialog handed back to the caller. The fixed buttons are matched first, and any other
 * number is tried as a parameter row button. Each use of Target builds a fresh target from the
 * context's palette and stage map, so edits land on whichever stage is loaded when the button or
 * the dialog's callback runs. The dialog callbacks capture `this`, so the controller must outlive
 * the modals it returns.
 */
#include "editor/scene/PageController.h"

#include "editor/PageDialogs.h"
#include "editor/PageRowStep.h"
#include "editor/PageText.h"
#include "scene/dialogs/TextEntryModals.h"

namespace vh::editor {

PageController::PageController(scene::SceneContext& ctx, const Feedback& feedback, PropertyPage& page,
                               draw::SystemFont* font)
    : ctx_(ctx), feedback_(feedback), page_(page), font_(font) {}

std::unique_ptr<scene::Modal> PageController::Press(int button, int step) {
  // The action page steps always count as done; the entry steps and copy buffers report whether
  // they acted, and a false plays the error sound.
  bool done = true;
  switch (button) {
    case kRename: return OpenRename();
    case kPagePrevious: page_.StepActionPage(-1); break;
    case kPageNext: page_.StepActionPage(1); break;
    // The step is negated, so a step of 5 moves back five entries.
    case kEntryPrevious: done = page_.StepEntry(-step); break;
    case kEntryNext: done = page_.StepEntry(step); break;
    case kShortCopy: done = copies_.ShortCopy(page_, Target()); break;
    case kShortPaste: done = copies_.ShortPaste(page_, Target()); break;
    case kFullCopy: done = copies_.FullCopy(page_, Target()); break;
    case kFullPaste: done = copies_.FullPaste(page_, Target()); break;
    // Row buttons play their own sound, so they skip the shared one below.
    default: return PressRow(button, step);
  }
  feedback_.Play(done ? base::SoundId::kDecide : base::SoundId::kError);
  return nullptr;
}

std::unique_ptr<scene::Modal> PageController::PressRow(int button, int step) {
  const std::optional<RowButton> row = RowButtonOf(button);
  // A number that is neither a fixed button nor a row button does nothing and plays no sound.
  if (!row) return nullptr;
  // The row's direction times `step` gives the signed amount, so the button decides the sign and
  // `step` decides the size.
  const RowStep stepped = StepPageRow(page_, Target(), row->row, row->direction * step);
  // This path skips the row's sound because OpenMessage plays the decide sound.
  if (stepped.outcome == RowOutcome::kOpenMessage) return OpenMessage();
  feedback_.Play(stepped.sound);
  return nullptr;
}

std::unique_ptr<scene::Modal> PageController::OpenRename() {
  feedback_.Play(base::SoundId::kDecide);
  return scene::OpenNameDialog(ctx_, font_, ShownName(page_, Target()),
                               [this](const std::optional<std::string>& name) {
                                 // A cancelled dialog (no name) leaves the name as it was.
                                 if (name) Rename(page_, Target(), *name);
                               });
}

std::unique_ptr<scene::Modal> PageController::OpenMessage() {
  feedback_.Play(base::SoundId::kDecide);
  const stage::ItemDef* item = ShownItem(page_, Target());
  // Without a shown item, the dialog starts with the pause off.
  const bool pause = item != nullptr && item->messagePause != 0;
  return scene::OpenMessageDialog(ctx_, font_, MessageDialogText(page_, Target()), pause,
                                  [this](const std::optional<scene::MessageEntry>& entry) {
                                    if (entry) ApplyMessage(page_, Target(), entry->sjis, entry->pause);
                                  });
}

}  // namespace vh::editor
