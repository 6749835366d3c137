/*
 * Maps an index outside the grid to cell 0 and notes the use.
 */
#include "stage/CellFallbacks.h"

namespace vh::stage {

int CellFallbacks::Checked(int index, int cellCount) const {
  if (index >= 0 && index < cellCount) return index;
  Target().Note("a stage map");
  return 0;
}

}  // namespace vh::stage
