#include "editor/DialogText.h"

#include "base/ShiftJis.h"

namespace vh::editor {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Bytes of the character at `at`: two for a lead byte followed by a byte
// that can end one, else one (a stray lead byte stands alone).
std::size_t CharBytes(std::string_view text, std::size_t at) {
  const auto lead = static_cast<uint8_t>(text[at]);
  if (!base::IsSjisLeadByte(lead) || at + 1 >= text.size()) return 1;
  const char trail = text[at + 1];
  return trail == '\0' || IsLineBreak(trail) ? 1 : 2;
}

}  // namespace

std::string_view CutSjis(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size() && text[end] != '\0') {
    const std::size_t next = end + CharBytes(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

std::string CutMessageLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t lineEnd = at;
    while (lineEnd < text.size() && !IsLineBreak(text[lineEnd])) ++lineEnd;
    out += CutSjis(text.substr(at, lineEnd - at), kMessageLineBytes);
    // Breaks are kept as typed; empty lines between them have nothing to cut.
    std::size_t breakEnd = lineEnd;
    while (breakEnd < text.size() && IsLineBreak(text[breakEnd])) ++breakEnd;
    out += text.substr(lineEnd, breakEnd - lineEnd);
    at = breakEnd;
  }
  return out;
}

std::string_view CutName(std::string_view name) { return CutSjis(name, kNameBytes); }

}  // namespace vh::editor
