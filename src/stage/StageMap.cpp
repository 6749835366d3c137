/*
 * Keeps a stage's cells: blocks in one dense row-order vector, characters and items in their own
 * parts, all three resized together by Reset and Regrid so they share one GridShape. Block access
 * with a bad index goes through the map's CellFallbacks, and ReportFallbacksTo points it and the
 * parts at one shared counter.
 */
#include "stage/StageMap.h"

#include <algorithm>
#include <utility>

namespace vh::stage {

void StageMap::Reset(int widthChips, int heightChips) {
  // Either size at 0 or below empties the grid, so Reset(64, 0) gives 0 x 0.
  if (widthChips <= 0 || heightChips <= 0) widthChips = heightChips = 0;
  shape_ = GridShape(widthChips, heightChips);
  const auto count = static_cast<std::size_t>(shape_.CellCount());
  blocks_.assign(count, BlockDef{});
  // MemoryBytes counts capacity, so a smaller grid must also give back the old allocation.
  blocks_.shrink_to_fit();
  characters_.Reset(count);
  items_.Reset(count);
}

const BlockDef& StageMap::Block(int index) const {
  if (blocks_.empty()) {
    fallbacks_.NoteEmpty();
    return scratchBlock_;
  }
  return blocks_[static_cast<std::size_t>(fallbacks_.Checked(index, shape_.CellCount()))];
}

BlockDef& StageMap::Block(int index) {
  if (blocks_.empty()) {
    fallbacks_.NoteEmpty();
    return scratchBlock_ = BlockDef{};
  }
  return blocks_[static_cast<std::size_t>(fallbacks_.Checked(index, shape_.CellCount()))];
}

CellRecord StageMap::Cell(int index) const {
  CellRecord cell;
  cell.block = Block(index);
  cell.chara = characters_.At(index);
  cell.item = items_.At(index);
  return cell;
}

void StageMap::ResizeWidth(int newWidth) {
  if (newWidth == shape_.Width() || shape_.Height() == 0) {
    // With height 0 Reset also zeroes the width, so an empty grid stays 0 x 0.
    if (shape_.Height() == 0) Reset(newWidth, 0);
    return;
  }
  Regrid(GridShape(newWidth, shape_.Height()));
}

void StageMap::ResizeHeight(int newHeight) {
  if (newHeight == shape_.Height() || shape_.Width() == 0) return;
  Regrid(GridShape(shape_.Width(), newHeight));
}

void StageMap::Regrid(const GridShape& shape) {
  std::vector<BlockDef> blocks(static_cast<std::size_t>(shape.CellCount()), BlockDef{});
  const int columns = std::min(shape_.Width(), shape.Width());
  const int rows = std::min(shape_.Height(), shape.Height());
  // Only the overlap is copied: going from 64 to 32 wide with 15 rows copies the first 32 blocks
  // of each of the 15 rows; new cells stay zero.
  for (int y = 0; y < rows; ++y)
    std::copy_n(blocks_.begin() + shape_.IndexOf(0, y), columns, blocks.begin() + shape.IndexOf(0, y));
  blocks_ = std::move(blocks);
  // The parts are given the old shape, so shape_ may change only after them.
  characters_.Regrid(shape_, shape);
  items_.Regrid(shape_, shape);
  shape_ = shape;
}

void StageMap::ReportFallbacksTo(base::RangeFallbacks& fallbacks) {
  fallbacks_.ReportTo(fallbacks);
  characters_.ReportTo(fallbacks);
  items_.ReportTo(fallbacks);
}

void StageMap::ReplaceCells(StageMap&& other) {
  shape_ = other.shape_;
  blocks_ = std::move(other.blocks_);
  characters_.ReplaceCells(std::move(other.characters_));
  items_.ReplaceCells(std::move(other.items_));
  // fallbacks_ is not taken, which keeps this map reporting where it did.
  scratchBlock_ = other.scratchBlock_;
}

std::size_t StageMap::MemoryBytes() const {
  return sizeof(*this) + blocks_.capacity() * sizeof(BlockDef) + characters_.MemoryBytes() + items_.MemoryBytes();
}

bool operator==(const StageMap& a, const StageMap& b) {
  if (a.shape_.Width() != b.shape_.Width() || a.shape_.Height() != b.shape_.Height()) return false;
  if (a.blocks_ != b.blocks_) return false;
  for (int i = 0; i < a.shape_.CellCount(); ++i) {
    if (!(a.characters_.At(i) == b.characters_.At(i)) || !(a.items_.At(i) == b.items_.At(i)) ||
        a.items_.Message(i) != b.items_.Message(i))
      return false;
  }
  return true;
}

}  // namespace vh::stage
