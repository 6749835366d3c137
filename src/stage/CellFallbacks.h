// Where a part of a stage map notes an index outside the grid: the
// application's counter once one is given (copies keep reporting to it),
// until then a counter of its own.
#pragma once

#include "base/RangeFallbacks.h"

namespace vh::stage {

class CellFallbacks {
 public:
  void ReportTo(base::RangeFallbacks& fallbacks) { sink_ = &fallbacks; }

  // `index` when it lies among `cellCount` cells, else cell 0 (noted).
  int Checked(int index, int cellCount) const;
  // Notes a use of a grid without cells; the caller answers a blank stand-in.
  void NoteEmpty() const { Target().Note("an empty stage map"); }

 private:
  base::RangeFallbacks& Target() const { return sink_ != nullptr ? *sink_ : own_; }

  base::RangeFallbacks* sink_ = nullptr;
  mutable base::RangeFallbacks own_;
};

}  // namespace vh::stage
