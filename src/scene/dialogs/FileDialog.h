// The game's own file dialog, drawn inside the picture so that it works in
// full screen, with a pad, headless, and looks like the game. A scene creates
// one when it needs a file and calls Update once per frame until it answers:
//
//   FileDialog dialog(request, ctx.data, font);
//   ...each frame:  if (auto done = dialog.Update(ctx)) { if (done->chosen) Load(done->path); }
//
// The browser lists ".." and the sub-folders, then the files that fit the
// patterns. Up/down move the cursor, left/right and Page Up/Down by a page,
// the wheel scrolls; decide (or Return) opens a folder or takes a file, a
// click selects, a double click opens; cancel (or Escape) gives up. A save
// dialog has a name field fed by typed text (Backspace removes a character,
// Return saves, Escape cancels); the game's buttons there are letters, so
// only the keys and the mouse decide. Saving over an existing file asks first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "scene/SceneContext.h"
#include "scene/dialogs/FolderBrowser.h"
#include "scene/dialogs/NameField.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::scene {

enum class FileDialogKind { kOpen, kSave };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::kOpen;
  std::string title{};          // UTF-8, e.g. "読み込むファイルの選択"
  std::string initialFolder{};  // a stored path under the data folder, e.g. "user_data\\rpl3"
  std::string patterns{};       // "rpl3p*;rpl3_*" or "*.rpl3p432"; empty lists every file
  std::string filterText{};     // shown under the list, e.g. "ReplayFile ( *.rpl3p*;*.rpl3_* )"
  std::string proposedName{};   // save: what the name field starts with (UTF-8)
  std::string defaultExtension{};  // save: added when the typed name does not end with it
  bool confirmOverwrite = true;  // save: ask before replacing an existing file
};

struct FileDialogResult {
  bool chosen = false;  // false: cancelled
  // Relative to the data folder's root when the file lies inside it (so
  // `data.root / path` opens it either way), else absolute.
  std::filesystem::path path;
};

class FileDialog {
 public:
  // `font` draws the names, Japanese included; without a usable one the
  // dialog draws with the bitmap font and shows non-ASCII as '?'.
  FileDialog(FileDialogRequest request, const base::DataFolder& data, draw::SystemFont* font);

  // One frame: reads the frame's input, draws the dialog over the back
  // buffer while it stays open, and answers once it is done. The input is
  // read as the menus filter it (directions with key repeat, button press
  // edges). The first frame only draws, so the press that opened the dialog
  // does not act in it. While open it marks the frame record: a dialog is
  // open (Escape cancels it rather than ending the game), and a save
  // dialog's field wants typed text.
  std::optional<FileDialogResult> Update(SceneContext& ctx);

  const FileDialogRequest& Request() const { return request_; }
  const FolderBrowser& Browser() const { return browser_; }
  const std::string& Name() const { return name_.Text(); }
  bool ListFocus() const { return listFocus_; }
  int Frame() const { return frame_; }
  bool Confirming() const { return confirming_; }
  bool ConfirmYes() const { return confirmYes_; }
  const std::filesystem::path& Pending() const { return pending_; }
  // The folder as the dialog shows it: relative to the data folder inside it.
  std::string FolderText() const;

 private:
  bool IsSave() const { return request_.kind == FileDialogKind::kSave; }
  std::optional<FileDialogResult> UpdateBrowse(SceneContext& ctx, uint16_t pressed);
  std::optional<FileDialogResult> UpdateConfirm(SceneContext& ctx, uint16_t pressed);
  std::optional<FileDialogResult> HandleMouse(SceneContext& ctx);
  std::optional<FileDialogResult> Decide(SceneContext& ctx);
  std::optional<FileDialogResult> Activate(SceneContext& ctx, int index);
  std::optional<FileDialogResult> Save(SceneContext& ctx);
  std::optional<FileDialogResult> Answer(SceneContext& ctx, bool yes);
  void MoveCursor(SceneContext& ctx, uint16_t pressed);
  void SelectRow(int index);
  void EditName(const input::FrameInput& in, uint16_t pressed);
  void EnterFolder(const std::filesystem::path& folder, const std::string& cameFrom);

  FileDialogRequest request_;
  FolderBrowser browser_;
  std::filesystem::path dataRoot_;
  draw::SystemFont* font_;
  bool listFocus_ = false;  // save: the list, not the name field, was used last
  NameField name_;
  bool confirming_ = false;
  bool confirmYes_ = false;
  std::filesystem::path pending_;  // the file an overwrite question is about
  uint16_t previousKeys_ = 0;
  int backspaceFrames_ = 0;
  int frame_ = 0;
  int lastClickIndex_ = -1;
  int lastClickFrame_ = 0;
};

}  // namespace vh::scene
