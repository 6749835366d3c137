/*
 * Implements the Shift-JIS length cuts: each function first drops everything from the first NUL
 * onward, and base::SjisFit finds the character boundary.
 */
#include "editor/DialogText.h"

#include "base/ShiftJis.h"

namespace vh::editor {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string_view CutSjis(std::string_view text, std::size_t maxBytes) {
  text = text.substr(0, text.find('\0'));
  return text.substr(0, base::SjisFit(text, maxBytes));
}

std::string CutMessageLines(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t lineEnd = at;
    while (lineEnd < text.size() && !IsLineBreak(text[lineEnd])) ++lineEnd;
    // Each line is cut on its own: a 90-byte line keeps at most its first 80 bytes, and the break
    // that followed it is then appended unchanged.
    out += CutSjis(text.substr(at, lineEnd - at), kMessageLineBytes);
    // Breaks are kept as typed; empty lines between them have nothing to cut.
    std::size_t breakEnd = lineEnd;
    while (breakEnd < text.size() && IsLineBreak(text[breakEnd])) ++breakEnd;
    out += text.substr(lineEnd, breakEnd - lineEnd);
    // A run of several breaks is used up in one pass, so empty lines add no iterations that would
    // have nothing to cut.
    at = breakEnd;
  }
  return out;
}

std::string_view CutName(std::string_view name) { return CutSjis(name, kNameBytes); }

}  // namespace vh::editor
