// Drawing the editor's screen: status line, flag strip, map view with the
// pen preview and the copy rectangle, palette grid and screen buttons.
#include <algorithm>
#include <string>

#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/EditorIcons.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/Primitives.h"
#include "draw/TextOut.h"
#include "editor/scene/EditScene.h"
#include "editor/scene/EditorPictures.h"
#include "editor/scene/EditorLayout.h"
#include "input/FrameInput.h"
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
// The hint blinks. DrawEditor shows it only while frame_ % 120 >= 60, so in each 120-frame cycle
// it is hidden on frames 0 to 59 and shown on frames 60 to 119.
constexpr int kHintCycle = 120;
constexpr int kHintShownFrom = 60;

constexpr auto kSizeLabel = base::Sjis("^ｻｲｽﾞ@ ");
constexpr auto kTimeLabel = base::Sjis("  ^ﾀｲﾑ@ ");
constexpr auto kFileLabel = base::Sjis("  ^ﾌｧｲﾙ@ ----");
constexpr auto kHint = base::Sjis("^ﾏｳｽ@ﾃﾞｿｳｻ!");
constexpr auto kBlockLayer = base::Sjis("^ﾌﾞﾛｯｸ@");
constexpr auto kCharacterLayer = base::Sjis("^ｷｬﾗ@");
constexpr auto kItemLayer = base::Sjis("^ｱｲﾃﾑ@");

// Gives the name drawn under the layer button. The final return is reached only for a value
// outside the three layers.
std::string_view LayerName(Layer layer) {
  switch (layer) {
    case Layer::kBlock: return kBlockLayer.view();
    case Layer::kCharacter: return kCharacterLayer.view();
    case Layer::kItem: return kItemLayer.view();
  }
  return {};
}

// Only size 16 selects the large font sheet. Every other size uses the 10-pixel sheet, with glyphs
// drawn size by size pixels.
void Text(draw::DrawDevice& dd, draw::Point at, int size, std::string_view sjis) {
  const int font = size == 16 ? draw::kBmpFont16 : draw::kBmpFont10;
  draw::DDTextOut(dd, dd.BackBuffer, at, {size, size}, Sheet(dd, font), sjis);
}

// Draws a one-pixel outline of r in the given colour on the back buffer.
void Frame(draw::DrawDevice& dd, draw::Rect r, int colour) { draw::DDFrameRect(dd, dd.BackBuffer, r, 1, colour); }

// The face of each button: what it does, as a picture.
draw::EditorIcon ButtonIcon(int button, Layer layer) {
  using draw::EditorIcon;
  switch (button) {
    case kViewLeftFar: return EditorIcon::DoubleArrowLeft;
    case kViewLeft: return EditorIcon::ArrowLeft;
    case kViewRight: return EditorIcon::ArrowRight;
    case kViewRightFar: return EditorIcon::DoubleArrowRight;
    case kViewUpFar: return EditorIcon::DoubleArrowUp;
    case kViewUp: return EditorIcon::ArrowUp;
    case kViewDown: return EditorIcon::ArrowDown;
    case kViewDownFar: return EditorIcon::DoubleArrowDown;
    case kMenu: return EditorIcon::Menu;
    case kTestPlay: return EditorIcon::TestPlay;
    case kSave: return EditorIcon::Save;
    case kUndo: return EditorIcon::Undo;
    case kGrid: return EditorIcon::Grid;
    case kLayer:
      return layer == Layer::kBlock ? EditorIcon::BlockLayer
                                    : layer == Layer::kCharacter ? EditorIcon::CharacterLayer : EditorIcon::ItemLayer;
    case kPen: return EditorIcon::Pen;
    case kFill: return EditorIcon::Bucket;
    case kFacing: return EditorIcon::Facing;
    case kParameters: return EditorIcon::Wrench;
    case kPaletteSave: return EditorIcon::PaletteSave;
    case kRename: return EditorIcon::Rename;
    case kPagePrevious: return EditorIcon::PagePrevious;
    case kPageNext: return EditorIcon::PageNext;
    case kEntryPrevious: return EditorIcon::ArrowLeft;
    case kEntryNext: return EditorIcon::ArrowRight;
    case kShortCopy:
    case kFullCopy: return EditorIcon::Copy;
    case kShortPaste:
    case kFullPaste: return EditorIcon::Paste;
    default: return (button - kFirstRowButton) % 2 == 1 ? EditorIcon::Plus : EditorIcon::Minus;
  }
}

// Words under the icons of the large buttons.
std::string_view ButtonLabel(int button) {
  switch (button) {
    case kMenu: return "MENU";
    case kTestPlay: return "TEST";
    case kSave: return "SAVE";
    case kUndo: return "UNDO";
    case kGrid: return "GRID";
    case kPaletteSave: return "PAL";
    default: return {};
  }
}

}  // namespace

// Builds each frame from scratch: it clears the buffer to black, then draws back to front. This
// order puts the page, the blinking hint and the coordinates on top of the map and the buttons.
void EditScene::DrawEditor() {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDClear(dd, dd.BackBuffer, draw::kPalBlack);
  DrawStatusLine();
  DrawFlagStrip();
  DrawMapView();
  DrawPaletteGrid();
  DrawButtons();
  if (page_.IsOpen()) DrawPage();
  if (frame_ % kHintCycle >= kHintShownFrom) Text(dd, {544, 35}, 10, kHint);
  // The chip coordinates (view origin plus cursor cell) appear only in the layer-editing states.
  // For example, view 10,4 with cursor 3,2 shows "13,6".
  if (Current() >= State::kBlocks && Current() <= State::kItems)
    draw::DDPrintf(dd, dd.BackBuffer, {565, 4}, {10, 10}, Sheet(dd, draw::kBmpFont10), "%d,%d", viewX_ + cursorX_,
                   viewY_ + cursorY_);
}

void EditScene::DrawStatusLine() {
  draw::DrawDevice& dd = ctx.draw;
  const stage::StageSettings& s = ctx.stage.settings;
  // The line holds the size as width,height in chips, then the time limit, with "-" for the
  // unlimited value. For example, 200 by 15 chips with a limit of 300 gives the size label,
  // "200,15", the time label and "300".
  std::string line = std::string(kSizeLabel) + std::to_string(s.widthChips) + "," + std::to_string(s.heightChips) +
                     std::string(kTimeLabel) +
                     (s.timeLimit == stage::kUnlimitedTime ? std::string("-") : std::to_string(s.timeLimit));
  // The file label is appended only when no stage file is set.
  if (run_.files.stage.empty()) line += std::string(kFileLabel);
  Text(dd, {1, 1}, 16, line);
}

void EditScene::DrawFlagStrip() {
  draw::DrawDevice& dd = ctx.draw;
  for (int i = 0; i < kFlagBoxes; ++i) {
    // Boxes are 16 pixels wide and placed side by side; box i shows bit i of initialFlags. For
    // example, flags 0b101 fill boxes 0 and 2.
    const draw::Rect box{kFlagStrip.x + 16 * i, kFlagStrip.y, 16, 16};
    if ((ctx.stage.settings.initialFlags >> i & 1u) != 0)
      draw::DDFillRect(dd, dd.BackBuffer, {box.x + 2, box.y + 2, 12, 12}, kFlagOnColour);
    Frame(dd, box, kGridColour);
  }
}

void EditScene::DrawCell(int index, draw::Point at, int size) {
  draw::DrawDevice& dd = ctx.draw;
  const stage::StageMap& map = ctx.stage.map;
  const draw::Rect to{at.x, at.y, size, size};
  const stage::CharDef& chara = map.Char(index);
  // Pictures are drawn in array order: block, then item, then character. A character therefore
  // covers an item, and both cover the block; layers with no picture are skipped.
  const std::optional<SheetPicture> pictures[] = {
      PictureOf(dd, Layer::kBlock, map.Block(index).graphic, 0, true),
      PictureOf(dd, Layer::kItem, map.Item(index).graphic, 0, true),
      PictureOf(dd, Layer::kCharacter, chara.graphic, chara.facing, true)};
  for (const auto& picture : pictures)
    if (picture) draw::DDBltEx(dd, dd.BackBuffer, to, Sheet(dd, picture->slot), picture->from, 1);
}

void EditScene::DrawMapView() {
  draw::DrawDevice& dd = ctx.draw;
  const stage::StageMap& map = ctx.stage.map;
  draw::DDFillRect(dd, dd.BackBuffer, kMapView, kPanelColour);
  // View cells that fall outside the map keep the panel fill, so a small map shows background past
  // its edges.
  for (int r = 0; r < kViewRows; ++r)
    for (int c = 0; c < kViewColumns; ++c)
      if (map.Contains(viewX_ + c, viewY_ + r))
        DrawCell(map.IndexOf(viewX_ + c, viewY_ + r), {kMapView.x + c * kChip, kMapView.y + r * kChip}, kChip);
  // Draws the crosshair: a column at x 184 and a row at y 224, each one chip thick.
  Frame(dd, {184, kMapView.y, kChip, kMapView.h}, kCentreColour);
  Frame(dd, {kMapView.x, 224, kMapView.w, kChip}, kCentreColour);
  if (grid_) {
    // Grid lines start one chip in and stop before the far edge, so they fall only between cells.
    for (int x = kMapView.x + kChip; x < kMapView.x + kMapView.w; x += kChip)
      draw::DDFillRect(dd, dd.BackBuffer, {x, kMapView.y, 1, kMapView.h}, kGridColour);
    for (int y = kMapView.y + kChip; y < kMapView.y + kMapView.h; y += kChip)
      draw::DDFillRect(dd, dd.BackBuffer, {kMapView.x, y, kMapView.w, 1}, kGridColour);
  }
  // The preview is drawn after the grid so the grid lines do not cross it.
  if (Current() >= State::kBlocks && Current() <= State::kItems) DrawPenPreview();
}

void EditScene::DrawPenPreview() {
  draw::DrawDevice& dd = ctx.draw;
  const input::MouseState& mouse = ctx.input.mouse;
  // Nothing is drawn while the mouse is off the map view, even though cursorX_ and cursorY_ keep
  // their last values.
  if (!layout::Inside(kMapView, mouse.x, mouse.y)) return;
  const draw::Point at{kMapView.x + cursorX_ * kChip, kMapView.y + cursorY_ * kChip};
  // During a copy drag the frame spans the anchor cell and the cursor cell inclusive, in any
  // direction. For example, anchor 12,5 with view 10,4 and cursor 0,3 gives columns 0 to 2 and
  // rows 1 to 3, a 3 by 3 chip frame.
  if (selection_) {
    const int x0 = std::min(selection_->x, viewX_ + cursorX_) - viewX_;
    const int y0 = std::min(selection_->y, viewY_ + cursorY_) - viewY_;
    const int x1 = std::max(selection_->x, viewX_ + cursorX_) - viewX_;
    const int y1 = std::max(selection_->y, viewY_ + cursorY_) - viewY_;
    const draw::Rect r{kMapView.x + x0 * kChip, kMapView.y + y0 * kChip, (x1 - x0 + 1) * kChip,
                       (y1 - y0 + 1) * kChip};
    return Frame(dd, r, kSelectionColour);
  }
  // Only pen and fill use the pen's size; every other tool marks a single cell.
  const int w = tool_ == Tool::kPen || tool_ == Tool::kFill ? pen_.width : 1;
  const int h = tool_ == Tool::kPen || tool_ == Tool::kFill ? pen_.height : 1;
  // The frame is clipped at the view's far edges. For example, a 4-wide pen at cursor column
  // kViewColumns - 2 shows 2 columns.
  const int shownW = std::min(w, kViewColumns - cursorX_), shownH = std::min(h, kViewRows - cursorY_);
  Frame(dd, {at.x, at.y, shownW * kChip, shownH * kChip}, kPenColour);
}

void EditScene::DrawEntry(int entry, draw::Point at) {
  draw::DrawDevice& dd = ctx.draw;
  const stage::CellRecord& record = ctx.palette.entries[static_cast<size_t>(entry)];
  const draw::Rect to{at.x, at.y, kEntry, kEntry};
  const int graphic = layer_ == Layer::kBlock ? record.block.graphic
                      : layer_ == Layer::kItem ? record.item.graphic : record.chara.graphic;
  if (const auto picture = PictureOf(dd, layer_, graphic, 0, false))
    draw::DDBlt(dd, dd.BackBuffer, at, Sheet(dd, picture->slot), picture->from, 1);
  // Only the entry the pen has selected gets the two-part frame.
  if (entry != pen_.selectedEntry) return;
  // White outside, black inside: the chosen entry stands out on light and
  // dark pictures alike.
  draw::DDFrameRect(dd, dd.BackBuffer, to, 2, kSelectionColour);
  draw::DDFrameRect(dd, dd.BackBuffer, {to.x + 2, to.y + 2, to.w - 4, to.h - 4}, 1, draw::kPalBlack);
}

void EditScene::DrawPaletteGrid() {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDFillRect(dd, dd.BackBuffer, kPaletteGrid, kPanelColour);
  // Entries fill a column of kPaletteRows, then move to the next column. Entry e sits at column e
  // / kPaletteRows and row e % kPaletteRows, the same layout ClickPalette reverses.
  for (int entry = 0; entry <= kLastEntry; ++entry)
    DrawEntry(entry, {kPaletteGrid.x + entry / kPaletteRows * kEntry, kPaletteGrid.y + entry % kPaletteRows * kEntry});
  // The frame sits one pixel outside the grid so it never covers entry pictures.
  Frame(dd, {kPaletteGrid.x - 1, kPaletteGrid.y - 1, kPaletteGrid.w + 2, kPaletteGrid.h + 2}, kGridColour);
}

void EditScene::DrawButtons() {
  draw::DrawDevice& dd = ctx.draw;
  // Buttons 0 to kPaletteSave are drawn; a zero-width rectangle in kButtons marks a number with no
  // screen button.
  for (int b = 0; b <= kPaletteSave; ++b) {
    if (kButtons[static_cast<size_t>(b)].w == 0) continue;
    DrawButton(kButtons[static_cast<size_t>(b)], ButtonIcon(b, layer_), ButtonLabel(b));
  }
  // The tool buttons are consecutive from kPen in Tool order, so kPen + tool_ is the button to
  // highlight.
  Frame(dd, kButtons[static_cast<size_t>(kPen + static_cast<int>(tool_))], kSelectionColour);
  const draw::Rect layer = kButtons[kLayer];
  // The layer name is centred under the layer button at 10 pixels per text column, 46 pixels below
  // the button's top.
  Text(dd, {layer.x + (layer.w - 10 * draw::TextColumns(LayerName(layer_))) / 2, layer.y + 46}, 10, LayerName(layer_));
}

// Uses the current layer, so the layer button's icon always matches layer_.
draw::EditorIcon EditScene::IconOf(int button) const { return ButtonIcon(button, layer_); }

void EditScene::DrawButton(draw::Rect r, draw::EditorIcon icon, std::string_view label) {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDDrawWindow(dd, dd.BackBuffer, r, Sheet(dd, draw::kBmpWindow), 1, draw::kPalFrame);
  // The icon is centred vertically when there is no word or the button is under 32 pixels tall.
  // Otherwise it sits 3 pixels from the top, with the word 18 pixels below it.
  const int iconY = label.empty() || r.h < 32 ? r.y + (r.h - draw::kEditorIconSize) / 2 : r.y + 3;
  draw::DDBlt(dd, dd.BackBuffer, {r.x + (r.w - draw::kEditorIconSize) / 2, iconY}, Sheet(dd, draw::kBmpAccessory),
              draw::EditorIconRect(icon), 1);
  // The word is centred by byte count times 10, which matches one column per byte for the ASCII
  // words ButtonLabel gives.
  if (!label.empty() && r.h >= 32)
    Text(dd, {r.x + (r.w - 10 * static_cast<int>(label.size())) / 2, iconY + 18}, 10, label);
}

}  // namespace vh::editor
