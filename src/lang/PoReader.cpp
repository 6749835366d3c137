/*
 * Parses PO text in one pass after a size limit and a UTF-8 check. Each line is blank, a comment,
 * a quoted string continuing the last keyword, or a msgctxt, msgid or msgstr keyword. A Pending
 * record gathers the current entry, and finish checks it, refuses a repeated context and id pair,
 * and keeps it unless it is the header or fuzzy. Unquote decodes each quoted string. The first
 * problem ends parsing with a line-numbered error and no entries.
 */
#include "lang/PoReader.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace vh::lang {

namespace {

// Walks lead bytes: the top bits give the count of continuation bytes (1..3) and the smallest code
// point that length may carry.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    std::size_t extra = 0;
    uint32_t code = 0;
    uint32_t least = 0;
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1, code = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, code = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, code = b0 & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (s.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto b = static_cast<uint8_t>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, code points past U+10FFFF and UTF-16 surrogates: C0 80 decodes to 0,
    // below the least of 0x80, and fails.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text of one quoted string `"..."` (the whole rest of the line after
// optional blanks), escapes resolved; an error message otherwise.
std::optional<std::string> Unquote(std::string_view s, std::string& error) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  if (i == s.size() || s[i] != '"') {
    error = "a quoted string was expected";
    return std::nullopt;
  }
  ++i;
  std::string out;
  while (true) {
    if (i == s.size()) {
      error = "the string has no closing quote";
      return std::nullopt;
    }
    const char c = s[i++];
    if (c == '"') break;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i == s.size()) {
      error = "the string ends inside an escape";
      return std::nullopt;
    }
    const char e = s[i++];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case '\'': out += '\''; break;
      case '?': out += '?'; break;
      // \x takes one or two hex digits and a third is kept as plain text, so \x123 gives the byte
      // 0x12 followed by '3'.
      case 'x': {
        int value = 0;
        int digits = 0;
        while (i < s.size() && digits < 2 && HexValue(s[i]) >= 0) value = value * 16 + HexValue(s[i++]), ++digits;
        if (digits == 0) {
          error = "\\x has no hexadecimal digits";
          return std::nullopt;
        }
        out += static_cast<char>(value);
        break;
      }
      default:
        // An octal escape takes up to three digits: \377 is 255 and accepted, \400 is 256 and
        // refused.
        if (e >= '0' && e <= '7') {
          int value = e - '0';
          for (int digits = 1; digits < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++digits)
            value = value * 8 + (s[i++] - '0');
          if (value > 0xFF) {
            error = "an octal escape is larger than a byte";
            return std::nullopt;
          }
          out += static_cast<char>(value);
          break;
        }
        error = std::string("unknown escape \\") + e;
        return std::nullopt;
    }
  }
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
  if (i != s.size()) {
    error = "text follows the closing quote";
    return std::nullopt;
  }
  // Checked on the decoded text, so a raw NUL byte and escapes such as \0 or \x00 are refused
  // alike.
  if (out.find('\0') != std::string::npos) {
    error = "the string holds a NUL character";
    return std::nullopt;
  }
  return out;
}

// The keyword whose string a following continuation line appends to; kNone until the first
// keyword.
enum class Field { kNone, kContext, kId, kText };

// One entry being read: which keywords have been seen and their texts.
struct Pending {
  bool hasContext = false;
  bool hasId = false;
  bool hasText = false;
  bool fuzzy = false;
  PoEntry entry;
};

}  // namespace

PoResult ReadPo(std::string_view text) {
  PoResult result;
  if (text.size() > kMaxPoBytes) {
    result.error = "the catalogue is larger than " + std::to_string(kMaxPoBytes) + " bytes";
    return result;
  }
  if (!IsValidUtf8(text)) {
    result.error = "the catalogue is not valid UTF-8";
    return result;
  }
  // A byte order mark is dropped only after validation, so it never reaches the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  std::vector<PoEntry> entries;
  // Every context and id pair seen, header and fuzzy entries included, so a duplicate of either is
  // refused as well.
  std::set<std::pair<std::string, std::string>> seen;
  Pending pending;
  // Set by a "#," comment naming fuzzy and handed to the next entry that starts.
  bool nextFuzzy = false;
  Field field = Field::kNone;
  std::size_t lineNumber = 0;
  std::size_t entryLine = 0;
  std::string error;

  // result.entries is only filled at the very end, so every early return carries the error and no
  // entries.
  const auto fail = [&](std::size_t line, const std::string& why) {
    result.error = "line " + std::to_string(line) + ": " + why;
    return result;
  };
  // Completes the pending entry; false with `error` set when it is incomplete
  // or repeats an earlier one.
  const auto finish = [&]() {
    // Nothing seen yet, as before the first keyword or at the end of an empty file: nothing to
    // finish.
    if (!pending.hasContext && !pending.hasId && !pending.hasText) return true;
    if (!pending.hasId || !pending.hasText) {
      error = pending.hasId ? "the entry has no msgstr" : "the entry has no msgid";
      return false;
    }
    if (!seen.emplace(pending.entry.context, pending.entry.id).second) {
      error = "the entry \"" + pending.entry.id + "\" appears twice";
      return false;
    }
    // The header is the entry with an empty msgid and no msgctxt; an empty msgid with a context is
    // kept.
    const bool header = pending.entry.id.empty() && pending.entry.context.empty();
    if (!header && !pending.fuzzy) entries.push_back(std::move(pending.entry));
    pending = Pending{};
    return true;
  };

  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);

    if (line.empty()) continue;
    if (line.front() == '#') {
      // Any "#," flags line mentioning fuzzy marks the next entry; every other comment is skipped.
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) nextFuzzy = true;
      continue;
    }
    if (line.front() == '"') {
      std::string* target = field == Field::kContext ? &pending.entry.context
                            : field == Field::kId    ? &pending.entry.id
                            : field == Field::kText  ? &pending.entry.text
                                                     : nullptr;
      if (target == nullptr) return fail(lineNumber, "a string continues no msgctxt, msgid or msgstr");
      const auto part = Unquote(line, error);
      if (!part) return fail(lineNumber, error);
      *target += *part;
      continue;
    }

    const std::size_t space = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, space);
    // A bare keyword gets an empty rest, which Unquote refuses as a missing quoted string.
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space);
    Field next = Field::kNone;
    if (keyword == "msgctxt") {
      next = Field::kContext;
    } else if (keyword == "msgid") {
      next = Field::kId;
    } else if (keyword == "msgstr") {
      next = Field::kText;
    } else if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
      return fail(lineNumber, "plural forms are not used by this program");
    } else {
      return fail(lineNumber, "unknown keyword \"" + std::string(keyword.substr(0, 20)) + "\"");
    }

    // A msgctxt, or a msgid without a msgctxt before it, starts a new entry.
    const bool starts = next == Field::kContext || (next == Field::kId && !(pending.hasContext && !pending.hasId));
    // So msgctxt a then msgid b is one entry, while msgid a, msgstr x, msgid b finishes the first
    // entry and starts a second.
    if (starts) {
      // The failure points at the start of the incomplete or repeated entry, not at the current
      // line.
      if (!finish()) return fail(entryLine, error);
      pending.fuzzy = nextFuzzy;
      nextFuzzy = false;
      entryLine = lineNumber;
    }
    bool& has = next == Field::kContext ? pending.hasContext : next == Field::kId ? pending.hasId : pending.hasText;
    // Only a second msgstr can reach this, since a new msgctxt, or a msgid after a complete id,
    // starts a fresh entry first.
    if (has) return fail(lineNumber, std::string(keyword) + " appears twice in one entry");
    if (next == Field::kText && !pending.hasId) return fail(lineNumber, "msgstr comes before its msgid");
    has = true;
    field = next;
    // The first string goes right after the keyword; continuation lines append to it through
    // `field`.
    const auto value = Unquote(rest, error);
    if (!value) return fail(lineNumber, error);
    (next == Field::kContext ? pending.entry.context : next == Field::kId ? pending.entry.id : pending.entry.text) =
        *value;
  }
  // Finishes the last entry, which no following keyword did.
  if (!finish()) return fail(entryLine, error);
  result.entries = std::move(entries);
  return result;
}

}  // namespace vh::lang
