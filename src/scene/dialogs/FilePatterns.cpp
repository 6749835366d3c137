/*
 * Implements the dialog's name rules with ASCII-only case folding: ParsePatterns turns the
 * request's pattern text into ExtensionPatterns once, MatchesPatterns tests each listed file's
 * extension against them, WithDefaultExtension completes a typed save name, and FileNameLess
 * orders the listing. Bytes outside ASCII compare exactly.
 */
#include "scene/dialogs/FilePatterns.h"

#include <algorithm>

namespace vh::scene {
namespace {

// Only A to Z change, so case is ignored for ASCII letters alone.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// Only spaces are trimmed: "  rpl3p* " becomes "rpl3p*", and an all-space piece becomes empty.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "*.rpl3p432" gives exact rpl3p432, "rpl3p*" gives prefix rpl3p, and "*" or "*.*" give an empty
// prefix that fits any extension, none included.
ExtensionPattern PatternOf(std::string_view text) {
  if (text.starts_with("*.")) {
    text.remove_prefix(2);
  } else if (text.starts_with('.')) {
    text.remove_prefix(1);
  }
  ExtensionPattern pattern;
  pattern.prefix = text.ends_with('*');
  if (pattern.prefix) text.remove_suffix(1);
  pattern.extension = std::string(text);
  return pattern;
}

bool Fits(std::string_view extension, const ExtensionPattern& pattern) {
  if (!pattern.prefix) return EqualsIgnoringCase(extension, pattern.extension);
  return extension.size() >= pattern.extension.size() &&
         EqualsIgnoringCase(extension.substr(0, pattern.extension.size()), pattern.extension);
}

}  // namespace

std::vector<ExtensionPattern> ParsePatterns(std::string_view patterns) {
  std::vector<ExtensionPattern> out;
  while (!patterns.empty()) {
    const auto end = patterns.find(';');
    const std::string_view one = Trimmed(patterns.substr(0, end));
    // Empty pieces, as in "a;;b" or after a trailing ';', add nothing.
    if (!one.empty()) out.push_back(PatternOf(one));
    patterns = end == std::string_view::npos ? std::string_view() : patterns.substr(end + 1);
  }
  return out;
}

bool MatchesPatterns(std::string_view fileName, const std::vector<ExtensionPattern>& patterns) {
  if (patterns.empty()) return true;
  const auto dot = fileName.rfind('.');
  // "x.tar.rpl3p" gives "rpl3p"; a name without a dot has an empty extension, which only an empty
  // pattern fits.
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
  return std::any_of(patterns.begin(), patterns.end(),
                     [extension](const ExtensionPattern& p) { return Fits(extension, p); });
}

std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
  std::string out(name);
  if (extension.empty()) return out;
  const std::string suffix = "." + std::string(extension);
  // The name must be longer than the suffix: "run.RPL3" stays, "run" becomes "run.rpl3", and
  // ".rpl3" alone becomes ".rpl3.rpl3".
  if (name.size() > suffix.size() &&
      EqualsIgnoringCase(name.substr(name.size() - suffix.size()), suffix)) {
    return out;
  }
  return out + suffix;
}

bool FileNameLess(std::string_view a, std::string_view b) {
  // Bytes compare unsigned, so UTF-8 names come after the ASCII ones.
  const auto byLowerByte = [](char x, char y) {
    return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
  };
  const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byLowerByte);
  // Only names equal ignoring case, as "Run" and "run", reach byte order, which puts "Run" first,
  // so no two distinct names tie.
  if (less || !EqualsIgnoringCase(a, b)) return less;
  return a < b;
}

}  // namespace vh::scene
