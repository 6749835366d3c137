/*
 * Resolves what a property page shows into pointers into the palette or the map. In entry mode it
 * uses the palette entry at page.Entry(). Otherwise it uses the map cell at page.Cell(), and only
 * while that cell still holds an object of the page's layer. ShownAction, ShownActionOwnerKind and
 * ShownGraphic build on the three per-layer lookups. Message reads and writes pass the same layer
 * check, so on any other layer they return empty or do nothing.
 */
#include "editor/PageRecords.h"

namespace vh::editor {

namespace {

// The page shows a record of `layer` right now.
bool ShowsLayer(const PropertyPage& page, const PageTarget& target, Layer layer) {
  if (!page.Shows() || page.PageLayer() != layer) return false;
  // Entry mode skips the cell check: a palette entry counts as shown whenever the page is open on
  // its layer.
  return page.Mode() == PageMode::kEntry || CellHolds(target.map, page.Cell(), layer);
}

stage::CellRecord& EntryOf(const PropertyPage& page, const PageTarget& target) {
  // Entry() is used as an index without a check, so it must lie within palette.entries.
  return target.palette.entries[static_cast<std::size_t>(page.Entry())];
}

}  // namespace

stage::BlockDef* ShownBlock(const PropertyPage& page, const PageTarget& target) {
  if (!ShowsLayer(page, target, Layer::kBlock)) return nullptr;
  if (page.Mode() == PageMode::kEntry) return &EntryOf(page, target).block;
  return &target.map.Block(page.Cell());
}

stage::CharDef* ShownChar(const PropertyPage& page, const PageTarget& target) {
  if (!ShowsLayer(page, target, Layer::kCharacter)) return nullptr;
  if (page.Mode() == PageMode::kEntry) return &EntryOf(page, target).chara;
  // Mutable gives write access to the cell's character; the pointer is valid only until the map
  // changes.
  return &target.map.Characters().Mutable(page.Cell());
}

stage::ItemDef* ShownItem(const PropertyPage& page, const PageTarget& target) {
  if (!ShowsLayer(page, target, Layer::kItem)) return nullptr;
  if (page.Mode() == PageMode::kEntry) return &EntryOf(page, target).item;
  return &target.map.Items().Mutable(page.Cell());
}

stage::ActionDef* ShownAction(const PropertyPage& page, const PageTarget& target) {
  const int page1 = page.ActionPage();
  if (page1 == 0) return nullptr;
  // Action page n maps to slot n - 1, so page 1 edits actions[0].
  const auto slot = static_cast<std::size_t>(page1 - 1);
  // The character is tried before the item; a block page matches neither and yields null.
  if (stage::CharDef* chara = ShownChar(page, target)) return &chara->actions[slot];
  if (stage::ItemDef* item = ShownItem(page, target)) return &item->actions[slot];
  return nullptr;
}

int ShownActionOwnerKind(const PropertyPage& page, const PageTarget& target) {
  if (const stage::CharDef* chara = ShownChar(page, target)) return chara->kind;
  // Anything other than a character, including an item page or an empty page, reports the player
  // kind.
  return stage::kCharPlayer;
}

std::string_view ShownMessage(const PropertyPage& page, const PageTarget& target) {
  if (!ShowsLayer(page, target, Layer::kItem)) return {};
  // Entry mode reads the palette's message array at the same index as the entry itself.
  if (page.Mode() == PageMode::kEntry) return target.palette.messages[static_cast<std::size_t>(page.Entry())];
  return target.map.Items().Message(page.Cell());
}

void StoreShownMessage(const PropertyPage& page, const PageTarget& target, std::string_view message) {
  if (!ShowsLayer(page, target, Layer::kItem)) return;
  if (page.Mode() == PageMode::kEntry) stage::SetEntryMessage(target.palette, page.Entry(), message);
  else target.map.Items().SetMessage(page.Cell(), message);
}

void StoreShownItem(const PropertyPage& page, const PageTarget& target, const stage::ItemDef& item,
                    std::string_view message) {
  if (!ShowsLayer(page, target, Layer::kItem)) return;
  if (page.Mode() == PageMode::kEntry) {
    EntryOf(page, target).item = item;
    stage::SetEntryMessage(target.palette, page.Entry(), message);
  } else {
    // A map cell takes the item and its message in one Set call; a palette entry is written in two
    // steps above.
    target.map.Items().Set(page.Cell(), item, message);
  }
}

stage::NameTable& LayerNames(stage::Palette& palette, Layer layer) {
  // kBlock selects table 0; any other layer selects its distance from kBlock in the enum.
  return stage::NameTableOf(palette, static_cast<int>(layer) - static_cast<int>(Layer::kBlock));
}

int ShownGraphic(const PropertyPage& page, const PageTarget& target) {
  // At most one lookup can succeed, since each requires the page's own layer.
  if (const stage::BlockDef* block = ShownBlock(page, target)) return block->graphic;
  if (const stage::CharDef* chara = ShownChar(page, target)) return chara->graphic;
  if (const stage::ItemDef* item = ShownItem(page, target)) return item->graphic;
  return -1;
}

}  // namespace vh::editor
