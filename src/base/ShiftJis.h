// Shift-JIS helpers shared by every layer.
//
// Texts of the system are Shift-JIS bytes. The bitmap-font texts use only
// ASCII and half-width katakana (with "^" and "@" switching the font), which
// are single bytes, so they can be written in code as UTF-8 literals that read
// like the texts themselves: Sjis("^ﾀｲﾄﾙ@") gives the bytes at compile time,
// and any other character does not compile.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vh::base {

// The first byte of a double-byte character (code page 932).
constexpr bool IsSjisLeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The bytes of the character at `at`: two for a lead byte followed by a byte
// that can end a character, else one (a lead byte before the end, a NUL or a
// line break stands alone).
constexpr std::size_t SjisCharBytes(std::string_view text, std::size_t at) {
  if (!IsSjisLeadByte(static_cast<uint8_t>(text[at])) || at + 1 >= text.size()) return 1;
  const char trail = text[at + 1];
  return trail == '\0' || trail == '\r' || trail == '\n' ? 1 : 2;
}

// The length of the longest start of `text` of at most `maxBytes` bytes that
// ends between characters, so a cut there never splits one.
constexpr std::size_t SjisFit(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + SjisCharBytes(text, end);
    if (next > maxBytes) break;
    end = next;
  }
  return end;
}

// A short Shift-JIS text in a fixed buffer, so tables of labels can be
// constants. Always NUL-terminated.
template <std::size_t Capacity>
struct SjisText {
  std::array<char, Capacity> bytes{};
  std::size_t size = 0;

  constexpr SjisText() = default;
  // From a text of another capacity (a literal into a table's label).
  template <std::size_t Other>
  constexpr SjisText(const SjisText<Other>& other) {
    for (std::size_t i = 0; i < other.size; ++i) PushByte(static_cast<unsigned char>(other.bytes[i]));
  }

  constexpr std::string_view view() const { return {bytes.data(), size}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr const char* c_str() const { return bytes.data(); }
  constexpr bool empty() const { return size == 0; }

  constexpr void PushByte(unsigned char b) {
    if (size + 1 >= Capacity) throw "Shift-JIS text too long";
    bytes[size++] = static_cast<char>(b);
  }

  // Appends UTF-8 made of ASCII and U+FF61..U+FF9F (half-width katakana),
  // which map to the single bytes 0xA1..0xDF.
  constexpr SjisText& Append(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
      const auto b0 = static_cast<unsigned char>(utf8[i]);
      if (b0 < 0x80) {
        PushByte(b0);
        ++i;
        continue;
      }
      if (utf8.size() - i < 3) throw "truncated UTF-8 sequence";
      const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
      const auto b2 = static_cast<unsigned char>(utf8[i + 2]);
      // U+FF61..U+FF9F are EF BD A1..BF and EF BE 80..9F.
      if (b0 == 0xEF && b1 == 0xBD && b2 >= 0xA1 && b2 <= 0xBF)
        PushByte(b2);
      else if (b0 == 0xEF && b1 == 0xBE && b2 >= 0x80 && b2 <= 0x9F)
        PushByte(static_cast<unsigned char>(b2 + 0x40));
      else
        throw "only ASCII and half-width katakana have single-byte codes";
      i += 3;
    }
    return *this;
  }

  constexpr SjisText& AppendNumber(int value) {
    // Digits of the magnitude, taken as unsigned so INT_MIN has one too.
    unsigned magnitude = static_cast<unsigned>(value);
    if (value < 0) {
      PushByte('-');
      magnitude = 0u - magnitude;
    }
    char digits[12] = {};
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude > 0);
    while (count > 0) PushByte(static_cast<unsigned char>(digits[--count]));
    return *this;
  }
};

// The label size of the stage tables.
using SjisLabel = SjisText<32>;

// A literal: converted at compile time into a buffer of the literal's size
// (Shift-JIS is never longer than the UTF-8 it comes from).
template <std::size_t N>
consteval SjisText<N> Sjis(const char (&utf8)[N]) {
  SjisText<N> text;
  text.Append(std::string_view(utf8, N - 1));
  return text;
}

// A text passed on by a constexpr table helper; a label of SjisLabel's size.
constexpr SjisLabel Sjis(std::string_view utf8) {
  SjisLabel label;
  label.Append(utf8);
  return label;
}

// The single-byte Shift-JIS of UTF-8 read at run time (catalogue texts for
// the bitmap fonts): ASCII and half-width katakana as the literals above, any
// other character as "?", which the fonts can draw, and a broken sequence too.
inline std::string HalfWidthSjis(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out += static_cast<char>(b0);
      ++i;
      continue;
    }
    std::size_t length = 1;
    if ((b0 & 0xE0) == 0xC0) length = 2;
    else if ((b0 & 0xF0) == 0xE0) length = 3;
    else if ((b0 & 0xF8) == 0xF0) length = 4;
    if (length == 3 && utf8.size() - i >= 3) {
      const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
      const auto b2 = static_cast<unsigned char>(utf8[i + 2]);
      if (b0 == 0xEF && b1 == 0xBD && b2 >= 0xA1 && b2 <= 0xBF) {
        out += static_cast<char>(b2);
        i += 3;
        continue;
      }
      if (b0 == 0xEF && b1 == 0xBE && b2 >= 0x80 && b2 <= 0x9F) {
        out += static_cast<char>(b2 + 0x40);
        i += 3;
        continue;
      }
    }
    out += '?';
    i += std::min(length, utf8.size() - i);
  }
  return out;
}

}  // namespace vh::base
