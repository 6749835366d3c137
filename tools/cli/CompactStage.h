// The compact form of a stage, written by hand: the settings that differ from
// a new stage's, an optional palette (a file and per-entry changes), a legend
// that says what each map character stands for, and the map as one string per
// chip row. README.md (vormholt-cli stage build) documents every key.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "JsonInput.h"
#include "stage/StageFile.h"

namespace vh::cli {

// Loads the palette file a compact stage names; false with a reason on failure.
using PaletteLoader =
    std::function<bool(const std::filesystem::path& path, stage::Palette& palette, std::string& error)>;

struct CompactContext {
  std::filesystem::path baseDir;  // palette file names are relative to it
  PaletteLoader loadPalette;
  // The palette a stage starts from when it names no file; the built-in
  // default palette when null.
  const stage::Palette* basePalette = nullptr;
};

void ReadCompactStage(const Json& json, const CompactContext& context, stage::LoadedStage& out);

}  // namespace vh::cli
