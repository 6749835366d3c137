// Drawing the property page: the panel over the palette grid with its
// title, the definition's picture and name, the parameter rows and the
// page's buttons.
#include <algorithm>
#include <cstdio>

#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/Primitives.h"
#include "draw/TextOut.h"
#include "editor/PageDialogs.h"
#include "editor/PageText.h"
#include "editor/scene/EditorView.h"
#include "editor/scene/ButtonFaces.h"
#include "editor/scene/EditorLayout.h"
#include "editor/scene/EditorPictures.h"
#include "lang/Catalogue.h"

namespace vh::editor {

namespace {

using namespace layout;

constexpr draw::Rect kPanel{378, 46, 262, 434};
constexpr int kPanelColour = 17;
constexpr int kSelectedRowColour = 19;
constexpr int kShownNameBytes = 16;
// Values end before the copy buttons.
constexpr int kValueCells = 8;

// The start of a bitmap-font text that takes at most `cells` cells; a
// double-byte character is never split.
std::string_view FirstCells(std::string_view sjis, int cells) {
  // Steps over whole characters: SjisCharBytes gives the byte length at end and TextColumns gives
  // its width. The loop stops at the first character wider than the cells left, so with one cell
  // left a two-column character is dropped, not cut in half.
  std::size_t end = 0;
  while (end < sjis.size()) {
    const std::size_t bytes = base::SjisCharBytes(sjis, end);
    const int width = draw::TextColumns(sjis.substr(end, bytes));
    if (width > cells) break;
    cells -= width;
    end += bytes;
  }
  return sjis.substr(0, end);
}

}  // namespace

// The panel is filled and framed before the Shows check, so a page that does not show still covers
// the palette grid with an empty panel. An action page draws its picture shrunk into 16 x 16 from
// the scaled slot and shows no name. Other pages draw the picture full size at (384, 74) with the
// name beside it.
void EditorView::DrawPage() const {
  draw::DrawDevice& dd = ctx_.draw;
  draw::DDFillRect(dd, dd.BackBuffer, kPanel, kPanelColour);
  draw::DDFrameRect(dd, dd.BackBuffer, kPanel, 1, draw::kPalFrame);
  if (!page_.Shows()) return;
  const PageTarget target{ctx_.palette, ctx_.stage.map};
  const bool actionPage = page_.ActionPage() > 0;
  Text10(dd, {384, 60}, PageTitle(ctx_.texts, page_));
  if (page_.Mode() == PageMode::kEntry)
    draw::DDPrintf(dd, dd.BackBuffer, {384, 48}, {10, 10}, Sheet(dd, draw::kBmpFont10), "No.%d", page_.Entry());
  if (const auto picture = PictureOf(dd, page_.PageLayer(), ShownGraphic(page_, target), 0, actionPage)) {
    if (actionPage) draw::DDBltEx(dd, dd.BackBuffer, {584, 98, 16, 16}, Sheet(dd, picture->slot), picture->from, 1);
    else draw::DDBlt(dd, dd.BackBuffer, {384, 74}, Sheet(dd, picture->slot), picture->from, 1);
  }
  if (!actionPage) Text10(dd, {440, 94}, ShownName(page_, target).substr(0, kShownNameBytes));
  // The page's own buttons are drawn without labels, and only while the page keeps them live.
  for (int b = kRename; b <= kFullPaste; ++b)
    if (page_.ButtonLive(b)) DrawButton(kButtons[static_cast<size_t>(b)], ButtonIcon(b, model_.layer), {});
  if (page_.ButtonLive(kPagePrevious)) Text10(dd, {512, 48}, ctx_.texts.Sjis(lang::TextId::kEditorPageSwitch));
  DrawPageRows();
}

// Row p owns button kFirstRowButton + 2p (minus) and the one after it (plus), the same numbering
// that RowButtonAt hit-tests. For p = 3 these are kFirstRowButton + 6 and + 7.
void EditorView::DrawPageRows() const {
  draw::DrawDevice& dd = ctx_.draw;
  const PageTarget target{ctx_.palette, ctx_.stage.map};
  const PageRowList rows = RowsOf(page_);
  for (const PageRow& row : rows.Rows()) {
    // The selected row's band starts two pixels left of the labels and is as wide as the gap from
    // the labels to the panel's right edge.
    if (row.param == page_.SelectedRow())
      draw::DDFillRect(dd, dd.BackBuffer, {kRowLabelX - 2, row.buttonY, kPanel.x + kPanel.w - kRowLabelX, 16},
                       kSelectedRowColour);
    const RowText text = FormatRow(page_, target, row.param);
    Text10(dd, {kRowLabelX, row.textY}, text.label);
    Text10(dd, {kRowValueX, row.textY}, FirstCells(text.value, kValueCells));
    const int minus = kFirstRowButton + 2 * row.param;
    if (page_.ButtonLive(minus))
      DrawButton({kRowMinusX, row.buttonY, kRowButtonSize, kRowButtonSize}, draw::EditorIcon::Minus, {});
    if (page_.ButtonLive(minus + 1))
      DrawButton({kRowPlusX, row.buttonY, kRowButtonSize, kRowButtonSize}, draw::EditorIcon::Plus, {});
  }
}

}  // namespace vh::editor
