// Records that only some cells of a grid hold. Each cell refers to a slot of
// the pool or to none, so a large grid with few records stays small; a freed
// slot is blanked and taken again before the pool grows.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "stage/GridShape.h"

namespace vh::stage {

// Whether every byte of a record is zero: such a record is the same as none.
template <class T>
bool IsAllZero(const T& record) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  return std::all_of(bytes, bytes + sizeof(T), [](unsigned char b) { return b == 0; });
}

// Cells are numbered from 0; callers pass only cells inside the grid.
template <class T>
class CellPool {
 public:
  // `cellCount` cells without records; the memory of earlier records is given back.
  void Reset(std::size_t cellCount) {
    slots_.assign(cellCount, 0);
    records_.clear();
    free_.clear();
    slots_.shrink_to_fit();
    records_.shrink_to_fit();
  }

  std::size_t CellCount() const { return slots_.size(); }

  // The cell's record, or null when it holds none.
  const T* Find(int cell) const {
    const uint32_t slot = slots_[static_cast<std::size_t>(cell)];
    return slot == 0 ? nullptr : &records_[slot - 1];
  }

  // The cell's record; a blank one is stored first when it holds none.
  T& Obtain(int cell) {
    uint32_t& slot = slots_[static_cast<std::size_t>(cell)];
    if (slot == 0) slot = TakeSlot();
    return records_[slot - 1];
  }

  void Free(int cell) {
    uint32_t& slot = slots_[static_cast<std::size_t>(cell)];
    if (slot != 0) Release(slot);
    slot = 0;
  }

  // Room for this many records, so a reader that knows its count does not
  // grow the pool step by step.
  void Reserve(std::size_t count) { records_.reserve(count); }

  // Visits every cell that holds a record, in index order: f(cell, const T&).
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i] != 0) f(static_cast<int>(i), records_[slots_[i] - 1]);
  }

  // Moves each record from its cell in `from` to the cell of the same column
  // and row in `to`; records of cells that `to` does not hold are freed.
  void Regrid(const GridShape& from, const GridShape& to) {
    std::vector<uint32_t> slots(static_cast<std::size_t>(to.CellCount()), 0);
    for (int cell = 0; cell < from.CellCount(); ++cell) {
      const uint32_t slot = slots_[static_cast<std::size_t>(cell)];
      if (slot == 0) continue;
      const int x = from.ColumnOf(cell);
      const int y = from.RowOf(cell);
      if (to.Contains(x, y)) {
        slots[static_cast<std::size_t>(to.IndexOf(x, y))] = slot;
      } else {
        Release(slot);
      }
    }
    slots_ = std::move(slots);
  }

  // Every record the pool holds, those of freed slots included.
  std::span<const T> Records() const { return records_; }

  // Bytes of the pool's own arrays (not what the records point to).
  std::size_t MemoryBytes() const {
    return (slots_.capacity() + free_.capacity()) * sizeof(uint32_t) + records_.capacity() * sizeof(T);
  }

 private:
  uint32_t TakeSlot() {
    if (free_.empty()) {
      records_.push_back(T{});
      return static_cast<uint32_t>(records_.size());
    }
    const uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }

  void Release(uint32_t slot) {
    records_[slot - 1] = T{};
    free_.push_back(slot);
  }

  std::vector<uint32_t> slots_;  // 0 = none, else record index + 1
  std::vector<T> records_;
  std::vector<uint32_t> free_;
};

}  // namespace vh::stage
