/*
 * Runs the file dialog one frame at a time: Update turns the frame's keys into press edges, passes
 * them to either the browsing step or the overwrite question, and draws the dialog while no answer
 * came. Browsing moves the FolderBrowser's cursor, edits the NameField in a save dialog and
 * hit-tests clicks against the layout rectangles; deciding enters a folder, takes a file or saves.
 * Save may set pending_ and confirming_, and later frames go to UpdateConfirm until Answer clears
 * it. Each chosen path passes through GamePathOf.
 */
#include "scene/dialogs/FileDialog.h"

#include <system_error>

#include "base/DataFolder.h"
#include "input/FrameInput.h"
#include "scene/dialogs/FileDialogDrawing.h"
#include "scene/dialogs/FileDialogLayout.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::scene {
namespace {

namespace fs = std::filesystem;
namespace layout = dialog_layout;

constexpr int kWheelRows = 3;
constexpr int kDoubleClickFrames = 20;
// Backspace held: one character at once, then more after a pause, as a
// keyboard repeats.
constexpr int kBackspaceDelay = 24;
constexpr int kBackspaceStep = 3;

// The stored folder under the data folder when it names an existing directory, else the data root;
// is_directory with an error code answers false instead of throwing on a bad path.
fs::path StartFolder(const base::DataFolder& data, const std::string& stored) {
  std::error_code error;
  const fs::path folder = data.Resolve(stored);
  if (!stored.empty() && fs::is_directory(folder, error)) return NormalFolder(folder);
  return NormalFolder(data.root);
}

void Play(SceneContext& ctx, base::SoundId soundId) { sound::PlaySound(ctx.sound, soundId); }

FileDialogResult Chosen(const fs::path& dataRoot, const fs::path& file) {
  return {true, GamePathOf(dataRoot, file)};
}

}  // namespace

FileDialog::FileDialog(FileDialogRequest request, const base::DataFolder& data, draw::SystemFont* font)
    : request_(std::move(request)),
      browser_(ParsePatterns(request_.patterns)),
      dataRoot_(NormalFolder(data.root)),
      font_(font) {
  name_.Set(request_.proposedName);
  EnterFolder(StartFolder(data, request_.initialFolder), {});
}

// The data root gives "." from GamePathOf and shows as "./"; "user_data/rpl3" shows as
// "user_data/rpl3/"; a folder outside the root shows absolute with a trailing '/'.
std::string FileDialog::FolderText() const {
  const fs::path shown = GamePathOf(dataRoot_, browser_.Folder());
  const std::string text = shown.generic_string();
  if (text == ".") return "./";
  return text.ends_with('/') ? text : text + "/";
}

std::optional<FileDialogResult> FileDialog::Update(SceneContext& ctx) {
  ++frame_;
  // Keys down now but not last frame, so a key held for many frames counts as pressed once.
  const uint16_t pressed = ctx.input.directKeys & ~previousKeys_;
  previousKeys_ = ctx.input.directKeys;
  // previousKeys_ is still updated on the first frame, so a key held since the dialog opened never
  // makes a press edge in it.
  if (frame_ > 1) {
    std::optional<FileDialogResult> result =
        confirming_ ? UpdateConfirm(ctx, pressed) : UpdateBrowse(ctx, pressed);
    if (result) return result;
  }
  ctx.input.dialogOpen = true;
  if (IsSave() && !confirming_) ctx.input.textInputWanted = true;
  DrawFileDialog(ctx.draw, ctx.draw.BackBuffer, font_, *this);
  return std::nullopt;
}

std::optional<FileDialogResult> FileDialog::UpdateBrowse(SceneContext& ctx, uint16_t pressed) {
  // Pad buttons are ignored in a save dialog; only keys and the mouse decide or cancel there.
  const uint16_t buttons = IsSave() ? 0 : ctx.input.state.buttons;
  if ((pressed & input::kKeyEscape) != 0 || (buttons & input::kButtonCancel) != 0) {
    Play(ctx, base::SoundId::kCancel);
    return FileDialogResult{};
  }
  MoveCursor(ctx, pressed);
  if (IsSave()) EditName(ctx.input, pressed);
  if (auto result = HandleMouse(ctx)) return result;
  if ((pressed & input::kKeyReturn) != 0 || (buttons & input::kButtonDecide) != 0) return Decide(ctx);
  return std::nullopt;
}

void FileDialog::MoveCursor(SceneContext& ctx, uint16_t pressed) {
  const uint16_t directions = ctx.input.state.directions;
  int step = 0;
  if ((directions & input::kUp) != 0) step -= 1;
  if ((directions & input::kDown) != 0) step += 1;
  // Left/right and Page Up/Down add a page each, so up and left together move 16 rows
  // (kVisibleRows is 270 / 18 = 15).
  if ((directions & input::kLeft) != 0 || (pressed & input::kKeyPageUp) != 0) step -= layout::kVisibleRows;
  if ((directions & input::kRight) != 0 || (pressed & input::kKeyPageDown) != 0) step += layout::kVisibleRows;
  const int moved = browser_.RowFromCursor(step);
  // No sound or change when clamped: a step of -1 on row 0 gives 0 again.
  if (step != 0 && moved != browser_.Cursor()) {
    Play(ctx, base::SoundId::kCursor);
    SelectRow(moved);
    browser_.ShowCursorRow();
  }
  const int wheel = ctx.input.mouse.wheel;
  if (wheel != 0) browser_.Scroll(-wheel * kWheelRows);
}

// A row chosen in the list; in a save dialog a file's name goes into the field.
void FileDialog::SelectRow(int index) {
  browser_.Select(index);
  listFocus_ = true;
  const FolderEntry& entry = browser_.Entries()[static_cast<size_t>(index)];
  // Folders leave the field as it was, so a typed name survives walking through folders.
  if (IsSave() && !entry.folder) name_.Set(entry.name);
}

void FileDialog::EditName(const input::FrameInput& in, uint16_t pressed) {
  if (!in.typedText.empty()) {
    name_.Type(in.typedText);
    listFocus_ = false;
  }
  if ((in.directKeys & input::kKeyBackspace) == 0) {
    backspaceFrames_ = 0;
    return;
  }
  const int held = backspaceFrames_++;
  // held counts frames since the key went down, from 0: a character goes at held 0 through the
  // press edge, then at 24, 27, 30 and so on.
  const bool repeat = held >= kBackspaceDelay && (held - kBackspaceDelay) % kBackspaceStep == 0;
  if ((pressed & input::kKeyBackspace) != 0 || repeat) {
    name_.Backspace();
    listFocus_ = false;
  }
}

std::optional<FileDialogResult> FileDialog::HandleMouse(SceneContext& ctx) {
  const input::MouseState& mouse = ctx.input.mouse;
  if (!mouse.leftPressed) return std::nullopt;
  if (layout::Inside(layout::kOkButton, mouse.x, mouse.y)) return Decide(ctx);
  if (layout::Inside(layout::kCancelButton, mouse.x, mouse.y)) {
    Play(ctx, base::SoundId::kCancel);
    return FileDialogResult{};
  }
  const int row = layout::ListRowAt(mouse.x, mouse.y);
  // Row 2 with Top 10 is entry 12; clicks below the last entry fall out at the next check.
  const int index = row < 0 ? -1 : browser_.Top() + row;
  if (index < 0 || index >= static_cast<int>(browser_.Entries().size())) return std::nullopt;
  if (index == lastClickIndex_ && frame_ - lastClickFrame_ <= kDoubleClickFrames) {
    // Cleared so a third quick click starts a new pair instead of opening again.
    lastClickIndex_ = -1;
    return Activate(ctx, index);
  }
  if (index != browser_.Cursor()) Play(ctx, base::SoundId::kCursor);
  SelectRow(index);
  lastClickIndex_ = index;
  lastClickFrame_ = frame_;
  return std::nullopt;
}

// Decide in the browser: a save dialog saves under the typed name unless the
// list was used last and its cursor is on a folder.
std::optional<FileDialogResult> FileDialog::Decide(SceneContext& ctx) {
  const std::vector<FolderEntry>& entries = browser_.Entries();
  // An empty list has no cursor row to read: a save still goes by the typed name, an open sounds
  // an error and stays.
  if (entries.empty()) {
    if (IsSave()) return Save(ctx);
    Play(ctx, base::SoundId::kError);
    return std::nullopt;
  }
  const bool onFolder = entries[static_cast<size_t>(browser_.Cursor())].folder;
  // In a save dialog, Return after typing saves even with the cursor on a folder; Return after
  // moving the cursor onto a folder enters it.
  if (IsSave() && !(listFocus_ && onFolder)) return Save(ctx);
  return Activate(ctx, browser_.Cursor());
}

std::optional<FileDialogResult> FileDialog::Activate(SceneContext& ctx, int index) {
  const FolderEntry entry = browser_.Entries()[static_cast<size_t>(index)];
  const fs::path& folder = browser_.Folder();
  if (entry.folder) {
    Play(ctx, base::SoundId::kDecide);
    if (entry.name == "..") {
      // Going up passes the folder just left as cameFrom, so the cursor lands on it in the
      // parent's list.
      EnterFolder(folder.parent_path(), folder.filename().string());
    } else {
      EnterFolder(folder / entry.name, {});
    }
    return std::nullopt;
  }
  if (IsSave()) {
    name_.Set(entry.name);
    return Save(ctx);
  }
  Play(ctx, base::SoundId::kDecide);
  return Chosen(dataRoot_, folder / entry.name);
}

std::optional<FileDialogResult> FileDialog::Save(SceneContext& ctx) {
  if (name_.Text().empty()) {
    Play(ctx, base::SoundId::kError);
    return std::nullopt;
  }
  // Name "run" with default extension "rpl3" in folder F gives F/run.rpl3.
  const fs::path file = browser_.Folder() / WithDefaultExtension(name_.Text(), request_.defaultExtension);
  std::error_code error;
  // exists with an error code answers false when it cannot tell, so such a file is saved without
  // asking.
  if (request_.confirmOverwrite && fs::exists(file, error)) {
    Play(ctx, base::SoundId::kDecide);
    confirming_ = true;
    // Starting on No, so Return alone on the question does not overwrite.
    confirmYes_ = false;
    pending_ = file;
    return std::nullopt;
  }
  Play(ctx, base::SoundId::kDecide);
  return Chosen(dataRoot_, file);
}

std::optional<FileDialogResult> FileDialog::UpdateConfirm(SceneContext& ctx, uint16_t pressed) {
  const input::FrameInput& in = ctx.input;
  if ((in.state.directions & input::kHorizontal) != 0) {
    Play(ctx, base::SoundId::kCursor);
    confirmYes_ = !confirmYes_;
  }
  if (in.mouse.leftPressed && layout::Inside(layout::kYesButton, in.mouse.x, in.mouse.y)) return Answer(ctx, true);
  if (in.mouse.leftPressed && layout::Inside(layout::kNoButton, in.mouse.x, in.mouse.y)) return Answer(ctx, false);
  if ((pressed & input::kKeyReturn) != 0 || (in.state.buttons & input::kButtonDecide) != 0) return Answer(ctx, confirmYes_);
  if ((pressed & input::kKeyEscape) != 0 || (in.state.buttons & input::kButtonCancel) != 0) return Answer(ctx, false);
  return std::nullopt;
}

std::optional<FileDialogResult> FileDialog::Answer(SceneContext& ctx, bool yes) {
  confirming_ = false;
  if (yes) {
    Play(ctx, base::SoundId::kDecide);
    return Chosen(dataRoot_, pending_);
  }
  Play(ctx, base::SoundId::kCancel);
  // No goes back to browsing, not to the caller: the dialog stays open with its name and list
  // unchanged.
  return std::nullopt;
}

void FileDialog::EnterFolder(const fs::path& folder, const std::string& cameFrom) {
  browser_.Enter(folder, cameFrom);
  listFocus_ = false;
  // A click in the old list must not pair with one in the new list, where the same index names
  // another entry.
  lastClickIndex_ = -1;
}

}  // namespace vh::scene
