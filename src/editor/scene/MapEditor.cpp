/*
 * Turns each frame's input into edits of the stage, the palette pen and the view held in model_.
 * Update first handles cancel, then arrow-key scrolling and the cursor, then gives a press to the
 * first taker among the screen buttons, the open entry page, the flag strip, the palette grid and
 * the map. Buttons the caller must handle (menu, test play, save, palette save, page buttons,
 * back) come back as a MapRequest; the rest are settled here. Pen strokes and fills take an undo
 * snapshot first, and Begin and StageLoaded clear undo_.held.
 */
#include "editor/scene/MapEditor.h"

#include <algorithm>
#include <array>

#include "editor/PageText.h"
#include "editor/scene/EditorLayout.h"
#include "input/FrameInput.h"
#include "lang/Catalogue.h"
#include "platform/Diagnostics.h"
#include "scene/MenuSteps.h"

namespace vh::editor {

namespace {

using namespace layout;
using Kind = MapRequest::Kind;

constexpr int kDoubleClickMs = 400;
constexpr int kLargeStep = 10;

struct ViewStep {
  int dx;
  int dy;
};

// The view's move for scroll buttons 0..7 (left far ... down far).
constexpr std::array<ViewStep, kViewDownFar + 1> kScrollButtonSteps{{
    {-kViewColumns, 0}, {-1, 0}, {1, 0}, {kViewColumns, 0}, {0, -kViewRows}, {0, -1}, {0, 1}, {0, kViewRows}}};

// Entry stepping and the parameter rows take right presses too, as steps
// of ten; every other button only the left press.
bool TakesRightPress(int button) {
  return button == kEntryPrevious || button == kEntryNext || button >= kFirstRowButton;
}

// The live minus or plus button of a parameter row at (x, y); -1 for none.
int RowButtonAt(const PropertyPage& page, int x, int y) {
  if (!page.Shows()) return -1;
  const PageRowList rows = RowsOf(page);
  for (const PageRow& row : rows.Rows()) {
    const int minus = kFirstRowButton + 2 * row.param;
    // The first row whose button box holds the point decides. A dead button there gives -1 without
    // looking at later rows.
    if (layout::Inside({kRowMinusX, row.buttonY, kRowButtonSize, kRowButtonSize}, x, y))
      return page.ButtonLive(minus) ? minus : -1;
    if (layout::Inside({kRowPlusX, row.buttonY, kRowButtonSize, kRowButtonSize}, x, y))
      return page.ButtonLive(minus + 1) ? minus + 1 : -1;
  }
  return -1;
}

}  // namespace

MapEditor::MapEditor(scene::SceneContext& ctx, const Feedback& feedback, PropertyPage& page)
    : ctx_(ctx), feedback_(feedback), page_(page) {}

MapRequest MapEditor::Update(int frame) {
  const input::MouseState& mouse = ctx_.input.mouse;
  // Cancel drops a stroke in progress and any copy corner before asking to go back.
  if (scene::CancelPressed(ctx_)) {
    feedback_.Play(base::SoundId::kCancel);
    painting_ = false;
    model_.selection.reset();
    return {Kind::kBack};
  }
  ScrollByKeys();
  // The cursor follows the mouse only inside the view; elsewhere it keeps its last cell.
  if (layout::Inside(kMapView, mouse.x, mouse.y)) {
    model_.cursorX = (mouse.x - kMapView.x) / kChip;
    model_.cursorY = (mouse.y - kMapView.y) / kChip;
  }
  const bool press = mouse.leftPressed || mouse.rightPressed;
  if (press) {
    if (const std::optional<MapRequest> request = PressButtonUnderMouse()) return *request;
  }
  if (press && page_.Mode() == PageMode::kEntry) {
    // An entry's page closes on any press its buttons do not take.
    page_.Close();
    feedback_.Play(base::SoundId::kDecide);
  } else if (mouse.leftPressed && layout::Inside(kFlagStrip, mouse.x, mouse.y)) {
    // The box index is the mouse's column in the strip: x = 60 gives (60 - 24) / 16 = 2.
    ToggleInitialFlag(ctx_.stage.settings, (mouse.x - kFlagStrip.x) / 16);
    feedback_.Play(base::SoundId::kDecide);
  } else if (press && !page_.IsOpen() && layout::Inside(kPaletteGrid, mouse.x, mouse.y)) {
    ClickPalette();
  } else {
    UseMap(frame);
  }
  return {};
}

void MapEditor::Begin(Layer layer) {
  undo_.held = false;
  page_.Close();
  model_.tool = Tool::kPen;
  painting_ = false;
  model_.selection.reset();
  model_.layer = layer;
}

void MapEditor::TakeFirstEntry() { TakeEntry(model_.pen, ctx_.palette, 0, model_.layer); }

void MapEditor::StageLoaded() {
  undo_.held = false;
  CentreOnPlayerStart();
}

void MapEditor::CentreOnPlayerStart() {
  const stage::ChipPosition start = stage::FindPlayerStart(ctx_.stage.map);
  // Centres the start in the view, then clamps. For a start of (5, 40) on a 100 x 50 map, viewX =
  // -5 clamps to 0 and viewY = 33 stays, which leaves the cursor at (5, 7).
  model_.viewX = start.x - kViewColumns / 2;
  model_.viewY = start.y - kViewRows / 2;
  ClampView();
  model_.cursorX = start.x - model_.viewX;
  model_.cursorY = start.y - model_.viewY;
}

void MapEditor::ToFirstColumn() { model_.viewX = model_.cursorX = 0; }

void MapEditor::ToFirstRow() { model_.viewY = model_.cursorY = 0; }

// A screen button under the mouse took the press: what it asks for.
std::optional<MapRequest> MapEditor::PressButtonUnderMouse() {
  const input::MouseState& mouse = ctx_.input.mouse;
  // While a page is open, the page decides which buttons answer; otherwise only the buttons up to
  // kPaletteSave do. Row buttons are tried only where no fixed button answers.
  const auto live = [this](int b) { return page_.IsOpen() ? page_.ButtonLive(b) : b <= kPaletteSave; };
  int button = FixedButtonAt(mouse.x, mouse.y, live);
  if (button < 0) button = RowButtonAt(page_, mouse.x, mouse.y);
  if (button < 0 || (mouse.rightPressed && !TakesRightPress(button))) return std::nullopt;
  if (button <= kPaletteSave) return PressButton(button);
  // A right press on a page button asks for a step of kLargeStep instead of 1.
  return MapRequest{Kind::kPageButton, button, mouse.rightPressed ? kLargeStep : 1};
}

MapRequest MapEditor::PressButton(int button) {
  if (button <= kViewDownFar) {
    const ViewStep step = kScrollButtonSteps[static_cast<size_t>(button)];
    model_.viewX += step.dx;
    model_.viewY += step.dy;
    ClampView();
    feedback_.Play(base::SoundId::kCursor);
    return {};
  }
  Kind asked = Kind::kNone;
  // Undo and the layer button return at once because they choose their own sound. The other known
  // buttons share the decide sound below, and an unknown button makes none.
  switch (button) {
    case kUndo: feedback_.Play(Undo(ctx_.stage, undo_) ? base::SoundId::kDecide : base::SoundId::kError); return {};
    case kLayer: SwitchLayer(); return {};
    case kGrid: model_.grid = !model_.grid; break;
    case kPen:
    case kFill:
    case kFacing:
    // The cast needs kPen, kFill, kFacing and kParameters to follow one another in Tool's order.
    case kParameters: ChooseTool(static_cast<Tool>(button - kPen)); break;
    case kMenu: asked = Kind::kMenu; break;
    case kTestPlay: asked = Kind::kTestPlay; break;
    case kSave: asked = Kind::kSave; break;
    case kPaletteSave: asked = Kind::kPaletteSave; break;
    default: return {};
  }
  feedback_.Play(base::SoundId::kDecide);
  return {asked};
}

void MapEditor::ScrollByKeys() {
  const uint16_t directions = ctx_.input.state.directions;
  if (directions == 0) return;
  // With Ctrl held, each direction moves a whole screen. The cursor sound plays on each frame that
  // has any direction bit set.
  const bool far = input::Held(ctx_.input, input::kKeyCtrl);
  if ((directions & input::kLeft) != 0) model_.viewX -= far ? kViewColumns : 1;
  if ((directions & input::kRight) != 0) model_.viewX += far ? kViewColumns : 1;
  if ((directions & input::kUp) != 0) model_.viewY -= far ? kViewRows : 1;
  if ((directions & input::kDown) != 0) model_.viewY += far ? kViewRows : 1;
  ClampView();
  feedback_.Play(base::SoundId::kCursor);
}

void MapEditor::ClampView() {
  const stage::StageSettings& settings = ctx_.stage.settings;
  // The upper bound is kept at 0 or more, so a map narrower than the view, such as 12 columns,
  // pins viewX to 0.
  model_.viewX = std::clamp(model_.viewX, 0, std::max(0, settings.widthChips - kViewColumns));
  model_.viewY = std::clamp(model_.viewY, 0, std::max(0, settings.heightChips - kViewRows));
}

void MapEditor::ChooseTool(Tool tool) {
  model_.tool = tool;
  // Fill works on blocks and facing on characters, so choosing either one switches the layer. An
  // open page follows the new layer.
  if (tool == Tool::kFill) model_.layer = Layer::kBlock;
  if (tool == Tool::kFacing) model_.layer = Layer::kCharacter;
  if (tool == Tool::kParameters) model_.selection.reset();
  if (page_.IsOpen()) page_.SetLayer(ctx_.stage.map, model_.layer);
}

void MapEditor::SwitchLayer() {
  // Fill and facing hold their layer, so switching is refused with the error sound.
  if (model_.tool == Tool::kFill || model_.tool == Tool::kFacing) return feedback_.Play(base::SoundId::kError);
  if (page_.Mode() == PageMode::kCell) {
    model_.layer = page_.NextCellLayer(ctx_.stage.map);
  } else {
    model_.layer = model_.layer == Layer::kItem ? Layer::kBlock : static_cast<Layer>(static_cast<int>(model_.layer) + 1);
    if (page_.IsOpen()) page_.SetLayer(ctx_.stage.map, model_.layer);
  }
  feedback_.Play(base::SoundId::kDecide);
}

void MapEditor::ClickPalette() {
  const input::MouseState& mouse = ctx_.input.mouse;
  // The index is counted column by column, the same way the grid is drawn: (500, 100) gives column
  // 1, row 1, entry 1 * 13 + 1 = 14.
  const int entry = (mouse.x - kPaletteGrid.x) / kEntry * kPaletteRows + (mouse.y - kPaletteGrid.y) / kEntry;
  if (mouse.leftPressed && model_.tool != Tool::kParameters) {
    const bool taken = entry <= kLastEntry && TakeEntry(model_.pen, ctx_.palette, entry, model_.layer);
    return feedback_.Play(taken ? base::SoundId::kDecide : base::SoundId::kError);
  }
  // A right press, or any press with the parameters tool, opens the entry's page instead of taking
  // the entry.
  feedback_.Play(page_.OpenEntry(entry, model_.layer) ? base::SoundId::kDecide : base::SoundId::kError);
}

std::optional<stage::ChipPosition> MapEditor::MapCellUnderMouse() const {
  const input::MouseState& mouse = ctx_.input.mouse;
  if (!layout::Inside(kMapView, mouse.x, mouse.y)) return std::nullopt;
  const stage::ChipPosition cell{model_.viewX + (mouse.x - kMapView.x) / kChip,
                                 model_.viewY + (mouse.y - kMapView.y) / kChip};
  if (!ctx_.stage.map.Shape().Contains(cell.x, cell.y)) return std::nullopt;
  return cell;
}

Parts MapEditor::HeldParts() const {
  if (input::Held(ctx_.input, input::kKeyCtrl)) return Parts::kAll;
  if (input::Held(ctx_.input, input::kKeyShift)) return Parts::kCharacterAndItem;
  return Parts::kLayer;
}

void MapEditor::UseMap(int frame) {
  const input::MouseState& mouse = ctx_.input.mouse;
  const std::optional<stage::ChipPosition> cell = MapCellUnderMouse();
  if (page_.Mode() == PageMode::kCell && cellPageByDoubleClick_) {
    // The tools rest while a cell opened by a double click is shown.
    if (mouse.leftReleased && cell) {
      page_.Close();
      cellPageByDoubleClick_ = false;
    }
    return;
  }
  // A pen press sets painting_, so the stroke paints its first cell in the same frame. Painting
  // then goes on each frame while the left button is held.
  if (mouse.leftPressed && cell) ApplyTool(*cell);
  if (!mouse.left) painting_ = false;
  if (painting_ && cell)
    PaintPen(ctx_.stage.map, ctx_.palette, model_.pen, cell->x, cell->y, model_.layer, HeldParts());
  if (mouse.rightPressed && cell && RightPress(*cell, frame)) return;
  const bool copying = model_.tool == Tool::kPen || model_.tool == Tool::kFill;
  if (mouse.rightReleased && model_.selection && copying) EndCopy();
}

void MapEditor::ApplyTool(stage::ChipPosition cell) {
  stage::Stage& stage = ctx_.stage;
  switch (model_.tool) {
    case Tool::kPen:
      // The snapshot is taken before the change so that Undo can restore it. Facing flips and
      // opening a page take no snapshot.
      TakeSnapshot(stage, undo_, model_.layer);
      painting_ = true;
      break;
    case Tool::kFill:
      TakeSnapshot(stage, undo_, model_.layer);
      if (!FillBlocks(stage.map, model_.pen, cell.x, cell.y))
        feedback_.Failure(std::string(ctx_.texts.Utf8(lang::TextId::kEditorOutOfMemory)));
      break;
    case Tool::kFacing: FlipFacing(stage.map, cell.x, cell.y); break;
    case Tool::kParameters: OpenCellPage(cell); break;
  }
}

// A double click opens the cell's page (true); a single one starts a
// rectangle copy with the copying tools.
bool MapEditor::RightPress(stage::ChipPosition cell, int frame) {
  // The window is counted in frames: at a frameRate of 60, 400 ms is 24 frames. Every press
  // restarts the window, so a third quick press counts as another double click.
  const bool doubleClick = frame - lastRightPress_ <= kDoubleClickMs * ctx_.frameRate / 1000;
  lastRightPress_ = frame;
  if (doubleClick) {
    model_.selection.reset();
    OpenCellPage(cell);
    cellPageByDoubleClick_ = page_.IsOpen();
    return true;
  }
  if (model_.tool == Tool::kPen || model_.tool == Tool::kFill) {
    // The corner is kept in map cells, so it stays on the same cell while the view scrolls.
    model_.selection = cell;
    feedback_.Play(base::SoundId::kVanish);
  }
  return false;
}

void MapEditor::EndCopy() {
  const stage::StageMap& map = ctx_.stage.map;
  // The end cell is clamped to the map, because the cursor can point past a map that is smaller
  // than the view.
  const stage::ChipPosition end{std::clamp(model_.viewX + model_.cursorX, 0, map.Shape().Width() - 1),
                                std::clamp(model_.viewY + model_.cursorY, 0, map.Shape().Height() - 1)};
  CopyRectangle(model_.pen, map, *model_.selection, end, model_.layer, HeldParts());
  model_.selection.reset();
}

void MapEditor::OpenCellPage(stage::ChipPosition cell) {
  const int index = ctx_.stage.map.Shape().IndexOf(cell.x, cell.y);
  ctx_.diagnostics.DebugLog("Pen_Parameter_In nNum = " + std::to_string(index));
  // Marking the cell as the selection lets the pen preview frame it while its page is open.
  if (page_.OpenCell(ctx_.stage.map, index, model_.layer)) model_.selection = cell;
  else model_.selection.reset();
  ctx_.diagnostics.DebugLog("Pen_Parameter_In Out");
}

}  // namespace vh::editor
