// One block, character, item or action as JSON: every parameter by its field
// name, and "reservedBytes" (hex of the bytes that carry no parameter, in
// offset order) when any of them is not zero. The readers take the complete
// form a dump prints and refuse missing or unknown keys.
#pragma once

#include <string>
#include <string_view>

#include "JsonInput.h"
#include "stage/Definitions.h"
#include "stage/StageSettings.h"

namespace vh::cli {

Json BlockJson(stage::BlockDef block);
Json CharJson(stage::CharDef chara);
Json ItemJson(stage::ItemDef item, std::string_view message);

// The readers fill every byte a file stores; absent action slots get their
// defaults as a file reader gives them.
stage::BlockDef ReadBlockJson(ObjectReader& in);
stage::CharDef ReadCharJson(ObjectReader& in);
stage::ItemDef ReadItemJson(ObjectReader& in, std::string& message);

// The settings bytes that carry no field (paddings and the reserved tail).
void AddSettingsReservedBytes(Json& out, const stage::StageSettings& settings);
void ReadSettingsReservedBytes(ObjectReader& in, stage::StageSettings& settings);

}  // namespace vh::cli
