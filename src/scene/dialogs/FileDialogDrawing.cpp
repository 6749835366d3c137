#include "scene/dialogs/FileDialogDrawing.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/Primitives.h"
#include "draw/SystemFont.h"
#include "draw/TextOut.h"
#include "platform/TextEncoding.h"
#include "scene/dialogs/FileDialog.h"
#include "scene/dialogs/FileDialogLayout.h"
#include "scene/dialogs/NameField.h"

namespace vh::scene {
namespace {

using base::Sjis;
namespace layout = dialog_layout;

constexpr int kBitmapCell = 16;
constexpr int kPalCursorRow = 20;  // a dark grey under the cursor's row
constexpr int kCaretBlinkFrames = 30;

// The dialog's text drawing: the system font for any UTF-8 text when it can,
// else the bitmap font with the ASCII rendering.
class DialogText {
 public:
  DialogText(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font)
      : dd_(dd), dst_(dst), font_(font != nullptr && font->Usable() ? font : nullptr) {}

  bool Japanese() const { return font_ != nullptr; }

  // Draws at most `maxWidth` pixels of the text; returns the width drawn.
  int Utf8(draw::Point at, std::string_view utf8, int maxWidth) {
    if (font_ == nullptr) {
      std::string ascii = AsciiFallback(utf8);
      ascii.resize(std::min<size_t>(ascii.size(), static_cast<size_t>(maxWidth / kBitmapCell)));
      Bitmap(at, ascii);
      return static_cast<int>(ascii.size()) * kBitmapCell;
    }
    std::string sjis = platform::Utf8ToShiftJis(utf8);
    while (!sjis.empty() && font_->Measure(sjis).width > maxWidth) DropLastCharacter(sjis);
    font_->Draw(dst_, at.x, at.y, sjis);
    return font_->Measure(sjis).width;
  }

  void Bitmap(draw::Point at, std::string_view sjis) {
    draw::DDTextOut(dd_, dst_, at, {kBitmapCell, kBitmapCell}, dd_.SurfaceTable[draw::kBmpFont16], sjis);
  }

 private:
  static void DropLastCharacter(std::string& sjis) {
    const std::vector<uint16_t> chars = draw::SplitShiftJis(sjis);
    sjis.resize(sjis.size() - (chars.back() > 0xFF ? 2 : 1));
  }

  draw::DrawDevice& dd_;
  draw::SurfaceDesc& dst_;
  draw::SystemFont* font_;
};

// The game's window panel, or a plain framed box while its picture is not loaded.
void Panel(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Rect r) {
  const draw::SurfaceDesc& window = dd.SurfaceTable[draw::kBmpWindow];
  if (window.width >= r.w && window.height >= r.h) {
    draw::DDDrawWindow(dd, dst, r, window, 1, draw::kPalFrame);
    return;
  }
  draw::DDFillRect(dd, dst, r, draw::kPalBlack);
  draw::DDFrameRect(dd, dst, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}, 1, draw::kPalFrame);
}

void Button(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, draw::Rect r,
            std::string_view sjis, bool chosen) {
  Panel(dd, dst, r);
  const int width = static_cast<int>(sjis.size() - std::count(sjis.begin(), sjis.end(), '^') -
                                     std::count(sjis.begin(), sjis.end(), '@')) * kBitmapCell;
  text.Bitmap({r.x + (r.w - width) / 2, r.y}, sjis);
  if (chosen) draw::DDFrameRect(dd, dst, {r.x - 3, r.y - 3, r.w + 6, r.h + 6}, 1, draw::kPalWhite);
}

void Title(DialogText& text, const FileDialog& dialog) {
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
  draw::DDFillRect(dd, dst, layout::kList, draw::kPalBlack);
  draw::DDFrameRect(dd, dst, {layout::kList.x - 1, layout::kList.y - 1, layout::kList.w + 2, layout::kList.h + 2},
                    1, draw::kPalFrame);
  const auto& entries = dialog.Entries();
  for (int row = 0; row < layout::kVisibleRows; ++row) {
    const int index = dialog.Top() + row;
    if (index >= static_cast<int>(entries.size())) break;
    const int y = layout::kList.y + row * layout::kRowHeight;
    if (index == dialog.Cursor()) {
      draw::DDFillRect(dd, dst, {layout::kList.x, y, layout::kList.w, layout::kRowHeight},
                       listFocus ? draw::kPalFrame : kPalCursorRow);
    }
    const FolderEntry& entry = entries[static_cast<size_t>(index)];
    const std::string name = entry.folder && entry.name != ".." ? entry.name + "/" : entry.name;
    text.Utf8({layout::kList.x + layout::kTextIndent, y + 1}, name, layout::kList.w - 2 * layout::kTextIndent);
  }
}

void NameBox(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, const FileDialog& dialog,
             int frame) {
  const draw::Rect box = layout::kNameField;
  draw::DDFillRect(dd, dst, box, draw::kPalBlack);
  draw::DDFrameRect(dd, dst, {box.x - 1, box.y - 1, box.w + 2, box.h + 2}, 1, draw::kPalFrame);
  const int width = text.Utf8({box.x + layout::kTextIndent, box.y + 2}, dialog.Name(), box.w - 16);
  if ((frame / kCaretBlinkFrames) % 2 == 0) {
    draw::DDFillRect(dd, dst, {box.x + layout::kTextIndent + width + 1, box.y + 2, 2, 16}, draw::kPalWhite);
  }
}

void Confirm(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, const FileDialog& dialog) {
  Panel(dd, dst, layout::kConfirmWindow);
  const int width = layout::kConfirmWindow.w - 24;
  const std::string name = dialog.Pending().filename().string();
  if (text.Japanese()) {
    text.Utf8(layout::kConfirmText, name, width);
    text.Utf8({layout::kConfirmText.x, layout::kConfirmText.y + 20}, "は既に存在します。上書きしますか？", width);
  } else {
    text.Utf8(layout::kConfirmText, name, width);
    text.Bitmap({layout::kConfirmText.x, layout::kConfirmText.y + 20}, Sjis("ｳﾜｶﾞｷ ｼﾏｽｶ?"));
  }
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
  List(dd, dst, text, dialog, !save || dialog.ListFocus());
  if (save) NameBox(dd, dst, text, dialog, dialog.Frame());
  text.Utf8(layout::kFilter, dialog.Request().filterText, layout::kWindow.w - 32);
  Button(dd, dst, text, layout::kOkButton, Sjis("ｹｯﾃｲ"), false);
  Button(dd, dst, text, layout::kCancelButton, Sjis("^ｷｬﾝｾﾙ@"), false);
  if (dialog.Confirming()) Confirm(dd, dst, text, dialog);
}

}  // namespace vh::scene
