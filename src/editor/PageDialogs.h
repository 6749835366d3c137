// What the message and name dialogs of the property page start with and
// what their OK stores.
#pragma once

#include <string>
#include <string_view>

#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"

namespace vh::editor {

// The shown item's message as the dialog edits it (without the NUL).
std::string_view MessageDialogText(const PropertyPage& page, const PageTarget& target);

// Message dialog OK: every line cut to 80 bytes, stored with its NUL
// (messageLength = size + 1, so an empty text gives 1), and the pause box
// into messagePause. False when the page shows no item.
bool ApplyMessage(const PropertyPage& page, const PageTarget& target, std::string_view text, bool pause);

// The name of the shown definition's picture, from the layer's name table
// at index `graphic`; empty when the page shows nothing.
std::string_view ShownName(const PropertyPage& page, const PageTarget& target);

// Name dialog OK: writes the name, cut to 31 bytes, into the layer's name
// table at the shown definition's `graphic`; every definition using that
// picture shares it. False when there is no such name slot.
bool Rename(const PropertyPage& page, const PageTarget& target, std::string_view name);

}  // namespace vh::editor
