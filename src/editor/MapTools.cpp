/*
 * Edits the stage map for the editor's tools. Painting goes from PaintPen to PaintCell, which
 * writes blocks directly, routes characters through PlaceCharacter so the single player start is
 * kept, and writes items together with their message. FillBlocks runs an explicit stack that
 * imitates a depth-limited recursion. Undo swaps the map with the copy that TakeSnapshot left in
 * stage.undoMap, so an undo needs a snapshot taken first.
 */
#include "editor/MapTools.h"

#include <new>
#include <utility>
#include <vector>

namespace vh::editor {

namespace {

constexpr int kMaxFillDepth = 4999;

// This modulo stays in [0, size) for negative values: Wrap(-1, 3) gives (-1 % 3 + 3) % 3 = 2,
// where -1 % 3 alone would be -1.
int Wrap(int value, int size) { return (value % size + size) % size; }

void WriteItem(stage::StageMap& map, int index, const PenSlot& slot) {
  map.Items().Set(index, slot.item, slot.message);
}

void PaintCell(stage::StageMap& map, const stage::Palette& palette, int x, int y, const PenSlot& slot, Layer layer,
               Parts parts) {
  const int index = map.Shape().IndexOf(x, y);
  // kLayer writes only the page's layer; kAll writes the block and then falls through to write the
  // character and item as well.
  switch (parts) {
    case Parts::kLayer:
      if (layer == Layer::kBlock) map.Block(index) = slot.block;
      else if (layer == Layer::kCharacter) PlaceCharacter(map, palette, x, y, slot.chara);
      else WriteItem(map, index, slot);
      return;
    case Parts::kAll: map.Block(index) = slot.block; [[fallthrough]];
    case Parts::kCharacterAndItem:
      PlaceCharacter(map, palette, x, y, slot.chara);
      WriteItem(map, index, slot);
      return;
  }
}

// One cell of the fill as a recursion would hold it: where, which pen slot,
// how deep, and which neighbour comes next (-1: the cell is not entered yet).
struct FillStep {
  int x;
  int y;
  int column;
  int row;
  int depth;
  // Values 0 to 3 choose left, right, up and down; 4 means all four neighbours have been pushed.
  int next;
};

// Horizontal moves wrap the pen column and vertical moves the pen row, so the pen tiles: with a
// 2-wide pen, stepping left from column 0 gives column 1.
FillStep Neighbour(const FillStep& s, int direction, const Pen& pen) {
  switch (direction) {
    case 0: return {s.x - 1, s.y, Wrap(s.column - 1, pen.width), s.row, s.depth + 1, -1};
    case 1: return {s.x + 1, s.y, Wrap(s.column + 1, pen.width), s.row, s.depth + 1, -1};
    case 2: return {s.x, s.y - 1, s.column, Wrap(s.row - 1, pen.height), s.depth + 1, -1};
    default: return {s.x, s.y + 1, s.column, Wrap(s.row + 1, pen.height), s.depth + 1, -1};
  }
}

}  // namespace

void PlaceCharacter(stage::StageMap& map, const stage::Palette& palette, int x, int y,
                    const stage::CharDef& source) {
  const stage::GridShape& grid = map.Shape();
  stage::CharacterCells& characters = map.Characters();
  const int target = grid.IndexOf(x, y);
  const bool sourceIsPlayer = source.kind == stage::kCharPlayer;
  // A non-player painted over the player relocates the player first, so the map is never left
  // without a start.
  if (characters.At(target).kind == stage::kCharPlayer && !sourceIsPlayer) {
    int free = 0;
    for (int i = 0; i < grid.CellCount(); ++i) {
      if (i != target && characters.At(i).kind == stage::kCharNone) {
        // free stays 0 when no other cell is empty, so the character from palette entry 1 is then
        // written into cell 0.
        free = i;
        break;
      }
    }
    characters.Set(free, palette.entries[1].chara);
  }
  if (sourceIsPlayer) {
    // The old start is cleared with palette entry 0's character and graphic 0, but only if
    // FindPlayerStart's cell actually holds a player.
    const stage::ChipPosition start = stage::FindPlayerStart(map);
    const int at = grid.IndexOf(start.x, start.y);
    if (characters.At(at).kind == stage::kCharPlayer) {
      stage::CharDef empty = palette.entries[0].chara;
      empty.graphic = 0;
      characters.Set(at, empty);
    }
  }
  // The target is written last, so it wins even when it is the cell that was just cleared or
  // searched around.
  characters.Set(target, source);
}

void PaintPen(stage::StageMap& map, const stage::Palette& palette, const Pen& pen, int x, int y, Layer layer,
              Parts parts) {
  for (int row = 0; row < pen.height; ++row) {
    if (y + row >= map.Shape().Height()) return;
    for (int column = 0; column < pen.width; ++column) {
      if (x + column >= map.Shape().Width()) continue;
      PaintCell(map, palette, x + column, y + row, pen.At(column, row), layer, parts);
    }
  }
}

bool FillBlocks(stage::StageMap& map, const Pen& pen, int x, int y) {
  const stage::GridShape& grid = map.Shape();
  if (!grid.Contains(x, y)) return false;
  std::vector<uint8_t> visited;
  try {
    // There is one mark per cell; a failed allocation returns before any block has changed.
    visited.assign(static_cast<size_t>(grid.CellCount()), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The target block is copied, not referenced, because the fill rewrites map blocks while
  // comparing against it.
  const stage::BlockDef target = map.Block(grid.IndexOf(x, y));
  std::vector<FillStep> stack{{x, y, 0, 0, 0, -1}};
  while (!stack.empty()) {
    // step refers into the stack and is used only before push_back, which may reallocate and
    // invalidate it.
    FillStep& step = stack.back();
    if (step.next < 0) {
      const int index = grid.Contains(step.x, step.y) ? grid.IndexOf(step.x, step.y) : -1;
      // A cell is skipped when it is too deep, off the map, already filled or a different block;
      // the visited mark also stops the fill when the pen's block equals the target.
      if (step.depth > kMaxFillDepth || index < 0 || visited[static_cast<size_t>(index)] != 0 ||
          !(map.Block(index) == target)) {
        stack.pop_back();
        continue;
      }
      map.Block(index) = pen.At(step.column, step.row).block;
      visited[static_cast<size_t>(index)] = 1;
      // Marking the cell as entered before its neighbours are pushed means each cell is filled at
      // most once.
      step.next = 0;
    }
    if (step.next == 4) {
      stack.pop_back();
      continue;
    }
    // next is advanced before the push, so when the child is popped this frame resumes with the
    // following direction.
    const FillStep neighbour = Neighbour(step, step.next++, pen);
    stack.push_back(neighbour);
  }
  return true;
}

void FlipFacing(stage::StageMap& map, int x, int y) {
  const stage::GridShape& grid = map.Shape();
  if (!grid.Contains(x, y) || !map.Characters().Has(grid.IndexOf(x, y))) return;
  stage::CharDef& chara = map.Characters().Mutable(grid.IndexOf(x, y));
  // Any non-zero facing becomes 0, and 0 becomes 1.
  chara.facing = chara.facing == 0 ? 1 : 0;
}

void TakeSnapshot(stage::Stage& stage, UndoState& undo, Layer layer) {
  // The whole map is copied, overwriting any earlier snapshot, so only the latest stroke can be
  // undone.
  stage.undoMap = stage.map;
  undo = {true, layer};
}

bool Undo(stage::Stage& stage, UndoState& undo) {
  if (!undo.held) return false;
  // The snapshot is not needed after it is put back, so the two grids trade
  // places instead of copying; each keeps reporting where it did.
  stage::StageMap current = std::move(stage.map);
  stage.map.ReplaceCells(std::move(stage.undoMap));
  stage.undoMap.ReplaceCells(std::move(current));
  // undoMap now holds the map from before the undo, but held is false, so a second Undo returns
  // false instead of redoing.
  undo.held = false;
  return true;
}

void ToggleInitialFlag(stage::StageSettings& settings, int box) {
  if (box < 0 || box >= 32) return;
  // Box 0 toggles bit 0 and box 31 the top bit; the range check above keeps the shift below 32,
  // where shifting a 32-bit value would be undefined.
  settings.initialFlags ^= uint32_t{1} << box;
}

}  // namespace vh::editor
