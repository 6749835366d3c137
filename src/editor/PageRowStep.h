// Stepping one parameter row of the property page: the shown record's field
// steps by the row's rule, then the parameters depending on it go back to
// their new defaults.
#pragma once

#include "base/SoundId.h"
#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"

namespace vh::editor {

enum class RowOutcome {
  kDone,         // stepped (a parameter that does not apply stays as it is)
  kOpenMessage,  // the message row: the caller opens the message dialog
  kRefused,      // no such row on the page, or the page shows nothing
};

struct RowStep {
  RowOutcome outcome;
  base::SoundId sound;  // decide, the item's effect sound as a preview, or error
};

// Steps parameter row `row` (0..22; 23 and 24 on action pages) by `step`
// (+-1 for a left press, +-10 for a right press) and selects the row.
RowStep StepPageRow(PropertyPage& page, const PageTarget& target, int row, int step);

}  // namespace vh::editor
