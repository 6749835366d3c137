// The characters placed on a stage map, one at most per cell. A cell without
// a stored character reads as an all-zero record.
#pragma once

#include <cstddef>

#include "stage/CellFallbacks.h"
#include "stage/CellPool.h"
#include "stage/Definitions.h"
#include "stage/GridShape.h"

namespace vh::stage {

class CharacterCells {
 public:
  // Any index outside the grid uses cell 0 instead, or a blank stand-in when
  // the grid is empty; each such use is noted where the map reports.
  const CharDef& At(int index) const;
  bool Has(int index) const { return At(index).graphic != 0; }
  CharDef& Mutable(int index);
  // An all-zero record leaves the cell empty.
  void Set(int index, const CharDef& chara);
  void Clear(int index);

  void Reserve(std::size_t count) { pool_.Reserve(count); }

  // Visits every stored record in row order: f(index, const CharDef&). A
  // stored record may have graphic 0 (a cell can keep bytes without holding
  // a character); callers that want placed characters test the graphic.
  template <class F>
  void ForEach(F&& f) const {
    pool_.ForEach(f);
  }

 private:
  friend class StageMap;

  // The map keeps its layers the size of its grid and tells them where to report.
  void Reset(std::size_t cellCount) { pool_.Reset(cellCount); }
  void Regrid(const GridShape& from, const GridShape& to) { pool_.Regrid(from, to); }
  void ReportTo(base::RangeFallbacks& fallbacks) { fallbacks_.ReportTo(fallbacks); }
  // Takes other's characters and keeps reporting where it did.
  void ReplaceCells(CharacterCells&& other);
  std::size_t MemoryBytes() const { return pool_.MemoryBytes(); }

  CellPool<CharDef> pool_;
  CharDef scratch_{};  // the stand-in for an index into an empty grid
  CellFallbacks fallbacks_;
};

}  // namespace vh::stage
