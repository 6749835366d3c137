// The property page's state as the editor scene keeps it: closed, showing a
// palette entry, or showing the object placed in one map cell; which layer
// it shows, the action page and the selected row. The records themselves
// are looked up on every use (PageRecords.h), since map cells keep their
// characters and items in pools that move.
#pragma once

#include "editor/Pen.h"
#include "editor/ScreenButtons.h"
#include "stage/StageMap.h"

namespace vh::editor {

enum class PageMode : int { kClosed = 0, kCell = 1, kEntry = 2 };

inline constexpr int kFirstEntry = 1;
inline constexpr int kLastEntry = 64;
inline constexpr int kLastActionPage = 12;

// True when the cell holds an object of the layer (graphic not 0).
bool CellHolds(const stage::StageMap& map, int cell, Layer layer);

class PropertyPage {
 public:
  PageMode Mode() const { return mode_; }
  bool IsOpen() const { return mode_ != PageMode::kClosed; }
  // Open and with a record of its layer to show.
  bool Shows() const { return IsOpen() && shows_; }
  Layer PageLayer() const { return layer_; }
  int Entry() const { return entry_; }        // kEntry pages
  int Cell() const { return cell_; }          // kCell pages
  // 0 own parameters, n action slot n - 1; always 0 on block pages.
  int ActionPage() const { return layer_ == Layer::kBlock ? 0 : actionPage_; }
  int SelectedRow() const { return selectedRow_; }
  void SelectRow(int row) { selectedRow_ = row; }

  // Shows palette entry `entry` on action page 0; false (nothing changes)
  // outside 1..64, entry 0 included.
  bool OpenEntry(int entry, Layer layer);
  // Shows the object of `layer` in `cell`; a cell without one closes the
  // page and gives false.
  bool OpenCell(const stage::StageMap& map, int cell, Layer layer);
  void Close();

  // The scene's layer changed (the layer button on an entry page, or a tool
  // forcing a layer); a cell page shows nothing when the cell lacks it.
  void SetLayer(const stage::StageMap& map, Layer layer);
  // The layer button on a cell page: the next layer after the current one
  // (block, character, item, block ...) that the cell holds; the current one
  // when it holds no other. Returns the page's layer.
  Layer NextCellLayer(const stage::StageMap& map);

  // Buttons 21 / 22: the action page -1 / +1 over 0..12, wrapping.
  void StepActionPage(int delta);
  // Buttons 23 / 24 on entry pages: +-1 or +-10 over entries 1..64, wrapping
  // only from an end; the action page stays. False on other pages.
  bool StepEntry(int step);

  // Whether screen button `button` responds while the page is in this state.
  bool ButtonLive(int button) const;

 private:
  int LastLiveRowButton() const;

  PageMode mode_ = PageMode::kClosed;
  Layer layer_ = Layer::kBlock;
  bool shows_ = false;
  int entry_ = 0;
  int cell_ = 0;
  int actionPage_ = 0;
  int selectedRow_ = 0;
};

}  // namespace vh::editor
