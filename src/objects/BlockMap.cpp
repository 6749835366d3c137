#include "objects/BlockMap.h"

#include <cstring>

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
  cells_.assign(static_cast<std::size_t>(heightCells) << shift, stage::BlockDef{});
  classes_.assign(cells_.size(), ClassRecord(stage::BlockDef{}));
}

void BlockMap::Set(int index, const stage::BlockDef& block) {
  const auto i = static_cast<std::size_t>(index);
  cells_.at(i) = block;
  classes_[i] = ClassRecord(block);
}

BlockMap::CellClass BlockMap::ClassRecord(const stage::BlockDef& block) {
  if (AppearMask(block) != 0) return {kShown, 0};
  return {static_cast<int8_t>(HitClass(block.hitType)), block.ignoreFaction};
}

const stage::BlockDef& BlockMap::At(int index, base::RangeFallbacks& fallbacks) const {
  static const stage::BlockDef kEmpty{};
  if (index >= 0 && static_cast<std::size_t>(index) < cells_.size())
    return cells_[static_cast<std::size_t>(index)];
  if (cells_.empty()) return kEmpty;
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
  return flag >= 1 && flag <= 32 ? uint32_t{1} << (flag - 1) : 0;
}

int BlockMap::ClassOf(const stage::BlockDef& block, int faction, uint32_t activeFlags) {
  const uint32_t mask = AppearMask(block);
  if (mask != 0 && (mask & activeFlags) == 0) return kPassable;
  if (block.ignoreFaction == faction) return kPassable;
  return HitClass(block.hitType);
}

}  // namespace vh::objects
