/*
 * Turns the text of a headless run's input script into a list of per-frame changes.
 * ParseInputScript cuts the text into lines, normalises each one (comment cut, blanks collapsed)
 * and hands it to ParseLine. ParseLine reads the frame number and then sends the rest to the
 * mouse, text or key parser according to the keyword. Text lines are read again from the raw line,
 * so that quoted blanks and '#' survive. The frame of the last accepted line is carried from line
 * to line, which keeps frames from going down. LoadInputScript reads a whole file and puts its
 * path in front of any error.
 */
#include "platform/headless/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/KeyTable.h"

namespace vh::platform {
namespace {

// The line without its comment, blanks collapsed to single spaces.
std::string Normalise(std::string_view line) {
  // Everything from the first '#' on is dropped, even inside quotes, which is why text lines are
  // read again from the raw line.
  line = line.substr(0, line.find('#'));
  std::string out;
  bool blank = false;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      // A blank is only remembered, never written, so leading and trailing blanks vanish: "  10\t
      // Left  Z # x" becomes "10 Left Z".
      blank = !out.empty();
      continue;
    }
    if (blank) out.push_back(' ');
    blank = false;
    out.push_back(c);
  }
  return out;
}

// Normalise leaves single spaces, so a word is empty only when `rest` is empty. The last word
// empties `rest`.
std::string_view NextWord(std::string_view& rest) {
  const auto end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return word;
}

template <typename T>
bool ParseNumber(std::string_view word, T& value) {
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be consumed: "12x", "" and, for the unsigned frame, "-1" all fail.
  return ec == std::errc() && ptr == word.data() + word.size();
}

bool EqualsWord(std::string_view word, std::string_view expected) {
  if (word.size() != expected.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Only `word` is folded to lower case by setting bit 0x20, so `expected` must be written in
    // lower case.
    if ((word[i] | 0x20) != expected[i]) return false;
  }
  return true;
}

bool ParseMouse(std::string_view rest, MouseReading& mouse, std::string& error) {
  if (!ParseNumber(NextWord(rest), mouse.x) || !ParseNumber(NextWord(rest), mouse.y)) {
    error = "mouse needs X and Y";
    return false;
  }
  // Each coordinate must lie in 0 up to but not including the picture's width or height.
  if (mouse.x < 0 || mouse.x >= kPictureWidth || mouse.y < 0 || mouse.y >= kPictureHeight) {
    error = "mouse position outside the 640 x 480 picture";
    return false;
  }
  // Buttons may come in any order and may repeat; a button that is not named is left as the
  // reading already has it.
  while (!rest.empty()) {
    const std::string_view word = NextWord(rest);
    if (EqualsWord(word, "left")) {
      mouse.left = true;
    } else if (EqualsWord(word, "right")) {
      mouse.right = true;
    } else {
      error = "unknown mouse button '" + std::string(word) + "'";
      return false;
    }
  }
  return true;
}

bool ParseKeys(std::string_view rest, std::vector<int>& scancodes, std::string& error) {
  while (!rest.empty()) {
    std::size_t length = 0;
    // Key names may hold spaces ("Left Ctrl"), so the table matches from the current position and
    // reports the length it used, rather than the line being split into words. A result of 0 means
    // no name matched.
    const int scancode = keys::MatchKeyName(rest, length);
    if (scancode == 0) {
      error = "unknown key '" + std::string(NextWord(rest)) + "'";
      return false;
    }
    scancodes.push_back(scancode);
    rest = rest.substr(length);
    // Skips the single space that Normalise leaves between two names.
    if (!rest.empty()) rest.remove_prefix(1);
  }
  return true;
}

// The quoted text of a text line, read from the raw line because a quoted
// '#' or run of blanks belongs to the text. `raw` starts at the quote.
bool ParseQuotedText(std::string_view raw, std::string& text, std::string& error) {
  if (raw.empty() || raw.front() != '"') {
    error = "text needs a quoted text";
    return false;
  }
  std::size_t i = 1;
  // A backslash makes the following quote or backslash literal. For example, "a\"b" yields a"b.
  for (; i < raw.size() && raw[i] != '"'; ++i) {
    if (raw[i] == '\\') {
      if (i + 1 >= raw.size() || (raw[i + 1] != '"' && raw[i + 1] != '\\')) {
        error = "only \\\" and \\\\ escapes are known in a text";
        return false;
      }
      ++i;
    }
    text.push_back(raw[i]);
  }
  if (i >= raw.size()) {
    error = "text without its closing quote";
    return false;
  }
  // After the closing quote only blanks or a comment may follow.
  if (!Normalise(raw.substr(i + 1)).empty()) {
    error = "unexpected words after the text";
    return false;
  }
  return true;
}

// The raw line from its third word on: past the frame number and the keyword.
std::string_view AfterTwoWords(std::string_view raw) {
  for (int word = 0; word < 2; ++word) {
    // Skips the blanks before a word, then the word itself. If either is not found, `find` returns
    // npos, and the min clamps the skip to the whole rest.
    raw.remove_prefix(std::min(raw.find_first_not_of(" \t"), raw.size()));
    raw.remove_prefix(std::min(raw.find_first_of(" \t"), raw.size()));
  }
  raw.remove_prefix(std::min(raw.find_first_not_of(" \t"), raw.size()));
  return raw;
}

bool ParseLine(std::string_view line, std::string_view raw, uint64_t lastFrame,
               ScriptChange& change, std::string& error) {
  // `line` is taken by value; once the frame is read it starts at the keyword, and a keys line is
  // parsed from there, so its first word counts as a key.
  if (!ParseNumber(NextWord(line), change.frame)) {
    error = "expected a frame number";
    return false;
  }
  // Equal frames pass, so several changes may share one frame.
  if (change.frame < lastFrame) {
    error = "frame " + std::to_string(change.frame) + " comes after frame " +
            std::to_string(lastFrame);
    return false;
  }
  std::string_view rest = line;
  const std::string_view keyword = NextWord(rest);
  if (EqualsWord(keyword, "mouse")) {
    change.kind = ScriptChange::Kind::Mouse;
    return ParseMouse(rest, change.mouse, error);
  }
  if (EqualsWord(keyword, "text")) {
    change.kind = ScriptChange::Kind::Text;
    return ParseQuotedText(AfterTwoWords(raw), change.text, error);
  }
  // Any other keyword is taken as the first key name. A line holding only a frame number leaves no
  // names, so it holds no keys from that frame on.
  change.kind = ScriptChange::Kind::Keys;
  return ParseKeys(line, change.scancodes, error);
}

}  // namespace

bool ParseInputScript(std::string_view text, InputScript& script, std::string& error) {
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Parsing goes into a local script, so `script` is left untouched when a line fails.
  InputScript parsed;
  uint64_t lastFrame = 0;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Blank and comment lines are counted too, so the reported number matches the line in an
    // editor.
    ++lineNumber;
    const std::string_view raw = text.substr(start, end - start);
    const std::string line = Normalise(raw);
    // Past the last line this is size + 1, which ends the loop. A final newline therefore adds no
    // empty line.
    start = end + 1;
    if (line.empty()) continue;
    ScriptChange change;
    std::string reason;
    if (!ParseLine(line, raw, lastFrame, change, reason)) {
      error = "line " + std::to_string(lineNumber) + ": " + reason;
      return false;
    }
    lastFrame = change.frame;
    parsed.changes.push_back(std::move(change));
  }
  script = std::move(parsed);
  return true;
}

bool LoadInputScript(const std::filesystem::path& file, InputScript& script, std::string& error) {
  // Binary mode keeps any '\r'; Normalise treats it as a blank.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open input script " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!ParseInputScript(text.str(), script, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

}  // namespace vh::platform
