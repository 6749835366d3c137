// Reading a gettext PO catalogue: the entries' msgctxt, msgid and msgstr, with
// C escapes and strings continued over several lines. The file is outside
// data a translator edits by hand, so it is read all or nothing: any damage
// refuses the whole file with the line and the reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vh::lang {

struct PoEntry {
  std::string context;  // msgctxt, empty when the entry has none
  std::string id;       // msgid
  std::string text;     // msgstr; empty when not yet translated

  bool operator==(const PoEntry&) const = default;
};

struct PoResult {
  std::vector<PoEntry> entries;  // in file order, without the header and fuzzy entries
  std::string error;             // empty on success; then `entries` is complete

  bool ok() const { return error.empty(); }
};

// The largest catalogue read; a bigger file is refused before parsing.
inline constexpr std::size_t kMaxPoBytes = 4u << 20;

// Parses the UTF-8 text of a PO file. Entries marked fuzzy are left out, as
// gettext leaves them out: their translation has not been checked.
PoResult ReadPo(std::string_view text);

}  // namespace vh::lang
