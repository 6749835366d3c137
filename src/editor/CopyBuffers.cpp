/*
 * Copies and pastes property-page records through the buffers declared in CopyBuffers.h. Each
 * method asks PageRecords what the page shows and checks in a fixed order: the short pair tries
 * the action slot first, then block, character and item, while the full pair skips actions. A
 * short paste of a character or item overwrites only the record's fixed-size prefix
 * (kCharFixedBytes or kItemFixedBytes). A full paste writes kCharBytesUsed bytes of a character or
 * the whole item. Item pastes go through StoreShownItem, so the message is replaced together with
 * the record.
 */
#include "editor/CopyBuffers.h"

#include <cstring>
#include <type_traits>

namespace vh::editor {

namespace {

// Copies the first `bytes` of a record over another, keeping the rest.
template <class Record>
void CopyPrefix(Record& to, const Record& from, std::size_t bytes) {
  // A memcpy over only part of a record is meaningful only for trivially copyable types, so any
  // other type is rejected at compile time.
  static_assert(std::is_trivially_copyable_v<Record>);
  std::memcpy(&to, &from, bytes);
}

// Characters placed from the palette face their default way.
void PasteChar(const PropertyPage& page, stage::CharDef& to, const stage::CharDef& from, std::size_t bytes) {
  CopyPrefix(to, from, bytes);
  // On a palette entry the facing is set back to 0 after the copy, so a copied facing survives
  // only when pasting onto a map cell.
  if (page.Mode() == PageMode::kEntry) to.facing = 0;
}

}  // namespace

bool CopyBuffers::ShortCopy(const PropertyPage& page, const PageTarget& target) {
  if (stage::ActionDef* action = ShownAction(page, target)) {
    // The owner kind and the item-page flag are stored so that a later paste lands only on an
    // action whose owner is of the same kind.
    shortAction_ = CopiedAction{*action, ShownActionOwnerKind(page, target), page.PageLayer() == Layer::kItem};
    return true;
  }
  // An action page that shows no action slot refuses here rather than falling through to copy the
  // whole record.
  if (page.ActionPage() != 0) return false;
  if (const stage::BlockDef* block = ShownBlock(page, target)) {
    shortBlock_ = *block;
    return true;
  }
  if (const stage::CharDef* chara = ShownChar(page, target)) {
    shortChar_ = *chara;
    return true;
  }
  if (const stage::ItemDef* item = ShownItem(page, target)) {
    shortItem_ = CopiedItem{*item, std::string(ShownMessage(page, target))};
    return true;
  }
  return false;
}

bool CopyBuffers::ShortPaste(const PropertyPage& page, const PageTarget& target) const {
  if (stage::ActionDef* action = ShownAction(page, target)) {
    if (!shortAction_) return false;
    const bool itemPage = page.PageLayer() == Layer::kItem;
    // On an item page only actions copied from an item match; on other pages the copied owner kind
    // must equal the shown character's kind.
    const bool matches = itemPage ? shortAction_->fromItem
                                  : shortAction_->ownerKind == ShownActionOwnerKind(page, target);
    if (!matches) return false;
    *action = shortAction_->action;
    return true;
  }
  if (page.ActionPage() != 0) return false;
  if (stage::BlockDef* block = ShownBlock(page, target)) {
    if (!shortBlock_) return false;
    *block = *shortBlock_;
    return true;
  }
  if (stage::CharDef* chara = ShownChar(page, target)) {
    // A buffer holding a character of another kind refuses the paste and leaves the target
    // unchanged.
    if (!shortChar_ || shortChar_->kind != chara->kind) return false;
    PasteChar(page, *chara, *shortChar_, stage::kCharFixedBytes);
    return true;
  }
  if (const stage::ItemDef* item = ShownItem(page, target)) {
    if (!shortItem_) return false;
    // The paste starts from the shown item, so the bytes past kItemFixedBytes stay as they were;
    // only the prefix and the message change.
    stage::ItemDef pasted = *item;
    CopyPrefix(pasted, shortItem_->item, stage::kItemFixedBytes);
    StoreShownItem(page, target, pasted, shortItem_->message);
    return true;
  }
  return false;
}

bool CopyBuffers::FullCopy(const PropertyPage& page, const PageTarget& target) {
  if (const stage::BlockDef* block = ShownBlock(page, target)) {
    fullBlock_ = *block;
    return true;
  }
  if (const stage::CharDef* chara = ShownChar(page, target)) {
    fullChar_ = *chara;
    return true;
  }
  if (const stage::ItemDef* item = ShownItem(page, target)) {
    fullItem_ = CopiedItem{*item, std::string(ShownMessage(page, target))};
    return true;
  }
  return false;
}

bool CopyBuffers::FullPaste(const PropertyPage& page, const PageTarget& target) const {
  if (stage::BlockDef* block = ShownBlock(page, target)) {
    if (!fullBlock_) return false;
    *block = *fullBlock_;
    return true;
  }
  if (stage::CharDef* chara = ShownChar(page, target)) {
    if (!fullChar_ || fullChar_->kind != chara->kind) return false;
    PasteChar(page, *chara, *fullChar_, stage::kCharBytesUsed);
    return true;
  }
  // Only the item's presence is tested here, because the whole copied item and its message replace
  // the shown ones.
  if (ShownItem(page, target) != nullptr) {
    if (!fullItem_) return false;
    StoreShownItem(page, target, fullItem_->item, fullItem_->message);
    return true;
  }
  return false;
}

}  // namespace vh::editor
