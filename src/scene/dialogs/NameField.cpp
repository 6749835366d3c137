/*
 * Holds a name as UTF-8, filters typing byte by byte and deletes whole characters; AsciiFallback
 * shows one ASCII byte per character.
 */
#include "scene/dialogs/NameField.h"

namespace vh::scene {
namespace {

bool IsContinuationByte(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

void NameField::Type(std::string_view utf8) {
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') continue;
    text_.push_back(c);
  }
}

void NameField::Backspace() {
  while (!text_.empty()) {
    const auto last = static_cast<unsigned char>(text_.back());
    text_.pop_back();
    // Stops after a lead or ASCII byte: for C3 A9 it pops A9, then C3.
    if (!IsContinuationByte(last)) return;
  }
}

std::string AsciiFallback(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    // A multi-byte character thus yields one '?', from its lead byte.
    if (IsContinuationByte(b)) continue;
    const bool marker = c == '^' || c == '@' || c == '$' || c == ':';
    out.push_back(b < 0x20 || b >= 0x7F || marker ? '?' : c);
  }
  return out;
}

}  // namespace vh::scene
