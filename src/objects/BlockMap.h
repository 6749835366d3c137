// The runtime block map: the stage's blocks with empty margins around them
// (half the stage width on each side, ten rows above and below). A record is
// the stage's 16-byte BlockDef whose bytes 8..11 hold the appearance mask.
// Cell index of pixel (px, py) is (px >> 5) + ((py >> 5) << Shift()).
// Next to the records the map keeps each cell's class in two bytes, so that
// the many block tests of a logic step read a table eight times smaller.
// Copies share the records: play never changes a block, so a copy of the
// play state copies no map; Set gives a shared map records of its own first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/RangeFallbacks.h"
#include "objects/Trunc.h"
#include "stage/Definitions.h"

namespace vh::objects {

// The switch flags, numbered from 1, one bit each of the active flag mask.
inline constexpr int kSwitchFlagCount = 32;

// What a cell is to an object of one faction; a higher class wins a probe.
enum BlockClass : int { kPassable = 0, kDeadly = 1, kSolid = 2 };

class BlockMap {
 public:
  // widthCells must be a power of two.
  void Reset(int widthCells, int heightCells, int shift);

  int WidthCells() const { return width_; }
  int HeightCells() const { return height_; }
  int Shift() const { return shift_; }
  int CellCount() const { return static_cast<int>(count_); }
  int IndexOf(int col, int row) const { return col + (row << shift_); }

  // Index of the cell under a pixel; pixels are truncated toward zero.
  int IndexAt(double px, double py) const {
    return (Trunc(px) >> 5) + ((Trunc(py) >> 5) << shift_);
  }
  // The same for whole pixels, which need no truncation.
  int IndexAt(int px, int py) const { return (px >> 5) + ((py >> 5) << shift_); }

  // An index outside the map reads cell 0 (noted).
  const stage::BlockDef& At(int index, base::RangeFallbacks& fallbacks) const;
  // Writes the record of a cell inside the map and its class.
  void Set(int index, const stage::BlockDef& block);

  static uint32_t AppearMask(const stage::BlockDef& block);
  static void SetAppearMask(stage::BlockDef& block, uint32_t mask);
  // 0 when the flag byte is 0, else 1 << (flag - 1); flags outside 1..kSwitchFlagCount give 0.
  static uint32_t MaskOfFlag(int flag);

  static int ClassOf(const stage::BlockDef& block, int faction, uint32_t activeFlags);
  // ClassOf of the cell's record.
  int ClassAt(int index, int faction, uint32_t activeFlags, base::RangeFallbacks& fallbacks) const {
    if (index < 0 || static_cast<std::size_t>(index) >= count_) return ClassOf(At(index, fallbacks), faction, activeFlags);
    const CellClass c = classes_[static_cast<std::size_t>(index)];
    if (c.hit == kShown) return ClassOf(cells_[static_cast<std::size_t>(index)], faction, activeFlags);
    return c.ignoreFaction == faction ? static_cast<int>(kPassable) : c.hit;
  }

 private:
  // A block that depends on the switch flags has its class worked out from
  // the record at each test.
  static constexpr int8_t kShown = -1;
  struct CellClass {
    int8_t hit = kPassable;  // class for the factions the block does not ignore, or kShown
    int8_t ignoreFaction = 0;
  };
  static CellClass ClassRecord(const stage::BlockDef& block);

  struct Storage {
    std::vector<stage::BlockDef> cells;
    std::vector<CellClass> classes;
  };
  void PointIntoStorage();

  int width_ = 0;
  int height_ = 0;
  int shift_ = 0;
  std::shared_ptr<Storage> storage_;
  // Into storage_, which copies share: the tests read them without a detour.
  const stage::BlockDef* cells_ = nullptr;
  const CellClass* classes_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace vh::objects
