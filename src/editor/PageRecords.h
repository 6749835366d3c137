// The records a property page shows, looked up afresh on every call: a
// palette entry's parts, or the parts of the map cell the page was opened on.
// Never keep the returned pointers across calls that may change the map.
#pragma once

#include <string_view>

#include "editor/PropertyPage.h"
#include "stage/Palette.h"
#include "stage/StageMap.h"

namespace vh::editor {

// The data the page edits.
struct PageTarget {
  stage::Palette& palette;
  stage::StageMap& map;
};

// The shown record of the page's layer; null when the page shows another
// layer or nothing (closed, or the cell no longer holds such an object).
stage::BlockDef* ShownBlock(const PropertyPage& page, const PageTarget& target);
stage::CharDef* ShownChar(const PropertyPage& page, const PageTarget& target);
stage::ItemDef* ShownItem(const PropertyPage& page, const PageTarget& target);

// The action slot of the action page; null on page 0 and on block pages.
stage::ActionDef* ShownAction(const PropertyPage& page, const PageTarget& target);
// The kind its parameters are described for: the character's kind, or the
// player's for item actions.
int ShownActionOwnerKind(const PropertyPage& page, const PageTarget& target);

// The shown item's message bytes including the NUL; empty for none.
std::string_view ShownMessage(const PropertyPage& page, const PageTarget& target);
// Replaces the shown item's message (bytes including the NUL) and its length.
void StoreShownMessage(const PropertyPage& page, const PageTarget& target, std::string_view message);
// Replaces the shown item and its message together.
void StoreShownItem(const PropertyPage& page, const PageTarget& target, const stage::ItemDef& item,
                    std::string_view message);

// The name table of the page's layer (block, character or item names).
stage::NameTable& LayerNames(stage::Palette& palette, Layer layer);
// The `graphic` of the shown definition; -1 when the page shows nothing.
int ShownGraphic(const PropertyPage& page, const PageTarget& target);

}  // namespace vh::editor
