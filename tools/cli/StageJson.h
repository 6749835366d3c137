// JSON views of stages and palettes: what `stage dump` and `palette dump`
// print, and the reader of that same form for `stage build`. Fields carry
// their names from the records; texts are converted between Shift-JIS and
// UTF-8 (JsonText.h keeps them lossless).
#pragma once

#include "JsonInput.h"
#include "stage/Palette.h"
#include "stage/StageFile.h"

namespace vh::cli {

Json SettingsJson(const stage::StageSettings& settings);
Json PaletteJson(const stage::Palette& palette);
Json LoadedStageJson(const stage::LoadedStage& loaded);

// Reads the complete form LoadedStageJson prints; refuses with InputError.
void ReadStageDump(const Json& json, stage::LoadedStage& out);
void ReadPaletteDump(const Json& json, const std::string& path, stage::Palette& out);

}  // namespace vh::cli
