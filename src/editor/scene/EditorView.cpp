/*
 * Draws the whole editor screen into the back buffer from the map model, the property page, the
 * file state and the stage, and only reads them. Draw clears to black and then paints in a fixed
 * order: status line, flag strip, map view, palette grid, screen buttons, and last the page panel
 * over the palette grid, so later parts cover earlier ones. The blinking mouse hint and the
 * cursor's map position are drawn on top. Map cells are drawn scaled from PictureOf's scaled
 * slots, while palette entries are drawn at full size.
 */
#include <algorithm>
#include <string>

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/EditorIcons.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/Primitives.h"
#include "draw/TextOut.h"
#include "editor/scene/EditorView.h"
#include "editor/scene/ButtonFaces.h"
#include "editor/scene/EditorPictures.h"
#include "editor/scene/EditorLayout.h"
#include "input/FrameInput.h"
#include "lang/Catalogue.h"
#include "stage/StageSettings.h"

namespace vh::editor {

namespace {

using namespace layout;

constexpr int kCentreColour = 39;
constexpr int kGridColour = 31;
constexpr int kSelectionColour = 255;
constexpr int kPenColour = 224;
constexpr int kPanelColour = 20;
constexpr int kFlagOnColour = 226;
constexpr int kHintCycle = 120;
constexpr int kHintShownFrom = 60;


std::string_view LayerName(const lang::Catalogue& texts, Layer layer) {
  switch (layer) {
    case Layer::kBlock: return texts.Sjis(lang::TextId::kEditorBlockLayer);
    case Layer::kCharacter: return texts.Sjis(lang::TextId::kEditorCharacterLayer);
    case Layer::kItem: return texts.Sjis(lang::TextId::kEditorItemLayer);
  }
  return {};
}

void Text(draw::DrawDevice& dd, draw::Point at, int size, std::string_view sjis) {
  // Size 16 picks the 16-pixel font. Any other size uses the 10-pixel sheet, still drawn at the
  // given size.
  const int font = size == 16 ? draw::kBmpFont16 : draw::kBmpFont10;
  draw::DDTextOut(dd, dd.BackBuffer, at, {size, size}, Sheet(dd, font), sjis);
}

void Frame(draw::DrawDevice& dd, draw::Rect r, int colour) { draw::DDFrameRect(dd, dd.BackBuffer, r, 1, colour); }

}  // namespace

EditorView::EditorView(scene::SceneContext& ctx, const MapModel& model, const PropertyPage& page,
                       const EditorFiles& files)
    : ctx_(ctx), model_(model), page_(page), files_(files) {}

void EditorView::Draw(bool editing, int frame) const {
  draw::DrawDevice& dd = ctx_.draw;
  draw::DDClear(dd, dd.BackBuffer, draw::kPalBlack);
  DrawStatusLine();
  DrawFlagStrip();
  DrawMapView(editing);
  DrawPaletteGrid();
  DrawButtons();
  if (page_.IsOpen()) DrawPage();
  // The hint shows in the second half of each 120-frame cycle: frame 130 gives 10 and hides it,
  // and frame 190 gives 70 and shows it.
  if (frame % kHintCycle >= kHintShownFrom) Text(dd, {544, 35}, 10, ctx_.texts.Sjis(lang::TextId::kEditorMouseHint));
  // The position printed is the cursor's map cell, the view origin plus the cursor's offset in the
  // view.
  if (editing)
    draw::DDPrintf(dd, dd.BackBuffer, {565, 4}, {10, 10}, Sheet(dd, draw::kBmpFont10), "%d,%d",
                   model_.viewX + model_.cursorX, model_.viewY + model_.cursorY);
}

void EditorView::DrawStatusLine() const {
  draw::DrawDevice& dd = ctx_.draw;
  const stage::StageSettings& s = ctx_.stage.settings;
  const lang::Catalogue& texts = ctx_.texts;
  // An unlimited time limit is shown as a dash instead of a number.
  std::string line = std::string(texts.Sjis(lang::TextId::kEditorSizeLabel)) + std::to_string(s.widthChips) + "," +
                     std::to_string(s.heightChips) +
                     std::string(texts.Sjis(lang::TextId::kEditorTimeLabel)) +
                     (s.timeLimit == stage::kUnlimitedTime ? std::string("-") : std::to_string(s.timeLimit));
  if (files_.stage.empty()) line += texts.Sjis(lang::TextId::kEditorNoFile);
  Text(dd, {1, 1}, 16, line);
}

void EditorView::DrawFlagStrip() const {
  draw::DrawDevice& dd = ctx_.draw;
  for (int i = 0; i < kFlagBoxes; ++i) {
    const draw::Rect box{kFlagStrip.x + 16 * i, kFlagStrip.y, 16, 16};
    // Bit i of initialFlags lights box i, with bit 0 in the leftmost box. A lit box gets a 12 x 12
    // fill inset two pixels inside its frame.
    if ((ctx_.stage.settings.initialFlags >> i & 1u) != 0)
      draw::DDFillRect(dd, dd.BackBuffer, {box.x + 2, box.y + 2, 12, 12}, kFlagOnColour);
    Frame(dd, box, kGridColour);
  }
}

void EditorView::DrawCell(int index, draw::Point at, int size) const {
  draw::DrawDevice& dd = ctx_.draw;
  const stage::StageMap& map = ctx_.stage.map;
  const draw::Rect to{at.x, at.y, size, size};
  const stage::CharDef& chara = map.Characters().At(index);
  // Block, item and character are blitted in that order, so a character covers an item, which
  // covers the block. A layer with no picture is skipped.
  const std::optional<SheetPicture> pictures[] = {
      PictureOf(dd, Layer::kBlock, map.Block(index).graphic, 0, true),
      PictureOf(dd, Layer::kItem, map.Items().At(index).graphic, 0, true),
      PictureOf(dd, Layer::kCharacter, chara.graphic, chara.facing, true)};
  for (const auto& picture : pictures)
    if (picture) draw::DDBltEx(dd, dd.BackBuffer, to, Sheet(dd, picture->slot), picture->from, 1);
}

void EditorView::DrawMapView(bool editing) const {
  draw::DrawDevice& dd = ctx_.draw;
  const stage::GridShape& grid = ctx_.stage.map.Shape();
  draw::DDFillRect(dd, dd.BackBuffer, kMapView, kPanelColour);
  for (int r = 0; r < kViewRows; ++r)
    for (int c = 0; c < kViewColumns; ++c) {
      const int x = model_.viewX + c, y = model_.viewY + r;
      // Cells beyond the map keep the panel colour, which happens when the map is smaller than the
      // view.
      if (grid.Contains(x, y)) DrawCell(grid.IndexOf(x, y), {kMapView.x + c * kChip, kMapView.y + r * kChip}, kChip);
    }
  // These two frames mark the view's middle: x 184..200 is centred on 192 = 32 + 320 / 2, and y
  // 224..240 on 232 = 112 + 240 / 2.
  Frame(dd, {184, kMapView.y, kChip, kMapView.h}, kCentreColour);
  Frame(dd, {kMapView.x, 224, kMapView.w, kChip}, kCentreColour);
  if (model_.grid) {
    for (int x = kMapView.x + kChip; x < kMapView.x + kMapView.w; x += kChip)
      draw::DDFillRect(dd, dd.BackBuffer, {x, kMapView.y, 1, kMapView.h}, kGridColour);
    for (int y = kMapView.y + kChip; y < kMapView.y + kMapView.h; y += kChip)
      draw::DDFillRect(dd, dd.BackBuffer, {kMapView.x, y, kMapView.w, 1}, kGridColour);
  }
  if (editing) DrawPenPreview();
}

void EditorView::DrawPenPreview() const {
  draw::DrawDevice& dd = ctx_.draw;
  const input::MouseState& mouse = ctx_.input.mouse;
  if (!layout::Inside(kMapView, mouse.x, mouse.y)) return;
  const draw::Point at{kMapView.x + model_.cursorX * kChip, kMapView.y + model_.cursorY * kChip};
  // With a copy corner set, the frame runs from that corner, kept in map cells, to the cursor's
  // cell, both turned back into view offsets. A corner scrolled out of view gives offsets outside
  // 0..19 or 0..14.
  if (const std::optional<stage::ChipPosition>& corner = model_.selection) {
    const int cellX = model_.viewX + model_.cursorX, cellY = model_.viewY + model_.cursorY;
    const int x0 = std::min(corner->x, cellX) - model_.viewX, x1 = std::max(corner->x, cellX) - model_.viewX;
    const int y0 = std::min(corner->y, cellY) - model_.viewY, y1 = std::max(corner->y, cellY) - model_.viewY;
    const draw::Rect r{kMapView.x + x0 * kChip, kMapView.y + y0 * kChip, (x1 - x0 + 1) * kChip,
                       (y1 - y0 + 1) * kChip};
    return Frame(dd, r, kSelectionColour);
  }
  // Only the pen and fill tools preview the pen's full size; the other tools frame one cell. The
  // frame is clipped to the view: cursor column 18 with a pen 5 wide shows min(5, 20 - 18) = 2
  // columns.
  const bool wholePen = model_.tool == Tool::kPen || model_.tool == Tool::kFill;
  const int w = wholePen ? model_.pen.width : 1;
  const int h = wholePen ? model_.pen.height : 1;
  const int shownW = std::min(w, kViewColumns - model_.cursorX), shownH = std::min(h, kViewRows - model_.cursorY);
  Frame(dd, {at.x, at.y, shownW * kChip, shownH * kChip}, kPenColour);
}

void EditorView::DrawEntry(int entry, draw::Point at) const {
  draw::DrawDevice& dd = ctx_.draw;
  const stage::CellRecord& record = ctx_.palette.entries[static_cast<size_t>(entry)];
  const draw::Rect to{at.x, at.y, kEntry, kEntry};
  // The picture comes from the part of the record that belongs to the current layer.
  const int graphic = model_.layer == Layer::kBlock ? record.block.graphic
                      : model_.layer == Layer::kItem ? record.item.graphic : record.chara.graphic;
  if (const auto picture = PictureOf(dd, model_.layer, graphic, 0, false))
    draw::DDBlt(dd, dd.BackBuffer, at, Sheet(dd, picture->slot), picture->from, 1);
  if (entry != model_.pen.selectedEntry) return;
  // White outside, black inside: the chosen entry stands out on light and
  // dark pictures alike.
  draw::DDFrameRect(dd, dd.BackBuffer, to, 2, kSelectionColour);
  draw::DDFrameRect(dd, dd.BackBuffer, {to.x + 2, to.y + 2, to.w - 4, to.h - 4}, 1, draw::kPalBlack);
}

void EditorView::DrawPaletteGrid() const {
  draw::DrawDevice& dd = ctx_.draw;
  draw::DDFillRect(dd, dd.BackBuffer, kPaletteGrid, kPanelColour);
  // Entries fill the grid column by column, kPaletteRows to a column: entry 15 is column 1, row 2,
  // drawn at (480, 128).
  for (int entry = 0; entry <= kLastEntry; ++entry)
    DrawEntry(entry, {kPaletteGrid.x + entry / kPaletteRows * kEntry, kPaletteGrid.y + entry % kPaletteRows * kEntry});
  Frame(dd, {kPaletteGrid.x - 1, kPaletteGrid.y - 1, kPaletteGrid.w + 2, kPaletteGrid.h + 2}, kGridColour);
}

void EditorView::DrawButtons() const {
  draw::DrawDevice& dd = ctx_.draw;
  for (int b = 0; b <= kPaletteSave; ++b) {
    // A rectangle of zero width, like one entry of kButtons has, is never drawn.
    if (kButtons[static_cast<size_t>(b)].w == 0) continue;
    DrawButton(kButtons[static_cast<size_t>(b)], ButtonIcon(b, model_.layer), ButtonLabel(b));
  }
  // The current tool's button gets a frame. The index needs Tool's values to come in the same
  // order as the buttons from kPen on.
  Frame(dd, kButtons[static_cast<size_t>(kPen + static_cast<int>(model_.tool))], kSelectionColour);
  const draw::Rect layer = kButtons[kLayer];
  const std::string_view name = LayerName(ctx_.texts, model_.layer);
  // The layer's name is centred under the layer button, at 10 pixels per text column and 46 pixels
  // below the button's top.
  Text(dd, {layer.x + (layer.w - 10 * draw::TextColumns(name)) / 2, layer.y + 46}, 10, name);
}

void EditorView::DrawButton(draw::Rect r, draw::EditorIcon icon, std::string_view label) const {
  draw::DrawDevice& dd = ctx_.draw;
  draw::DDDrawWindow(dd, dd.BackBuffer, r, Sheet(dd, draw::kBmpWindow), 1, draw::kPalFrame);
  // With a label and a height of at least 32, the icon sits 3 pixels from the top and the label 18
  // pixels below it. Otherwise the icon is centred and any label is left out. The label's width is
  // counted as 10 pixels per byte.
  const int iconY = label.empty() || r.h < 32 ? r.y + (r.h - draw::kEditorIconSize) / 2 : r.y + 3;
  draw::DDBlt(dd, dd.BackBuffer, {r.x + (r.w - draw::kEditorIconSize) / 2, iconY}, Sheet(dd, draw::kBmpAccessory),
              draw::EditorIconRect(icon), 1);
  if (!label.empty() && r.h >= 32)
    Text(dd, {r.x + (r.w - 10 * static_cast<int>(label.size())) / 2, iconY + 18}, 10, label);
}

}  // namespace vh::editor
