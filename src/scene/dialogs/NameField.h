// The file-name field of a save dialog: UTF-8 text that grows by what the
// player types and shrinks by whole characters, and its rendering for a
// font that has only ASCII.
#pragma once

#include <string>
#include <string_view>

namespace vh::scene {

class NameField {
 public:
  const std::string& Text() const { return text_; }
  void Set(std::string_view utf8) { text_ = std::string(utf8); }

  // Appends typed text. Control characters and the path separators '/' and
  // '\' are dropped: the field holds one name, never a path.
  void Type(std::string_view utf8);
  // Removes the last character, with all the bytes of its UTF-8 sequence.
  void Backspace();

 private:
  std::string text_;
};

// The text with every character outside printable ASCII, and the bitmap
// font's markers ^ @ $ :, shown as '?'.
std::string AsciiFallback(std::string_view utf8);

}  // namespace vh::scene
