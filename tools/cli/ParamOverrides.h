// Changes to a block, character or item by parameter name, as a person types
// them over a palette entry. A value must lie in the range the parameter has
// once all the given values are in place (the value "unchanged" (-127) of
// items and other defaults outside the range are accepted too). A parameter
// that is not given keeps its value, unless the given ones made it start or
// stop applying: then it takes its default, as the palette's defaults would.
#pragma once

#include <string>

#include "JsonInput.h"
#include "stage/Definitions.h"

namespace vh::cli {

// Each reads the object's remaining keys and refuses unknown ones.
void OverrideBlock(ObjectReader& in, stage::BlockDef& block);
// Parameters, "facing" and "actions" ({"<slot 0..11>": {action parameters}}).
void OverrideChar(ObjectReader& in, stage::CharDef& chara);
// Parameters, "message", "messagePause" and "actions".
void OverrideItem(ObjectReader& in, stage::ItemDef& item, std::string& message);

}  // namespace vh::cli
