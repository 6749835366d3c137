// Which files a file dialog lists, and the extension a saved name gets. The
// game states its patterns by extension: "rpl3p*;rpl3_*" (an extension that
// starts with one of them) or "*.rpl3p432" (exactly that extension).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vh::scene {

struct ExtensionPattern {
  std::string extension;  // without the dot; empty with `prefix` = any
  bool prefix = false;    // the pattern ended in '*'
};

// Splits "a*;*.b" at ';'; a leading "*." or "." is dropped. No patterns (an
// empty text) lists every file.
std::vector<ExtensionPattern> ParsePatterns(std::string_view patterns);

// Whether the name's extension (after its last dot, compared without regard
// to ASCII case) fits one of the patterns.
bool MatchesPatterns(std::string_view fileName, const std::vector<ExtensionPattern>& patterns);

// The name with ".extension" added unless it already ends so (ASCII case
// ignored); an empty extension adds nothing.
std::string WithDefaultExtension(std::string_view name, std::string_view extension);

// Orders names as a file list does: ASCII letters without regard to case,
// then by their bytes so that no two names are equal.
bool FileNameLess(std::string_view a, std::string_view b);

}  // namespace vh::scene
