// The text of an entry dialog while it is edited: Shift-JIS lines and a caret
// that always stands between two characters, so no edit and no cut ever
// splits a double-byte character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vh::scene {

// The first place between characters at or after byte `column`, or the end.
std::size_t SjisBoundaryFrom(std::string_view sjis, std::size_t column);

class SjisEditText {
 public:
  // A name field holds one line; a message box breaks lines. No line takes
  // more than `lineLimit` bytes by typing.
  SjisEditText(bool multiLine, std::size_t lineLimit);

  // The text up to its first NUL, lines broken at "\n" (a "\r" before it is
  // dropped); a single line ends at its first break. Each line is cut to
  // the limit and the caret goes to the end.
  void Set(std::string_view sjis);

  // Inserts characters at the caret while they fit into the line; false
  // when some were refused (from the first that did not fit on).
  bool Insert(std::string_view sjis);
  void NewLine();
  // Removes the character before the caret, or joins the line to the one
  // before it at a line's start.
  void Backspace();
  void Left();
  void Right();
  void Up();
  void Down();

  const std::vector<std::string>& Lines() const { return lines_; }
  int CaretLine() const { return line_; }
  std::size_t CaretByte() const { return byte_; }
  // The lines joined with `lineBreak`, each cut to the limit (a line joined
  // from two may have grown past it).
  std::string Text(std::string_view lineBreak) const;

 private:
  std::string& Line() { return lines_[static_cast<std::size_t>(line_)]; }
  void MoveVertically(int step);

  bool multiLine_;
  std::size_t lineLimit_;
  std::vector<std::string> lines_{std::string()};
  int line_ = 0;
  std::size_t byte_ = 0;
  // The column up and down keep aiming at, taken when they start moving.
  std::size_t goalColumn_ = 0;
  bool vertical_ = false;
};

}  // namespace vh::scene
