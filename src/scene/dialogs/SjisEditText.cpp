/*
 * Edits Shift-JIS text as a vector of lines, with a caret given as a line index and a byte offset.
 * Every step that moves the caret or cuts text goes through SjisFit or SjisCharBytes, so the caret
 * and each cut fall between characters. Up and Down share a remembered goal column, and any other
 * edit or move drops it by clearing vertical_.
 */
#include "scene/dialogs/SjisEditText.h"

#include <cstdint>

#include "base/ShiftJis.h"

namespace vh::scene {

std::size_t SjisBoundaryFrom(std::string_view sjis, std::size_t column) {
  // Walks whole characters from the start: with "ab" then a double-byte character at bytes 2 and
  // 3, column 3 steps 0, 1, 2, 4 and returns 4.
  std::size_t at = 0;
  while (at < column && at < sjis.size()) at += base::SjisCharBytes(sjis, at);
  return at;
}

SjisEditText::SjisEditText(bool multiLine, std::size_t lineLimit) : multiLine_(multiLine), lineLimit_(lineLimit) {}

void SjisEditText::Set(std::string_view sjis) {
  sjis = sjis.substr(0, sjis.find('\0'));
  lines_.assign(1, std::string());
  for (std::size_t start = 0;;) {
    const std::size_t end = sjis.find('\n', start);
    std::string_view line = sjis.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines_.back() = std::string(line.substr(0, base::SjisFit(line, lineLimit_)));
    // A single-line text keeps only what comes before the first break: "ab\r\ncd" gives ["ab"],
    // while a multi-line one gives ["ab", "cd"].
    if (end == std::string_view::npos || !multiLine_) break;
    lines_.emplace_back();
    start = end + 1;
  }
  line_ = static_cast<int>(lines_.size()) - 1;
  byte_ = Line().size();
  vertical_ = false;
}

bool SjisEditText::Insert(std::string_view sjis) {
  vertical_ = false;
  // room is zero when a joined line has already grown past the limit, so nothing more goes into
  // it.
  const std::size_t room = lineLimit_ > Line().size() ? lineLimit_ - Line().size() : 0;
  const std::size_t fits = base::SjisFit(sjis, room);
  Line().insert(byte_, sjis.substr(0, fits));
  byte_ += fits;
  return fits == sjis.size();
}

void SjisEditText::NewLine() {
  vertical_ = false;
  if (!multiLine_) return;
  std::string rest = Line().substr(byte_);
  Line().resize(byte_);
  lines_.insert(lines_.begin() + line_ + 1, std::move(rest));
  ++line_;
  byte_ = 0;
}

void SjisEditText::Backspace() {
  vertical_ = false;
  if (byte_ > 0) {
    // start is where the character before the caret begins: the last boundary within byte_ - 1
    // bytes.
    const std::size_t start = base::SjisFit(Line(), byte_ - 1);
    Line().erase(start, byte_ - start);
    byte_ = start;
    return;
  }
  if (line_ == 0) return;
  const std::string joined = std::move(Line());
  lines_.erase(lines_.begin() + line_);
  --line_;
  byte_ = Line().size();
  Line() += joined;
}

void SjisEditText::Left() {
  vertical_ = false;
  if (byte_ > 0) {
    byte_ = base::SjisFit(Line(), byte_ - 1);
  } else if (line_ > 0) {
    --line_;
    byte_ = Line().size();
  }
}

void SjisEditText::Right() {
  vertical_ = false;
  if (byte_ < Line().size()) {
    byte_ += base::SjisCharBytes(Line(), byte_);
  } else if (line_ + 1 < static_cast<int>(lines_.size())) {
    ++line_;
    byte_ = 0;
  }
}

void SjisEditText::Up() { MoveVertically(-1); }
void SjisEditText::Down() { MoveVertically(1); }

// Double-byte characters are two columns wide, so byte columns line up the
// way the lines are drawn.
void SjisEditText::MoveVertically(int step) {
  const int target = line_ + step;
  if (target < 0 || target >= static_cast<int>(lines_.size())) return;
  // Only the first of a run of Up and Down moves records the column, so passing through a short
  // line does not lose it.
  if (!vertical_) goalColumn_ = byte_;
  vertical_ = true;
  line_ = target;
  byte_ = base::SjisFit(Line(), goalColumn_);
}

std::string SjisEditText::Text(std::string_view lineBreak) const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += lineBreak;
    text.append(lines_[i], 0, base::SjisFit(lines_[i], lineLimit_));
  }
  return text;
}

}  // namespace vh::scene
