// The property page's copy buffers. A short copy takes the shown record
// without its actions (or, on an action page, the one action); a full copy
// takes the whole record. Pastes go into what the page shows, and only
// between records of the same kind.
#pragma once

#include <optional>
#include <string>

#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"
#include "stage/Definitions.h"

namespace vh::editor {

class CopyBuffers {
 public:
  // Each returns false, changing nothing, when the page shows no record; a
  // paste also when its buffer is empty or holds another kind (the caller
  // plays the error sound).
  bool ShortCopy(const PropertyPage& page, const PageTarget& target);
  bool ShortPaste(const PropertyPage& page, const PageTarget& target) const;
  bool FullCopy(const PropertyPage& page, const PageTarget& target);
  bool FullPaste(const PropertyPage& page, const PageTarget& target) const;

 private:
  struct CopiedItem {
    stage::ItemDef item;
    std::string message;  // bytes including the NUL; empty for none
  };
  struct CopiedAction {
    stage::ActionDef action;
    int ownerKind;  // the character's kind; the player's for items
    bool fromItem;
  };

  // Short copies: the records' own parameters, or one action.
  std::optional<stage::BlockDef> shortBlock_;
  std::optional<stage::CharDef> shortChar_;
  std::optional<CopiedItem> shortItem_;
  std::optional<CopiedAction> shortAction_;
  // Full copies.
  std::optional<stage::BlockDef> fullBlock_;
  std::optional<stage::CharDef> fullChar_;
  std::optional<CopiedItem> fullItem_;
};

}  // namespace vh::editor
