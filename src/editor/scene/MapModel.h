// What map editing shows: the layer and tool in use, the view's place on the
// map, the cursor cell, the grid, the pen and the corner of a rectangle copy.
#pragma once

#include <optional>

#include "editor/Pen.h"
#include "stage/Stage.h"

namespace vh::editor {

enum class Tool : int { kPen = 0, kFill = 1, kFacing = 2, kParameters = 3 };

struct MapModel {
  Layer layer = Layer::kBlock;
  Tool tool = Tool::kPen;
  int viewX = 0;  // the map cell at the view's top left
  int viewY = 0;
  int cursorX = 0;  // the cursor cell inside the view
  int cursorY = 0;
  bool grid = false;
  Pen pen;
  std::optional<stage::ChipPosition> selection;  // the corner of a rectangle copy under way
};

}  // namespace vh::editor
