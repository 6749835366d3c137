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
#include "draw/Sprites.h"
#include "draw/TextOut.h"
#include "editor/PageDialogs.h"
#include "editor/PageText.h"
#include "editor/scene/EditScene.h"
#include "editor/scene/EditorLayout.h"

namespace vh::editor {

namespace {

using namespace layout;

// The panel covers the palette grid; the page's texts, picture and buttons sit at fixed points
// inside it.
constexpr draw::Rect kPanel{378, 46, 262, 434};
constexpr int kPanelColour = 17;
constexpr int kSelectedRowColour = 19;
// The name is cut by bytes, not glyphs, before it is drawn.
constexpr int kShownNameBytes = 16;
// Values end before the copy buttons.
constexpr int kValueGlyphs = 8;
constexpr auto kPageSwitch = base::Sjis("^ﾍﾟｰｼﾞ@ｷﾘｶｴ");

// The loaded surface for a bitmap id, indexed directly by that id.
const draw::SurfaceDesc& Sheet(const draw::DrawDevice& dd, int id) { return dd.SurfaceTable[static_cast<size_t>(id)]; }

void Text10(draw::DrawDevice& dd, draw::Point at, std::string_view sjis) {
  draw::DDTextOut(dd, dd.BackBuffer, at, {10, 10}, Sheet(dd, draw::kBmpFont10), sjis);
}

// The definition's picture in the sheet of its layer; nothing for graphic 0.
std::optional<std::pair<int, draw::Point>> Picture(const draw::DrawDevice& dd, Layer layer, int graphic) {
  if (graphic <= 0) return std::nullopt;
  switch (layer) {
    case Layer::kBlock: return std::pair{static_cast<int>(draw::kBmpBlock), draw::sprites::BlockCell(graphic)};
    case Layer::kItem: return std::pair{static_cast<int>(draw::kBmpItem), draw::sprites::ItemCell(graphic, 0)};
    case Layer::kCharacter: {
      const auto sprite = draw::sprites::CharacterSprite(graphic, 0, 0, false, false);
      if (!sprite) return std::nullopt;
      return std::pair{draw::sprites::SpriteSlot(dd, sprite->slot, false), sprite->at};
    }
  }
  // Reached only for a layer value outside the three cases.
  return std::nullopt;
}

// The start of a bitmap-font text that takes at most `glyphs` cells: the
// kana switches take none, and a double-byte character is never split.
std::string_view FirstGlyphs(std::string_view sjis, int glyphs) {
  size_t end = 0;
  while (end < sjis.size() && glyphs > 0) {
    const auto byte = static_cast<uint8_t>(sjis[end]);
    if (byte != '^' && byte != '@') --glyphs;
    end += base::IsSjisLeadByte(byte) && end + 1 < sjis.size() ? 2 : 1;
  }
  return sjis.substr(0, end);
}

}  // namespace

// The panel is always drawn and cleared, so an unshown page leaves an empty panel. On an action
// page the picture shrinks into a 16x16 box in the corner and the name is left out. In entry mode
// the entry number is printed above the title.
void EditScene::DrawPage() {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDFillRect(dd, dd.BackBuffer, kPanel, kPanelColour);
  draw::DDFrameRect(dd, dd.BackBuffer, kPanel, 1, draw::kPalFrame);
  if (!page_.Shows()) return;
  const PageTarget target = Target();
  const bool actionPage = page_.ActionPage() > 0;
  Text10(dd, {384, 60}, PageTitle(page_));
  if (page_.Mode() == PageMode::kEntry)
    draw::DDPrintf(dd, dd.BackBuffer, {384, 48}, {10, 10}, Sheet(dd, draw::kBmpFont10), "No.%d", page_.Entry());
  if (const auto picture = Picture(dd, page_.PageLayer(), ShownGraphic(page_, target))) {
    const draw::Rect from{picture->second.x, picture->second.y, 32, 32};
    // The 32x32 cell is drawn into a 16x16 destination here, and at full size at its own point
    // below.
    if (actionPage) draw::DDBltEx(dd, dd.BackBuffer, {584, 98, 16, 16}, Sheet(dd, picture->first), from, 1);
    else draw::DDBlt(dd, dd.BackBuffer, {384, 74}, Sheet(dd, picture->first), from, 1);
  }
  if (!actionPage) Text10(dd, {440, 94}, ShownName(page_, target).substr(0, kShownNameBytes));
  // Relies on the ids from kRename to kFullPaste running without gaps, since each id also indexes
  // kButtons.
  for (int b = kRename; b <= kFullPaste; ++b)
    if (page_.ButtonLive(b)) DrawButton(kButtons[static_cast<size_t>(b)], IconOf(b), {});
  // The page-switch label appears whenever the previous-page button is live.
  if (page_.ButtonLive(kPagePrevious)) Text10(dd, {512, 48}, kPageSwitch);
  DrawPageRows();
}

// Uses the same minus/plus id pairing as RowButtonUnderMouse, so a drawn button and the button a
// click finds are the same. Minus and plus are drawn only when live.
void EditScene::DrawPageRows() {
  draw::DrawDevice& dd = ctx.draw;
  const PageTarget target = Target();
  const PageRowList rows = RowsOf(page_);
  for (const PageRow& row : rows.Rows()) {
    if (row.param == page_.SelectedRow())
      draw::DDFillRect(dd, dd.BackBuffer, {kRowLabelX - 2, row.buttonY, kPanel.x + kPanel.w - kRowLabelX, 16},
                       kSelectedRowColour);
    const RowText text = FormatRow(page_, target, row.param);
    Text10(dd, {kRowLabelX, row.textY}, text.label);
    // The value is cut to kValueGlyphs cells by FirstGlyphs, so kana switches in it do not count
    // toward the limit.
    Text10(dd, {kRowValueX, row.textY}, FirstGlyphs(text.value, kValueGlyphs));
    const int minus = kFirstRowButton + 2 * row.param;
    if (page_.ButtonLive(minus))
      DrawButton({kRowMinusX, row.buttonY, kRowButtonSize, kRowButtonSize}, draw::EditorIcon::Minus, {});
    if (page_.ButtonLive(minus + 1))
      DrawButton({kRowPlusX, row.buttonY, kRowButtonSize, kRowButtonSize}, draw::EditorIcon::Plus, {});
  }
}

}  // namespace vh::editor
