/*
 * Fills the pen either from one palette entry or from a rectangle of the map. TakeEntry copies
 * only the layer's part of the entry into slot (0, 0) and makes the pen 1 x 1. CopyRectangle sizes
 * the pen to the clamped rectangle, then copies cell by cell whichever parts Takes admits for the
 * held keys. Slots that are not written keep their earlier contents.
 */
#include "editor/Pen.h"

#include <algorithm>
#include <cstdlib>

namespace vh::editor {

namespace {

// Worked examples: kLayer on the character layer takes only the character part, while
// kCharacterAndItem takes every part except the block, whatever the current layer.
bool Takes(Parts parts, Layer layer, Layer part) {
  switch (parts) {
    case Parts::kLayer: return layer == part;
    case Parts::kCharacterAndItem: return part != Layer::kBlock;
    case Parts::kAll: return true;
  }
  return false;
}

// The first cell and the length of one side of the copied rectangle.
struct Span {
  int first;
  int length;
};

// Worked examples with a limit of 20: start 10 and end 3 give length 8 and first 3. Start 0 and
// end 30 give length 20 and first 0. Start 30 and end 0 give length 20 and first 11, so the kept
// side always touches the start.
Span SideOf(int start, int end, int limit) {
  const int length = std::min(std::abs(end - start) + 1, limit);
  return {end >= start ? start : start - (length - 1), length};
}

}  // namespace

bool TakeEntry(Pen& pen, const stage::Palette& palette, int entry, Layer layer) {
  if (entry < 0 || entry >= stage::kPaletteEntryCount) return false;
  const stage::CellRecord& source = palette.entries[static_cast<size_t>(entry)];
  PenSlot& slot = pen.At(0, 0);
  switch (layer) {
    case Layer::kBlock: slot.block = source.block; break;
    case Layer::kCharacter: slot.chara = source.chara; break;
    case Layer::kItem:
      slot.item = source.item;
      // The message is copied along with the item, so the slot carries the item's text as well.
      slot.message = palette.messages[static_cast<size_t>(entry)];
      break;
  }
  // Only slot (0, 0) was written here; a width and height of 1 make it the pen's only cell.
  pen.width = pen.height = 1;
  pen.selectedEntry = entry;
  return true;
}

void CopyRectangle(Pen& pen, const stage::StageMap& map, stage::ChipPosition start, stage::ChipPosition end,
                   Layer layer, Parts parts) {
  const Span columns = SideOf(start.x, end.x, Pen::kMaxWidth);
  const Span rows = SideOf(start.y, end.y, Pen::kMaxHeight);
  pen.width = columns.length;
  pen.height = rows.length;
  for (int row = 0; row < rows.length; ++row) {
    for (int column = 0; column < columns.length; ++column) {
      const int x = columns.first + column, y = rows.first + row;
      // A cell outside the map is skipped, but its slot still lies inside width x height and keeps
      // whatever it held before.
      if (!map.Shape().Contains(x, y)) continue;
      const int index = map.Shape().IndexOf(x, y);
      PenSlot& slot = pen.At(column, row);
      if (Takes(parts, layer, Layer::kBlock)) slot.block = map.Block(index);
      if (Takes(parts, layer, Layer::kCharacter)) slot.chara = map.Characters().At(index);
      if (Takes(parts, layer, Layer::kItem)) {
        slot.item = map.Items().At(index);
        // Building a std::string gives the pen its own copy of the message bytes.
        slot.message = std::string(map.Items().Message(index));
      }
    }
  }
}

}  // namespace vh::editor
