// The editor's pen: up to 20 x 15 cells of blocks, characters and items that
// a stroke paints into the map, taken from a palette entry or copied out of a
// rectangle of the map.
#pragma once

#include <array>
#include <string>

#include "stage/Definitions.h"
#include "stage/Palette.h"
#include "stage/Stage.h"
#include "stage/StageMap.h"

namespace vh::editor {

// Which part of the cells a plain stroke changes; numbered as the editor's
// placement states.
enum class Layer : int { kBlock = 2, kCharacter = 3, kItem = 4 };

// The keys held during a stroke or a copy: Shift takes character and item,
// Ctrl all three parts, none only the current layer's part.
enum class Parts : int { kLayer, kCharacterAndItem, kAll };

struct PenSlot {
  stage::BlockDef block{};
  stage::CharDef chara{};
  stage::ItemDef item{};
  std::string message;  // the item's message bytes including the NUL; empty for none
};

struct Pen {
  static constexpr int kMaxWidth = 20;
  static constexpr int kMaxHeight = 15;

  std::array<PenSlot, kMaxWidth * kMaxHeight> slots{};
  int width = 1;
  int height = 1;
  int selectedEntry = 0;  // the palette entry shown as chosen

  PenSlot& At(int column, int row) { return slots[static_cast<size_t>(row * kMaxWidth + column)]; }
  const PenSlot& At(int column, int row) const { return slots[static_cast<size_t>(row * kMaxWidth + column)]; }
};

// The pen becomes 1 x 1 holding the palette entry's part of `layer`; false
// (nothing changes) for an entry outside the palette.
bool TakeEntry(Pen& pen, const stage::Palette& palette, int entry, Layer layer);

// The pen becomes the rectangle from `start` to `end` (corners in either
// order), at most 20 x 15 cells: a longer side keeps the start's column or
// row and extends from it towards the end. Slot (0, 0) is the top-left cell;
// cells outside the map leave their slots as they were.
void CopyRectangle(Pen& pen, const stage::StageMap& map, stage::ChipPosition start, stage::ChipPosition end,
                   Layer layer, Parts parts);

}  // namespace vh::editor
