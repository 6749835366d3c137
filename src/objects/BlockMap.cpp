/*
 * Builds and reads the runtime block map. Reset and Set create or replace a shared Storage of
 * records and class bytes, and the raw views cells_, classes_ and count_ point into it;
 * PointIntoStorage must follow every new Storage, or the views would read the old one. Each class
 * byte is worked out once from its record, except for blocks with an appearance mask, whose class
 * depends on the active switch flags at each test.
 */
#include "objects/BlockMap.h"

#include <cstring>
#include <stdexcept>

namespace vh::objects {

namespace {

// What a block is to the factions it does not ignore.
int HitClass(int hitType) {
  if (hitType == 0) return kPassable;
  return hitType == kDeadly ? kDeadly : kSolid;
}

}  // namespace

void BlockMap::Reset(int widthCells, int heightCells, int shift) {
  width_ = widthCells;
  height_ = heightCells;
  shift_ = shift;
  // Rows are 1 << shift cells wide; widthCells does not enter the count.
  const std::size_t count = static_cast<std::size_t>(heightCells) << shift;
  storage_ = std::make_shared<Storage>(Storage{std::vector<stage::BlockDef>(count),
                                               std::vector<CellClass>(count, ClassRecord(stage::BlockDef{}))});
  PointIntoStorage();
}

void BlockMap::Set(int index, const stage::BlockDef& block) {
  const auto i = static_cast<std::size_t>(index);
  if (storage_ == nullptr || i >= count_) throw std::out_of_range("block map cell");
  // Other copies of the play state still hold this storage, so the write goes to a private copy
  // and leaves theirs unchanged.
  if (storage_.use_count() > 1) {
    storage_ = std::make_shared<Storage>(*storage_);
    PointIntoStorage();
  }
  storage_->cells[i] = block;
  storage_->classes[i] = ClassRecord(block);
}

void BlockMap::PointIntoStorage() {
  cells_ = storage_->cells.data();
  classes_ = storage_->classes.data();
  count_ = storage_->cells.size();
}

BlockMap::CellClass BlockMap::ClassRecord(const stage::BlockDef& block) {
  // A masked block gets no fixed class; ClassAt reads its record each time.
  if (AppearMask(block) != 0) return {kShown, 0};
  return {static_cast<int8_t>(HitClass(block.hitType)), block.ignoreFaction};
}

const stage::BlockDef& BlockMap::At(int index, base::RangeFallbacks& fallbacks) const {
  static const stage::BlockDef kEmpty{};
  if (index >= 0 && static_cast<std::size_t>(index) < count_) return cells_[static_cast<std::size_t>(index)];
  // An empty map has no cell 0 to fall back on, so a static default record is returned without a
  // note.
  if (count_ == 0) return kEmpty;
  fallbacks.Note("block map");
  return cells_[0];
}

uint32_t BlockMap::AppearMask(const stage::BlockDef& block) {
  uint32_t mask;
  std::memcpy(&mask, block.reserved, sizeof mask);
  return mask;
}

void BlockMap::SetAppearMask(stage::BlockDef& block, uint32_t mask) {
  std::memcpy(block.reserved, &mask, sizeof mask);
}

uint32_t BlockMap::MaskOfFlag(int flag) {
  // Flag 3 gives 1 << 2 = 4; flags 0 or 33 give 0.
  return flag >= 1 && flag <= kSwitchFlagCount ? uint32_t{1} << (flag - 1) : 0;
}

int BlockMap::ClassOf(const stage::BlockDef& block, int faction, uint32_t activeFlags) {
  const uint32_t mask = AppearMask(block);
  // A masked block is passable to every faction unless one of its flags is active.
  if (mask != 0 && (mask & activeFlags) == 0) return kPassable;
  if (block.ignoreFaction == faction) return kPassable;
  return HitClass(block.hitType);
}

}  // namespace vh::objects
