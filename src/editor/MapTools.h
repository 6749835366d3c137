// What the editor's map tools do to the stage: painting the pen, placing a
// character while keeping exactly one player start, the block fill, turning
// a character round, the one-level undo and the flag strip.
#pragma once

#include "editor/Pen.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::editor {

// Writes `source` into cell (x, y)'s character part. The map keeps exactly
// one player start: painting over the player moves it to the first cell
// without a character (row order; cell (0, 0) when there is none), and
// painting the player removes it from where it stood.
void PlaceCharacter(stage::StageMap& map, const stage::Palette& palette, int x, int y,
                    const stage::CharDef& source);

// Paints the pen with its top-left slot at (x, y): targets right of the map
// are skipped, and the first row below the map ends the painting.
void PaintPen(stage::StageMap& map, const stage::Palette& palette, const Pen& pen, int x, int y, Layer layer,
              Parts parts);

// Fills the blocks equal to the block of (x, y), reachable through their
// left, right, upper and lower neighbours (depth first in that order), with
// the pen's blocks tiled from slot (0, 0) at (x, y). A cell reached more
// than 4999 steps from (x, y) stays as it was. False, with nothing filled,
// when the marks of the visited cells cannot be had.
bool FillBlocks(stage::StageMap& map, const Pen& pen, int x, int y);

// Turns the character of (x, y) round; a cell without one stays as it is.
void FlipFacing(stage::StageMap& map, int x, int y);

// One level of undo: the snapshot of the whole map, and which layer's stroke
// took it (none: nothing to undo).
struct UndoState {
  bool held = false;
  Layer layer = Layer::kBlock;
};

void TakeSnapshot(stage::Stage& stage, UndoState& undo, Layer layer);
// Puts the snapshot back; false when there is none.
bool Undo(stage::Stage& stage, UndoState& undo);

// Switches stage flag box + 1 on or off at the start.
void ToggleInitialFlag(stage::StageSettings& settings, int box);

}  // namespace vh::editor
