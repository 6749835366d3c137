/*
 * Draws dialog text and frames. DialogText uses the system font with Shift_JIS text when it is
 * usable. Otherwise it falls back to the bitmap font, where each character takes one cell and
 * characters the bitmap font lacks show as '?'. Every text call clips to a maximum width and
 * returns the width it drew. Panel, Button and Well draw boxes with the window picture, or with a
 * black fill and a frame when the picture is smaller than the box.
 */
#include "scene/dialogs/DialogDrawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/Primitives.h"
#include "draw/SystemFont.h"
#include "draw/TextOut.h"
#include "platform/TextEncoding.h"
#include "scene/dialogs/NameField.h"

namespace vh::scene {
namespace {

// A code above 0xFF is a double-byte character, so two bytes are removed. The text must not be
// empty.
void DropLastCharacter(std::string& sjis) {
  const std::vector<uint16_t> chars = draw::SplitShiftJis(sjis);
  sjis.resize(sjis.size() - (chars.back() > 0xFF ? 2 : 1));
}

}  // namespace

DialogText::DialogText(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font)
    : dd_(dd), dst_(dst), font_(font != nullptr && font->Usable() ? font : nullptr) {}

int DialogText::Utf8(draw::Point at, std::string_view utf8, int maxWidth) {
  if (font_ != nullptr) return Sjis(at, platform::Utf8ToShiftJis(utf8), maxWidth);
  std::string ascii = AsciiFallback(utf8);
  // Keeps only whole cells: the character count is maxWidth divided by the cell, with any part of
  // a cell dropped.
  ascii.resize(std::min<size_t>(ascii.size(), static_cast<size_t>(maxWidth / kBitmapCell)));
  Bitmap(at, ascii);
  return static_cast<int>(ascii.size()) * kBitmapCell;
}

int DialogText::Sjis(draw::Point at, std::string_view sjis, int maxWidth) {
  if (font_ == nullptr) {
    std::string shown = SjisBitmapFallback(sjis);
    shown.resize(std::min<size_t>(shown.size(), static_cast<size_t>(maxWidth / kBitmapCell)));
    Bitmap(at, shown);
    return static_cast<int>(shown.size()) * kBitmapCell;
  }
  std::string fitted(sjis);
  while (!fitted.empty() && font_->Measure(fitted).width > maxWidth) DropLastCharacter(fitted);
  font_->Draw(dst_, at.x, at.y, fitted);
  return font_->Measure(fitted).width;
}

int DialogText::Width(std::string_view sjis) const {
  if (font_ == nullptr) return static_cast<int>(SjisBitmapFallback(sjis).size()) * kBitmapCell;
  return font_->Measure(sjis).width;
}

void DialogText::Bitmap(draw::Point at, std::string_view sjis) {
  draw::DDTextOut(dd_, dst_, at, {kBitmapCell, kBitmapCell}, dd_.SurfaceTable[draw::kBmpFont16], sjis);
}

// Writes one byte per character, so the result's length equals the character count. For example,
// "A", a double-byte character and "B" give "A?B".
std::string SjisBitmapFallback(std::string_view sjis) {
  std::string out;
  for (std::size_t at = 0; at < sjis.size(); at += base::SjisCharBytes(sjis, at)) {
    const auto b = static_cast<uint8_t>(sjis[at]);
    // These four printable bytes are replaced by '?' like unsupported characters.
    const bool marker = b == '^' || b == '@' || b == '$' || b == ':';
    const bool ascii = b >= 0x20 && b < 0x7F && !marker;
    // Half-width katakana bytes are single-byte characters and are kept.
    const bool kana = b >= 0xA1 && b <= 0xDF;
    out.push_back(ascii || kana ? sjis[at] : '?');
  }
  return out;
}

void Panel(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Rect r) {
  const draw::SurfaceDesc& window = dd.SurfaceTable[draw::kBmpWindow];
  // The window picture is used only when it is at least as large as the rectangle.
  if (window.width >= r.w && window.height >= r.h) {
    draw::DDDrawWindow(dd, dst, r, window, 1, draw::kPalFrame);
    return;
  }
  draw::DDFillRect(dd, dst, r, draw::kPalBlack);
  // The frame lies one pixel outside the rectangle, so the fill stays whole.
  draw::DDFrameRect(dd, dst, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}, 1, draw::kPalFrame);
}

void Button(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, draw::Rect r, std::string_view sjis,
            bool chosen) {
  Panel(dd, dst, r);
  // Centres by bitmap cells. With r.w 100 and a text width of 48, the text starts at r.x + 26.
  const int width = draw::TextColumns(sjis) * kBitmapCell;
  text.Bitmap({r.x + (r.w - width) / 2, r.y}, sjis);
  // The chosen mark lies 3 pixels outside the rectangle, clear of the panel's frame one pixel out.
  if (chosen) draw::DDFrameRect(dd, dst, {r.x - 3, r.y - 3, r.w + 6, r.h + 6}, 1, draw::kPalWhite);
}

// The same look as Panel without the window picture.
void Well(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Rect r) {
  draw::DDFillRect(dd, dst, r, draw::kPalBlack);
  draw::DDFrameRect(dd, dst, {r.x - 1, r.y - 1, r.w + 2, r.h + 2}, 1, draw::kPalFrame);
}

}  // namespace vh::scene
