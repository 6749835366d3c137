/*
 * Draws the file dialog from a FileDialog's public state each frame, back to front, so the
 * overwrite question lands on top. All text goes through one DialogText: with a system font the
 * request's title is drawn as given, without one a fixed bitmap-font title stands in for it.
 * Positions and widths come from the layout rectangles the mouse also reads, so what is drawn and
 * what is clicked agree.
 */
#include "scene/dialogs/FileDialogDrawing.h"

#include <string>

#include "base/ShiftJis.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "scene/dialogs/DialogDrawing.h"
#include "scene/dialogs/FileDialog.h"
#include "scene/dialogs/FileDialogLayout.h"

namespace vh::scene {
namespace {

using base::Sjis;
namespace layout = dialog_layout;

constexpr int kPalCursorRow = 20;  // a dark grey under the cursor's row
// The caret shows for 30 frames and hides for 30: frames 0 to 29 on, 30 to 59 off.
constexpr int kCaretBlinkFrames = 30;

void Title(DialogText& text, const FileDialog& dialog) {
  // 544 pixels: the window's 576 less 16 on each side.
  const int width = layout::kWindow.w - 32;
  if (text.Japanese()) {
    text.Utf8(layout::kTitle, dialog.Request().title, width);
  } else if (dialog.Request().kind == FileDialogKind::kSave) {
    text.Bitmap(layout::kTitle, Sjis("^ﾌｧｲﾙ@ﾉ ﾎｿﾞﾝ"));
  } else {
    text.Bitmap(layout::kTitle, Sjis("^ﾌｧｲﾙ@ﾉ ﾖﾐｺﾐ"));
  }
}

void List(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, const FileDialog& dialog,
          bool listFocus) {
  Well(dd, dst, layout::kList);
  const FolderBrowser& browser = dialog.Browser();
  const auto& entries = browser.Entries();
  // At most 15 rows from Top (270 / 18); a short list stops early.
  for (int row = 0; row < layout::kVisibleRows; ++row) {
    const int index = browser.Top() + row;
    if (index >= static_cast<int>(entries.size())) break;
    const int y = layout::kList.y + row * layout::kRowHeight;
    // A focused list marks the cursor row in the frame colour, an unfocused one in dark grey.
    if (index == browser.Cursor()) {
      draw::DDFillRect(dd, dst, {layout::kList.x, y, layout::kList.w, layout::kRowHeight},
                       listFocus ? draw::kPalFrame : kPalCursorRow);
    }
    const FolderEntry& entry = entries[static_cast<size_t>(index)];
    // Sub-folders get a trailing '/' to tell them from files; ".." stays bare.
    const std::string name = entry.folder && entry.name != ".." ? entry.name + "/" : entry.name;
    text.Utf8({layout::kList.x + layout::kTextIndent, y + 1}, name, layout::kList.w - 2 * layout::kTextIndent);
  }
}

void NameBox(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, const FileDialog& dialog,
             int frame) {
  const draw::Rect box = layout::kNameField;
  Well(dd, dst, box);
  const int width = text.Utf8({box.x + layout::kTextIndent, box.y + 2}, dialog.Name(), box.w - 16);
  if ((frame / kCaretBlinkFrames) % 2 == 0) {
    // The caret goes 1 pixel past the drawn width, which Utf8 keeps within 528 pixels, so it
    // follows a clipped name.
    draw::DDFillRect(dd, dst, {box.x + layout::kTextIndent + width + 1, box.y + 2, 2, 16}, draw::kPalWhite);
  }
}

void Confirm(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, const FileDialog& dialog) {
  Panel(dd, dst, layout::kConfirmWindow);
  const int width = layout::kConfirmWindow.w - 24;
  // Only the file name, not its folder.
  const std::string name = dialog.Pending().filename().string();
  if (text.Japanese()) {
    text.Utf8(layout::kConfirmText, name, width);
    text.Utf8({layout::kConfirmText.x, layout::kConfirmText.y + 20}, "は既に存在します。上書きしますか？", width);
  } else {
    text.Utf8(layout::kConfirmText, name, width);
    text.Bitmap({layout::kConfirmText.x, layout::kConfirmText.y + 20}, Sjis("ｳﾜｶﾞｷ ｼﾏｽｶ?"));
  }
  // Exactly one of the two buttons is drawn chosen.
  Button(dd, dst, text, layout::kYesButton, Sjis("ﾊｲ"), dialog.ConfirmYes());
  Button(dd, dst, text, layout::kNoButton, Sjis("ｲｲｴ"), !dialog.ConfirmYes());
}

}  // namespace

void DrawFileDialog(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font,
                    const FileDialog& dialog) {
  DialogText text(dd, dst, font);
  const bool save = dialog.Request().kind == FileDialogKind::kSave;
  Panel(dd, dst, layout::kWindow);
  Title(text, dialog);
  text.Utf8(layout::kFolder, dialog.FolderText(), layout::kWindow.w - 32);
  // An open dialog always marks its cursor row as focused; a save dialog does so only when the
  // list was used last.
  List(dd, dst, text, dialog, !save || dialog.ListFocus());
  if (save) NameBox(dd, dst, text, dialog, dialog.Frame());
  text.Utf8(layout::kFilter, dialog.Request().filterText, layout::kWindow.w - 32);
  Button(dd, dst, text, layout::kOkButton, Sjis("ｹｯﾃｲ"), false);
  Button(dd, dst, text, layout::kCancelButton, Sjis("^ｷｬﾝｾﾙ@"), false);
  // Drawn last so it covers the window beneath.
  if (dialog.Confirming()) Confirm(dd, dst, text, dialog);
}

}  // namespace vh::scene
