// A palette written by hand: every entry 1..64 with its block, character and
// item given as changes over the built-in palette's entry, and the name of each
// picture beside the first definition that uses it:
//   {"entries": {"1": {"block": {"graphic": 1, "name": "ｸｻﾁ"},
//                      "character": {...}, "item": {...}}, ...}}
// Names belong to pictures, so a later definition with the same picture may
// leave its name out; two different names for one picture are refused, and so
// is a picture in use that has no name.
#pragma once

#include <string>
#include <string_view>

#include "JsonInput.h"
#include "stage/Palette.h"

namespace vh::cli {

// Throws InputError naming the key path of the first problem.
void ReadPaletteSource(const Json& json, stage::Palette& palette);

struct PaletteBuildResult {
  bool ok = false;
  std::string error;  // where and what, when !ok
};

// Parses and reads a whole source text into `palette`; `palette` is left as it
// was when the source is refused.
PaletteBuildResult BuildPaletteFromSource(std::string_view text, stage::Palette& palette);

}  // namespace vh::cli
