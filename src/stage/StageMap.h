// The grid of map cells of a stage (also used for the editor's undo map).
//
// Each cell is logically a whole CellRecord: a block, a character and an item
// with its message. Storing 808 bytes per cell would make a 512 x 512 grid
// over 200 MB, so only the 16-byte blocks are dense; characters and items are
// kept by their own parts, for the cells that hold one. Cells are addressed by
// the index of Shape().
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/RangeFallbacks.h"
#include "stage/CellFallbacks.h"
#include "stage/CharacterCells.h"
#include "stage/Definitions.h"
#include "stage/GridShape.h"
#include "stage/ItemCells.h"

namespace vh::stage {

class StageMap {
 public:
  // Sizes the grid to widthChips x heightChips all-zero cells. The width must
  // be a power of two (or both sizes 0 for an empty grid).
  void Reset(int widthChips, int heightChips);
  void Release() { Reset(0, 0); }
  void ZeroAll() { Reset(shape_.Width(), shape_.Height()); }

  const GridShape& Shape() const { return shape_; }

  // Any index outside the grid uses cell 0 instead, or a blank stand-in when
  // the grid is empty; each such use is noted where the map reports. The
  // characters and items answer the same way.
  const BlockDef& Block(int index) const;
  BlockDef& Block(int index);
  // All blocks in index order (row order), for whole-grid copies.
  std::span<BlockDef> Blocks() { return blocks_; }
  std::span<const BlockDef> Blocks() const { return blocks_; }

  CharacterCells& Characters() { return characters_; }
  const CharacterCells& Characters() const { return characters_; }
  ItemCells& Items() { return items_; }
  const ItemCells& Items() const { return items_; }

  CellRecord Cell(int index) const;

  // Changes the width, keeping every kept cell's column and row; cells right
  // of a smaller width are dropped, cells of a larger width start empty.
  void ResizeWidth(int newWidth);
  // Changes the height, keeping the top rows.
  void ResizeHeight(int newHeight);

  // Bytes held by the grid, for the memory budget.
  std::size_t MemoryBytes() const;

  // Where out-of-range indexes are noted: the application's counter once one
  // is given (copies of the map keep reporting to it), until then a counter
  // of the map's own.
  void ReportFallbacksTo(base::RangeFallbacks& fallbacks);
  // Takes other's size and cells; this map keeps reporting where it did.
  void ReplaceCells(StageMap&& other);

  // Same size and same bytes in every cell (messages included).
  friend bool operator==(const StageMap& a, const StageMap& b);

 private:
  // Moves every cell that `shape` holds to its place in it; the rest are dropped.
  void Regrid(const GridShape& shape);

  GridShape shape_;
  std::vector<BlockDef> blocks_;
  CharacterCells characters_;
  ItemCells items_;
  BlockDef scratchBlock_{};  // the stand-in for an index into an empty grid
  CellFallbacks fallbacks_;
};

}  // namespace vh::stage
