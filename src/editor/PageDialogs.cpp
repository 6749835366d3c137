/*
 * Connects the message and name dialogs to the records PageRecords resolves. Message text goes
 * through CutMessageLines and StoreShownMessage. Names go to the layer's name table, indexed by
 * the shown definition's graphic.
 */
#include "editor/PageDialogs.h"

#include <algorithm>

#include "editor/DialogText.h"

namespace vh::editor {

namespace {

// The name slot of the shown picture; null when there is none.
stage::EntryName* ShownNameSlot(const PropertyPage& page, const PageTarget& target) {
  const int graphic = ShownGraphic(page, target);
  stage::NameTable& names = LayerNames(target.palette, page.PageLayer());
  // A negative graphic, including the -1 returned when nothing is shown, or one past the end of
  // the table gives no slot.
  if (graphic < 0 || graphic >= static_cast<int>(names.size())) return nullptr;
  return &names[static_cast<std::size_t>(graphic)];
}

}  // namespace

std::string_view MessageDialogText(const PropertyPage& page, const PageTarget& target) {
  const std::string_view message = ShownMessage(page, target);
  return message.substr(0, message.find('\0'));
}

bool ApplyMessage(const PropertyPage& page, const PageTarget& target, std::string_view text, bool pause) {
  stage::ItemDef* item = ShownItem(page, target);
  if (item == nullptr) return false;
  item->messagePause = pause ? 1 : 0;
  std::string message = CutMessageLines(text);
  // The NUL is appended here because stored messages include it; an empty text is stored as the
  // single NUL.
  message.push_back('\0');
  StoreShownMessage(page, target, message);
  return true;
}

std::string_view ShownName(const PropertyPage& page, const PageTarget& target) {
  const stage::EntryName* slot = ShownNameSlot(page, target);
  if (slot == nullptr) return {};
  const std::string_view name(slot->data(), slot->size());
  return name.substr(0, name.find('\0'));
}

bool Rename(const PropertyPage& page, const PageTarget& target, std::string_view name) {
  stage::EntryName* slot = ShownNameSlot(page, target);
  if (slot == nullptr) return false;
  const std::string_view cut = CutName(name);
  // Clearing the slot first means no bytes of a longer previous name remain after the new one.
  slot->fill('\0');
  std::copy(cut.begin(), cut.end(), slot->begin());
  return true;
}

}  // namespace vh::editor
