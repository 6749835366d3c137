// Map editing: the screen buttons, the palette grid, the flag strip and the
// tools acting on the map under the mouse.
#include <algorithm>

#include "editor/scene/EditScene.h"
#include "editor/scene/EditorLayout.h"
#include "editor/PageText.h"
#include "input/FrameInput.h"
#include "scene/MenuSteps.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::editor {

namespace {

using namespace layout;

constexpr auto kNoMemory = "メモリが不足しています！";
constexpr int kDoubleClickMs = 400;

// Checks whether a chip position is inside the map. The pixel-rectangle check is always called as
// layout::Inside to tell the two apart.
bool Inside(const stage::StageMap& map, stage::ChipPosition p) { return map.Contains(p.x, p.y); }

}  // namespace

// Handles one frame in a layer state. Cancel leaves for the main menu. Otherwise keys scroll, the
// mouse moves the cursor cell, and a press goes to the first taker among the buttons, an open
// entry page, the flag strip and the palette; the map tools get the rest.
void EditScene::EditMap() {
  const input::MouseState& mouse = ctx.input.mouse;
  if (scene::CancelPressed(ctx)) {
    Play(base::SoundId::kCancel);
    painting_ = false;
    selection_.reset();
    // Layer number - 2 puts the menu cursor on this layer's entry, the reverse of MainMenu's entry
    // + 2.
    EnterMainMenu(static_cast<int>(layer_) - 2);
    // Draws here because the state is now the main menu, so the redraw at the end of this method
    // would be skipped.
    return DrawEditor();
  }
  ScrollByKeys();
  // Off the view, the cursor cell keeps its last value, which EndCopy and the coordinate display
  // still use.
  if (layout::Inside(kMapView, mouse.x, mouse.y)) {
    cursorX_ = (mouse.x - kMapView.x) / kChip;
    cursorY_ = (mouse.y - kMapView.y) / kChip;
  }
  const bool press = mouse.leftPressed || mouse.rightPressed;
  if (press && PressButtonUnderMouse()) {
    // a screen button took the press
  } else if (press && page_.Mode() == PageMode::kEntry) {
    // An entry's page closes on any press its buttons do not take.
    page_.Close();
    Play(base::SoundId::kDecide);
  } else if (mouse.leftPressed && layout::Inside(kFlagStrip, mouse.x, mouse.y)) {
    // Flag boxes are 16 pixels wide, so the offset / 16 is the flag index; x 37 past the strip's
    // left edge toggles flag 2. Only a left press toggles.
    ToggleInitialFlag(ctx.stage.settings, (mouse.x - kFlagStrip.x) / 16);
    Play(base::SoundId::kDecide);
  } else if (press && !page_.IsOpen() && layout::Inside(kPaletteGrid, mouse.x, mouse.y)) {
    ClickPalette();
  } else {
    UseMap();
  }
  // Skipped when the press changed to another state, such as the menu or a fade-out, so that
  // state's own handler draws instead.
  if (Current() >= State::kBlocks && Current() <= State::kItems) DrawEditor();
}

void EditScene::PressButton(int button) {
  switch (button) {
    // View moves are one chip or a whole view. These cases break to the clamp and cursor sound
    // below, while every other case returns early.
    case kViewLeftFar: viewX_ -= kViewColumns; break;
    case kViewLeft: viewX_ -= 1; break;
    case kViewRight: viewX_ += 1; break;
    case kViewRightFar: viewX_ += kViewColumns; break;
    case kViewUpFar: viewY_ -= kViewRows; break;
    case kViewUp: viewY_ -= 1; break;
    case kViewDown: viewY_ += 1; break;
    case kViewDownFar: viewY_ += kViewRows; break;
    case kMenu:
      Play(base::SoundId::kDecide);
      EnterMainMenu(0);
      return;
    case kTestPlay:
      Play(base::SoundId::kDecide);
      StartTestPlay(false);
      return;
    case kSave:
      Play(base::SoundId::kDecide);
      SaveOverwrite();
      return;
    case kUndo:
      Play(Undo(ctx.stage, undo_) ? base::SoundId::kDecide : base::SoundId::kError);
      return;
    case kGrid:
      grid_ = !grid_;
      Play(base::SoundId::kDecide);
      return;
    case kLayer: SwitchLayer(); return;
    case kPen:
    case kFill:
    case kFacing:
    case kParameters:
      // The four tool buttons are consecutive in Tool order, so button - kPen is the tool.
      ChooseTool(static_cast<Tool>(button - kPen));
      Play(base::SoundId::kDecide);
      return;
    case kPaletteSave:
      Play(base::SoundId::kDecide);
      OpenPaletteDialog(true);
      return;
    default: return;
  }
  ClampView();
  Play(base::SoundId::kCursor);
}

void EditScene::ScrollByKeys() {
  const uint16_t directions = ctx.input.state.directions;
  if (directions == 0) return;
  // Holding Ctrl scrolls by a whole view instead of one chip. Opposite directions held together
  // cancel out, since both apply.
  const bool far = input::Held(ctx.input, input::kKeyCtrl);
  if ((directions & input::kLeft) != 0) viewX_ -= far ? kViewColumns : 1;
  if ((directions & input::kRight) != 0) viewX_ += far ? kViewColumns : 1;
  if ((directions & input::kUp) != 0) viewY_ -= far ? kViewRows : 1;
  if ((directions & input::kDown) != 0) viewY_ += far ? kViewRows : 1;
  ClampView();
  Play(base::SoundId::kCursor);
}

void EditScene::ClampView() {
  const stage::StageSettings& settings = ctx.stage.settings;
  // The upper bound is never below zero, so a map smaller than the view pins the view at 0 on that
  // axis.
  viewX_ = std::clamp(viewX_, 0, std::max(0, settings.widthChips - kViewColumns));
  viewY_ = std::clamp(viewY_, 0, std::max(0, settings.heightChips - kViewRows));
}

void EditScene::CentreOnPlayerStart() {
  const stage::ChipPosition start = stage::FindPlayerStart(ctx.stage.map);
  // Aims to centre the start. Clamping near an edge can move the view, so the cursor is set from
  // wherever the start ended up.
  viewX_ = start.x - kViewColumns / 2;
  viewY_ = start.y - kViewRows / 2;
  ClampView();
  cursorX_ = start.x - viewX_;
  cursorY_ = start.y - viewY_;
}

void EditScene::ChooseTool(Tool tool) {
  tool_ = tool;
  // Fill acts only on blocks and facing only on characters, so these tools force their layer; the
  // parameters tool drops any copy selection.
  if (tool == Tool::kFill) layer_ = Layer::kBlock;
  if (tool == Tool::kFacing) layer_ = Layer::kCharacter;
  if (tool == Tool::kParameters) selection_.reset();
  if (page_.IsOpen()) page_.SetLayer(ctx.stage.map, layer_);
  // State numbers equal layer numbers here, so the cast enters the state for layer_.
  GoTo(static_cast<State>(layer_));
}

void EditScene::SwitchLayer() {
  // Fill and facing keep their forced layer, so switching is refused with the error sound.
  if (tool_ == Tool::kFill || tool_ == Tool::kFacing) return Play(base::SoundId::kError);
  if (page_.Mode() == PageMode::kCell) {
    layer_ = page_.NextCellLayer(ctx.stage.map);
  } else {
    // Steps to the next layer number, wrapping from item back to block.
    layer_ = layer_ == Layer::kItem ? Layer::kBlock : static_cast<Layer>(static_cast<int>(layer_) + 1);
    if (page_.IsOpen()) page_.SetLayer(ctx.stage.map, layer_);
  }
  GoTo(static_cast<State>(layer_));
  Play(base::SoundId::kDecide);
}

void EditScene::ClickPalette() {
  const input::MouseState& mouse = ctx.input.mouse;
  // Reverses DrawPaletteGrid's column-major layout. A click in a column past the last entry can
  // give a number above kLastEntry.
  const int entry = (mouse.x - kPaletteGrid.x) / kEntry * kPaletteRows + (mouse.y - kPaletteGrid.y) / kEntry;
  // A left click picks the entry for the pen. A right click, or any click with the parameters
  // tool, opens the entry's page instead.
  if (mouse.leftPressed && tool_ != Tool::kParameters) {
    if (entry > kLastEntry || !TakeEntry(pen_, ctx.palette, entry, layer_)) return Play(base::SoundId::kError);
    return Play(base::SoundId::kDecide);
  }
  Play(page_.OpenEntry(entry, layer_) ? base::SoundId::kDecide : base::SoundId::kError);
}

std::optional<stage::ChipPosition> EditScene::MapCellUnderMouse() const {
  const input::MouseState& mouse = ctx.input.mouse;
  if (!layout::Inside(kMapView, mouse.x, mouse.y)) return std::nullopt;
  // The pixel offset / kChip gives the cell within the view, and adding the view origin gives the
  // map cell. Nothing is returned off the view or past the map's edge.
  const stage::ChipPosition cell{viewX_ + (mouse.x - kMapView.x) / kChip, viewY_ + (mouse.y - kMapView.y) / kChip};
  if (!Inside(ctx.stage.map, cell)) return std::nullopt;
  return cell;
}

Parts EditScene::HeldParts() const {
  // Ctrl wins over Shift when both are held.
  if (input::Held(ctx.input, input::kKeyCtrl)) return Parts::kAll;
  if (input::Held(ctx.input, input::kKeyShift)) return Parts::kCharacterAndItem;
  return Parts::kLayer;
}

void EditScene::UseMap() {
  const input::MouseState& mouse = ctx.input.mouse;
  const std::optional<stage::ChipPosition> cell = MapCellUnderMouse();
  if (page_.Mode() == PageMode::kCell && cellPageByDoubleClick_) {
    // The tools rest while a cell opened by a double click is shown.
    if (mouse.leftReleased && cell) {
      page_.Close();
      cellPageByDoubleClick_ = false;
    }
    return;
  }
  stage::Stage& stage = ctx.stage;
  if (mouse.leftPressed && cell) {
    switch (tool_) {
      case Tool::kPen:
        // The snapshot is taken before the stroke starts, so one undo reverts the whole drag.
        // Painting then goes on every frame while the left button is held.
        TakeSnapshot(stage, undo_, layer_);
        painting_ = true;
        break;
      case Tool::kFill:
        TakeSnapshot(stage, undo_, layer_);
        if (!FillBlocks(stage.map, pen_, cell->x, cell->y)) ShowFailure(kNoMemory);
        break;
      case Tool::kFacing: FlipFacing(stage.map, cell->x, cell->y); break;
      case Tool::kParameters: OpenCellPage(*cell); break;
    }
  }
  // The stroke ends when the left button is up. Until then, each frame paints the cell under the
  // mouse, and nothing is painted while the mouse is off the map.
  if (!mouse.left) painting_ = false;
  if (painting_ && cell) PaintPen(stage.map, ctx.palette, pen_, cell->x, cell->y, layer_, HeldParts());
  const bool copying = tool_ == Tool::kPen || tool_ == Tool::kFill;
  if (mouse.rightPressed && cell) {
    // The double-click window is counted in frames: 400 ms times the frame rate / 1000, so 60 fps
    // gives 24 frames. Integer division rounds down.
    const bool doubleClick = frame_ - lastRightPress_ <= kDoubleClickMs * ctx.frameRate / 1000;
    lastRightPress_ = frame_;
    if (doubleClick) {
      selection_.reset();
      OpenCellPage(*cell);
      // Records whether a page actually opened, so the tools rest only when one did.
      cellPageByDoubleClick_ = page_.IsOpen();
      return;
    }
    if (copying) {
      // A right press with pen or fill anchors the copy rectangle at this cell.
      selection_ = cell;
      Play(base::SoundId::kVanish);
    }
  }
  // The release ends the copy wherever the mouse is, using the last cursor cell.
  if (mouse.rightReleased && selection_ && copying) EndCopy();
}

void EditScene::EndCopy() {
  const stage::StageMap& map = ctx.stage.map;
  // The end cell is clamped into the map, because the cursor cell can lie past a map smaller than
  // the view.
  const stage::ChipPosition end{std::clamp(viewX_ + cursorX_, 0, map.Width() - 1),
                                std::clamp(viewY_ + cursorY_, 0, map.Height() - 1)};
  CopyRectangle(pen_, map, *selection_, end, layer_, HeldParts());
  selection_.reset();
}

}  // namespace vh::editor
