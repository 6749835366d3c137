/*
 * Keeps per-cell items in a sparse CellPool of records, each pairing an ItemDef with its message
 * string. Every index goes through CellFallbacks before the pool is touched. Readers return the
 * shared all-zero kNoItem or an empty view for cells with nothing stored. Writers create records
 * on demand through Obtain. On an empty grid each access is noted and becomes a blank result or a
 * no-op.
 */
#include "stage/ItemCells.h"

#include <utility>

namespace vh::stage {
namespace {

constexpr ItemDef kNoItem{};
// Messages up to this long live inside their std::string.
constexpr std::size_t kInlineMessageBytes = 15;

}  // namespace

const ItemDef& ItemCells::At(int index) const {
  const int cells = static_cast<int>(pool_.CellCount());
  if (cells == 0) {
    fallbacks_.NoteEmpty();
    return kNoItem;
  }
  // Checked turns an out-of-range index into one inside the grid before the lookup; a cell with no
  // record gives the shared kNoItem.
  const Stored* stored = pool_.Find(fallbacks_.Checked(index, cells));
  return stored == nullptr ? kNoItem : stored->def;
}

std::string_view ItemCells::Message(int index) const {
  const int cells = static_cast<int>(pool_.CellCount());
  if (cells == 0) {
    fallbacks_.NoteEmpty();
    return {};
  }
  const Stored* stored = pool_.Find(fallbacks_.Checked(index, cells));
  return stored == nullptr ? std::string_view() : std::string_view(stored->message);
}

ItemCells::Stored* ItemCells::Obtain(int index) {
  const int cells = static_cast<int>(pool_.CellCount());
  if (cells == 0) {
    fallbacks_.NoteEmpty();
    return nullptr;
  }
  return &pool_.Obtain(fallbacks_.Checked(index, cells));
}

ItemDef& ItemCells::Mutable(int index) {
  Stored* stored = Obtain(index);
  // On an empty grid the caller writes into scratch_, which belongs to no cell; it is zeroed again
  // on every such call.
  if (stored == nullptr) return scratch_.def = ItemDef{};
  return stored->def;
}

void ItemCells::Set(int index, const ItemDef& item, std::string_view message) {
  ItemDef copy = item;
  copy.messageLength = static_cast<int32_t>(message.size());
  copy.messageText = 0;
  // messageLength is taken from message and messageText is forced to 0 before the all-zero test,
  // so an item whose only non-zero fields were these still empties the cell.
  if (message.empty() && IsAllZero(copy)) {
    Clear(index);
    return;
  }
  Stored* stored = Obtain(index);
  if (stored == nullptr) return;
  stored->def = copy;
  stored->message.assign(message);
}

void ItemCells::SetMessage(int index, std::string_view message) {
  Stored* stored = Obtain(index);
  if (stored == nullptr) return;
  stored->def.messageLength = static_cast<int32_t>(message.size());
  stored->message.assign(message);
}

void ItemCells::Clear(int index) {
  const int cells = static_cast<int>(pool_.CellCount());
  // On an empty grid Clear only notes the use and frees nothing.
  if (cells == 0) return fallbacks_.NoteEmpty();
  pool_.Free(fallbacks_.Checked(index, cells));
}

void ItemCells::ReplaceCells(ItemCells&& other) {
  pool_ = std::move(other.pool_);
  scratch_ = std::move(other.scratch_);
}

std::size_t ItemCells::MemoryBytes() const {
  std::size_t bytes = pool_.MemoryBytes();
  // Only strings whose capacity exceeds 15 add heap bytes, counted as capacity plus one for the
  // terminator; shorter messages add nothing beyond the pool's own bytes.
  for (const Stored& stored : pool_.Records())
    if (stored.message.capacity() > kInlineMessageBytes) bytes += stored.message.capacity() + 1;
  return bytes;
}

}  // namespace vh::stage
