// The items placed on a stage map, one at most per cell, each with the bytes
// of its message. A cell without a stored item reads as an all-zero record
// with no message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "stage/CellFallbacks.h"
#include "stage/CellPool.h"
#include "stage/Definitions.h"
#include "stage/GridShape.h"

namespace vh::stage {

class ItemCells {
 public:
  // Any index outside the grid uses cell 0 instead, or a blank stand-in when
  // the grid is empty; each such use is noted where the map reports.
  const ItemDef& At(int index) const;
  bool Has(int index) const { return At(index).graphic != 0; }
  // The message bytes including their NUL; empty when the item has none.
  std::string_view Message(int index) const;
  // Fields other than messageLength may be changed through the reference.
  ItemDef& Mutable(int index);
  // The record's message fields follow `message`; an all-zero record without
  // a message leaves the cell empty.
  void Set(int index, const ItemDef& item, std::string_view message);
  void SetMessage(int index, std::string_view message);
  void Clear(int index);

  void Reserve(std::size_t count) { pool_.Reserve(count); }

  // Visits every stored record in row order:
  // f(index, const ItemDef&, std::string_view message). A stored record may
  // have graphic 0; callers that want placed items test the graphic.
  template <class F>
  void ForEach(F&& f) const {
    pool_.ForEach([&](int index, const Stored& stored) { f(index, stored.def, std::string_view(stored.message)); });
  }

 private:
  friend class StageMap;

  struct Stored {
    ItemDef def;
    std::string message;
  };

  // The map keeps its layers the size of its grid and tells them where to report.
  void Reset(std::size_t cellCount) { pool_.Reset(cellCount); }
  void Regrid(const GridShape& from, const GridShape& to) { pool_.Regrid(from, to); }
  void ReportTo(base::RangeFallbacks& fallbacks) { fallbacks_.ReportTo(fallbacks); }
  // Takes other's items and keeps reporting where it did.
  void ReplaceCells(ItemCells&& other);
  // The pool's arrays and the messages too long to live inside their strings.
  std::size_t MemoryBytes() const;
  // The cell's stored item, created blank when it has none; null (noted)
  // when the grid is empty.
  Stored* Obtain(int index);

  CellPool<Stored> pool_;
  Stored scratch_{};  // the stand-in for an index into an empty grid
  CellFallbacks fallbacks_;
};

}  // namespace vh::stage
