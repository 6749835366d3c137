// The list part of a file dialog: the folder it shows, that folder's entries,
// the cursor's row and the first row in view. Sounds, the name field and the
// input that moves the cursor stay with the dialog.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "scene/dialogs/FilePatterns.h"
#include "scene/dialogs/FolderListing.h"

namespace vh::scene {

class FolderBrowser {
 public:
  explicit FolderBrowser(std::vector<ExtensionPattern> patterns) : patterns_(std::move(patterns)) {}

  // Lists `folder` from the top; the cursor lands on the sub-folder named
  // `cameFrom`, so ".." and back is one step.
  void Enter(const std::filesystem::path& folder, const std::string& cameFrom);

  const std::filesystem::path& Folder() const { return folder_; }
  const std::vector<FolderEntry>& Entries() const { return entries_; }
  int Cursor() const { return cursor_; }
  int Top() const { return top_; }

  // The row `step` rows away from the cursor, kept inside the list.
  int RowFromCursor(int step) const;
  // Puts the cursor on `index` without scrolling.
  void Select(int index) { cursor_ = index; }
  // Scrolls as little as needed to bring the cursor's row into view.
  void ShowCursorRow();
  // Scrolls by `rows` (negative: up), as far as the list goes.
  void Scroll(int rows);

 private:
  std::vector<ExtensionPattern> patterns_;
  std::filesystem::path folder_;
  std::vector<FolderEntry> entries_;
  int cursor_ = 0;
  int top_ = 0;
};

}  // namespace vh::scene
