// How a property-page row steps its value: the wrapping editor over the
// parameter's range, unsigned sums taken modulo 256, and the "keeps the
// player's value" setting (-127) placed between the ends of the range.
#pragma once

#include "stage/ParamDesc.h"

namespace vh::editor {

// The value after stepping `value` by `step` (+-1 or +-10) within `desc`.
// Parameters that do not apply and the message are returned unchanged.
int StepParamValue(int value, int step, const stage::ParamDesc& desc, stage::ParamWidth width);

}  // namespace vh::editor
