// Length limits of the texts typed into the editor's dialogs. Texts are
// Shift-JIS; a cut never leaves half of a double-byte character behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vh::editor {

inline constexpr std::size_t kMessageLineBytes = 80;
inline constexpr std::size_t kNameBytes = 31;

// The longest start of `text` of at most `maxBytes` bytes that ends on a
// character boundary; the text ends early at a NUL.
std::string_view CutSjis(std::string_view text, std::size_t maxBytes);

// Cuts every line of `text` to 80 bytes: what follows up to the line break
// is dropped, and a double-byte character across the 80th byte goes whole.
// Line breaks ("\r\n" or "\n") are kept; the text ends early at a NUL.
std::string CutMessageLines(std::string_view text);

// A name as the name dialog keeps it: at most 31 bytes.
std::string_view CutName(std::string_view name);

}  // namespace vh::editor
