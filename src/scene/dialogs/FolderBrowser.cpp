/*
 * Keeps the cursor and the first visible row consistent with the entries ListFolder gives: Enter
 * reloads and places the cursor, RowFromCursor and Scroll clamp to the list, and ShowCursorRow
 * moves top_ only as far as needed.
 */
#include "scene/dialogs/FolderBrowser.h"

#include <algorithm>

#include "scene/dialogs/FileDialogLayout.h"

namespace vh::scene {

namespace layout = dialog_layout;

void FolderBrowser::Enter(const std::filesystem::path& folder, const std::string& cameFrom) {
  folder_ = NormalFolder(folder);
  entries_ = ListFolder(folder_, patterns_);
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const FolderEntry& e) { return e.folder && e.name == cameFrom; });
  cursor_ = it == entries_.end() ? 0 : static_cast<int>(it - entries_.begin());
  top_ = 0;
  ShowCursorRow();
}

int FolderBrowser::RowFromCursor(int step) const {
  const int last = static_cast<int>(entries_.size()) - 1;
  // An empty list still yields 0.
  return std::clamp(cursor_ + step, 0, std::max(last, 0));
}

void FolderBrowser::ShowCursorRow() {
  if (cursor_ < top_) top_ = cursor_;
  // With 15 visible rows, cursor 20 and top 0 give top 6, the cursor being the last row in view.
  if (cursor_ >= top_ + layout::kVisibleRows) top_ = cursor_ - layout::kVisibleRows + 1;
}

void FolderBrowser::Scroll(int rows) {
  const int maxTop = std::max(static_cast<int>(entries_.size()) - layout::kVisibleRows, 0);
  top_ = std::clamp(top_ + rows, 0, maxTop);
}

}  // namespace vh::scene
