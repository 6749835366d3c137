// `stage build`: a stage or replay file image from JSON, either the complete
// form `stage dump` prints (built back byte for byte) or the compact form a
// person writes (CompactStage.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CompactStage.h"

namespace vh::cli {

struct StageBuildResult {
  bool ok = false;
  std::string error;            // where and what, when !ok
  std::vector<uint8_t> bytes;   // the file image, when ok
};

StageBuildResult BuildStageImage(std::string_view json, const CompactContext& context);

// Reads palette files with the game's own reader.
PaletteLoader PaletteFileLoader();

// A palette file, or a palette source (PaletteSource.h) when the name ends in
// .json; false with the reason, naming the file, when it cannot be used.
bool LoadAnyPalette(const std::filesystem::path& path, stage::Palette& palette, std::string& error);

}  // namespace vh::cli
