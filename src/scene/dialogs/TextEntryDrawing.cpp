/*
 * Draws a text entry dialog with DialogText, which measures and draws Shift-JIS, UTF-8 or
 * bitmap-font text. FollowCaret first updates the caller's TextScroll from the caret. Then the
 * panel is drawn, and over it the title and hint, the text box, a message's check box and the two
 * buttons. Japanese strings are used when DialogText reports a Japanese font, bitmap strings
 * otherwise.
 */
#include "scene/dialogs/TextEntryDrawing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/ShiftJis.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "scene/dialogs/DialogDrawing.h"
#include "scene/dialogs/TextEntryDialog.h"

namespace vh::scene {
namespace {

using base::Sjis;
using Kind = TextEntryDialog::Kind;

constexpr std::string_view kNameTitle = "名前入力（15文字まで）";
constexpr std::string_view kMessageTitle = "メッセージ入力\n\n・1行40字まで\n・未入力ならアイテム画像が表示されます";
constexpr std::string_view kPauseLabel = "一時停止する";
constexpr std::string_view kNameHint = "Enter：決定　Esc：キャンセル";
constexpr std::string_view kMessageHint =
    "Shift+Enter / Ctrl+Enter：改行　Enter：決定　Esc：キャンセル\n"
    "Tab：一時停止の切り替えへ　Space：切り替え";
constexpr int kCaretWidth = 2;
constexpr int kCaretBlinkFrames = 30;
constexpr int kCheckGap = 6;

// The text box's inner width is the field less the indent on each side: 504 for the name and 568
// for the message.
int TextWidth(const TextEntryLayout& layout) { return layout.field.w - 2 * kEntryTextIndent; }

// The first line shown keeps the caret's line in view, the column the lines
// start from keeps the caret inside the box, and both go back when all fits.
void FollowCaret(const SjisEditText& text, const TextEntryLayout& layout, const DialogText& drawn,
                 TextScroll& scroll) {
  const int caretLine = text.CaretLine();
  const int lines = static_cast<int>(text.Lines().size());
  scroll.top = std::clamp(scroll.top, 0, std::max(lines - layout.rows, 0));
  scroll.top = std::clamp(scroll.top, caretLine - layout.rows + 1, caretLine);

  const std::string& line = text.Lines()[static_cast<std::size_t>(caretLine)];
  const std::size_t caret = text.CaretByte();
  const int room = TextWidth(layout) - kCaretWidth;
  if (drawn.Width(std::string_view(line).substr(0, caret)) <= room) {
    scroll.left = 0;
    return;
  }
  // The scan starts from the previous left column, or from the caret when the caret moved left of
  // it, and only moves right. Starting at the caret, the empty span fits at once and the caret
  // stands at the box's left edge.
  std::size_t start = SjisBoundaryFrom(line, std::min(scroll.left, caret));
  while (start < caret && drawn.Width(std::string_view(line).substr(start, caret - start)) > room) {
    start += base::SjisCharBytes(line, start);
  }
  scroll.left = start;
}

void TextBox(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& drawn, const TextEntryDialog& dialog,
             const TextScroll& scroll) {
  const TextEntryLayout& layout = dialog.Layout();
  const SjisEditText& text = dialog.Text();
  Well(dd, dst, layout.field);
  const int x = layout.field.x + kEntryTextIndent;
  for (int row = 0; row < layout.rows; ++row) {
    const auto index = static_cast<std::size_t>(scroll.top + row);
    if (index >= text.Lines().size()) break;
    const std::string_view line = text.Lines()[index];
    // Each row is drawn from the same byte column, moved to a character boundary, and clipped to
    // the inner width.
    drawn.Sjis({x, layout.field.y + 2 + row * kEntryLineHeight}, line.substr(SjisBoundaryFrom(line, scroll.left)),
               TextWidth(layout));
  }
  // No caret is drawn while the check box has the focus; otherwise it shows for kCaretBlinkFrames
  // frames and hides for as many, counted by Frame().
  if (dialog.CheckFocus() || (dialog.Frame() / kCaretBlinkFrames) % 2 != 0) return;
  const std::string_view line = text.Lines()[static_cast<std::size_t>(text.CaretLine())];
  const std::size_t start = SjisBoundaryFrom(line, scroll.left);
  // The caret's x is measured from the same start column the row was drawn from.
  const int caretX = x + drawn.Width(line.substr(start, text.CaretByte() - start));
  const int caretY = layout.field.y + 2 + (text.CaretLine() - scroll.top) * kEntryLineHeight;
  draw::DDFillRect(dd, dst, {caretX, caretY, kCaretWidth, kEntryLineHeight}, draw::kPalWhite);
}

void CheckBox(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& drawn, const TextEntryDialog& dialog) {
  const TextEntryLayout& layout = dialog.Layout();
  const draw::Rect box = layout.check;
  Well(dd, dst, box);
  if (dialog.Pause()) draw::DDFillRect(dd, dst, {box.x + 3, box.y + 3, box.w - 6, box.h - 6}, draw::kPalWhite);
  const draw::Point label{box.x + box.w + kCheckGap, box.y - 1};
  // The label reaches to the right edge of checkArea: for the message layout it runs from x 52 to
  // 208, 156 pixels.
  const int labelWidth = layout.checkArea.x + layout.checkArea.w - label.x;
  if (drawn.Japanese()) {
    drawn.Utf8(label, kPauseLabel, labelWidth);
  } else {
    drawn.Bitmap(label, Sjis("ｲﾁｼﾞ ﾃｲｼ"));
  }
  if (dialog.CheckFocus()) draw::DDFrameRect(dd, dst, layout.checkArea, 1, draw::kPalWhite);
}

void Texts(DialogText& drawn, const TextEntryDialog& dialog) {
  const TextEntryLayout& layout = dialog.Layout();
  const bool name = dialog.GetKind() == Kind::kName;
  const int width = layout.window.w - 32;
  if (drawn.Japanese()) {
    drawn.Utf8(layout.title, name ? kNameTitle : kMessageTitle, width);
    drawn.Utf8(layout.hint, name ? kNameHint : kMessageHint, width);
  } else if (name) {
    drawn.Bitmap(layout.title, Sjis("ﾅﾏｴ ﾉ ﾆｭｳﾘｮｸ"));
    drawn.Bitmap(layout.hint, Sjis("ENTER=OK  ESC=CANCEL"));
  } else {
    drawn.Bitmap(layout.title, Sjis("^ﾒｯｾｰｼﾞ@ ﾉ ﾆｭｳﾘｮｸ"));
    drawn.Bitmap(layout.hint, Sjis("ENTER=OK  ESC=CANCEL\nSHIFT+ENTER=NEW LINE\nTAB SPACE=CHECK"));
  }
}

}  // namespace

void DrawTextEntryDialog(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font,
                         const TextEntryDialog& dialog, TextScroll& scroll) {
  DialogText drawn(dd, dst, font);
  const TextEntryLayout& layout = dialog.Layout();
  FollowCaret(dialog.Text(), layout, drawn, scroll);
  Panel(dd, dst, layout.window);
  Texts(drawn, dialog);
  TextBox(dd, dst, drawn, dialog, scroll);
  if (dialog.GetKind() == Kind::kMessage) CheckBox(dd, dst, drawn, dialog);
  Button(dd, dst, drawn, layout.ok, Sjis("ｹｯﾃｲ"), false);
  Button(dd, dst, drawn, layout.cancel, Sjis("^ｷｬﾝｾﾙ@"), false);
}

}  // namespace vh::scene
