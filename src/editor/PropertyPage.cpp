/*
 * Keeps the property page's mode, layer, entry or cell, action page and selected row, and decides
 * which screen buttons respond. OpenEntry and OpenCell set the mode and reset the action page to
 * 0. SetLayer and NextCellLayer change the layer and work out again whether a cell page has
 * anything to show. shows_ is kept apart from the mode, so a cell page can stay open on a layer
 * its cell lacks.
 */
#include "editor/PropertyPage.h"

#include "editor/SettingsSteps.h"

namespace vh::editor {

namespace {

constexpr int kLastPlainButton = 18;  // view, tools and file buttons
// This is the plus button of the last block row: with 8 block parameters, 33 + 16 - 1 = 48.
constexpr int kLastBlockRowButton = kFirstRowButton + 2 * stage::kBlockParamCount - 1;
constexpr int kLastRecordRowButton = kFirstRowButton + 2 * stage::kRecordParamCount - 1;

Layer NextLayer(Layer layer) {
  switch (layer) {
    case Layer::kBlock: return Layer::kCharacter;
    case Layer::kCharacter: return Layer::kItem;
    case Layer::kItem: return Layer::kBlock;
  }
  return Layer::kBlock;
}

}  // namespace

bool CellHolds(const stage::StageMap& map, int cell, Layer layer) {
  // A cell index outside the map gives false before the map is read.
  if (cell < 0 || cell >= map.Shape().CellCount()) return false;
  switch (layer) {
    // A block counts as present only when its graphic is nonzero.
    case Layer::kBlock: return map.Block(cell).graphic != 0;
    case Layer::kCharacter: return map.Characters().Has(cell);
    case Layer::kItem: return map.Items().Has(cell);
  }
  return false;
}

bool PropertyPage::OpenEntry(int entry, Layer layer) {
  // Entry 0 and anything past 64 are refused, and the page is left as it was.
  if (entry < kFirstEntry || entry > kLastEntry) return false;
  mode_ = PageMode::kEntry;
  layer_ = layer;
  shows_ = true;
  entry_ = entry;
  actionPage_ = 0;
  return true;
}

bool PropertyPage::OpenCell(const stage::StageMap& map, int cell, Layer layer) {
  // A cell without an object of the layer closes the page rather than leaving the earlier one
  // shown.
  if (!CellHolds(map, cell, layer)) {
    Close();
    return false;
  }
  mode_ = PageMode::kCell;
  layer_ = layer;
  shows_ = true;
  cell_ = cell;
  actionPage_ = 0;
  return true;
}

void PropertyPage::Close() {
  // Only the mode and shows_ change; the layer, entry, cell and action page keep their values.
  mode_ = PageMode::kClosed;
  shows_ = false;
}

void PropertyPage::SetLayer(const stage::StageMap& map, Layer layer) {
  layer_ = layer;
  // An entry page shows on any layer, while a cell page shows only when its cell holds the new
  // layer.
  shows_ = mode_ == PageMode::kEntry || (mode_ == PageMode::kCell && CellHolds(map, cell_, layer));
}

Layer PropertyPage::NextCellLayer(const stage::StageMap& map) {
  if (mode_ != PageMode::kCell) return layer_;
  // The loop tries the other two layers in cycle order and takes the first one the cell holds.
  // Reaching the current layer again ends the loop with the layer unchanged. Example: on the
  // character layer, a cell holding a block and an item moves to the item.
  for (Layer next = NextLayer(layer_); next != layer_; next = NextLayer(next)) {
    if (CellHolds(map, cell_, next)) {
      SetLayer(map, next);
      break;
    }
  }
  return layer_;
}

// The value wraps, so 12 + 1 gives 0 and 0 - 1 gives 12. actionPage_ changes on block pages too,
// although ActionPage() reports 0 there.
void PropertyPage::StepActionPage(int delta) { actionPage_ = StepWrapping(actionPage_, delta, 0, kLastActionPage); }

bool PropertyPage::StepEntry(int step) {
  if (mode_ != PageMode::kEntry) return false;
  // Worked examples: 60 + 10 clamps to 64, and 64 + 10 wraps to 1.
  entry_ = StepWrapping(entry_, step, kFirstEntry, kLastEntry);
  return true;
}

int PropertyPage::LastLiveRowButton() const {
  if (layer_ == Layer::kBlock) return kLastBlockRowButton;
  // Block pages end at the block rows, and page 0 of characters and items at the record rows.
  // Action pages reach button 82, which covers their two extra rows.
  return ActionPage() == 0 ? kLastRecordRowButton : kLastRowButton;
}

bool PropertyPage::ButtonLive(int button) const {
  if (button < 0) return false;
  // While nothing is shown, only buttons 0..19 respond, palette save among them.
  if (!Shows()) return button <= kPaletteSave;
  if (button <= kLastPlainButton) return true;
  switch (button) {
    case kPaletteSave: return false;
    case kRename: return ActionPage() == 0;
    case kPagePrevious:
    case kPageNext: return layer_ != Layer::kBlock;
    case kEntryPrevious:
    case kEntryNext: return mode_ == PageMode::kEntry;
    case kShortCopy:
    case kShortPaste:
    case kFullCopy:
    case kFullPaste: return true;
    // Buttons 29..32 land here and lie below kFirstRowButton, so they never respond.
    default: return button >= kFirstRowButton && button <= LastLiveRowButton();
  }
}

}  // namespace vh::editor
