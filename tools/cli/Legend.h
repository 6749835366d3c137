// The legend of a compact stage: what each map character puts on its cell.
// A character stands for a block, a character (or the player start) and an
// item at once, each a palette entry with optional changes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JsonInput.h"
#include "stage/Palette.h"

namespace vh::cli {

struct LegendCell {
  std::optional<stage::BlockDef> block;
  std::optional<stage::CharDef> chara;
  std::optional<stage::ItemDef> item;
  std::string message;  // of the item: bytes including the NUL, empty for none
};

// Keyed by the map character (one UTF-8 character).
using Legend = std::map<std::string, LegendCell, std::less<>>;

Legend ReadLegend(const Json& value, const std::string& path, const stage::Palette& palette);

// "." and " " mark empty cells and cannot be given a meaning.
bool IsEmptyMark(std::string_view character);

// The UTF-8 characters of a text, each as its byte sequence.
std::vector<std::string_view> SplitCharacters(std::string_view utf8);

}  // namespace vh::cli
