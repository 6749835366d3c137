/*
 * Draws single-byte text from a bitmap font sheet in which each byte's low nibble picks the column
 * and its high nibble picks the row. Marker bytes break the line or turn the hiragana row
 * remapping on and off. DDPrintf formats into a buffer first and then draws through DDTextOut.
 */
#include "draw/TextOut.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "draw/Blit.h"

namespace vh::draw {

void DDTextOut(const DrawDevice& dd, SurfaceDesc& dst, Point at, Size cell, const SurfaceDesc& font,
               std::string_view text) {
  int offset = 0;
  int lineY = at.y;
  bool hiragana = true;
  for (const char ch : text) {
    const int c = static_cast<unsigned char>(ch);
    if (c == 0) break;
    // A colon breaks the line just as a line feed does.
    if (c == '\n' || c == ':') {
      lineY += cell.h;
      offset = 0;
      continue;
    }
    if (c == '@' || c == '^') {
      hiragana = c == '@';
      continue;
    }
    // "$" draws nothing and takes no column. TextColumns counts every byte before the first NUL
    // except the three markers.
    if (c == '$') continue;
    // Example: 0x41 gives column 1 and row 4, so the source is (cell.w, 4 * cell.h).
    const int column = c & 0x0F;
    int row = c >> 4;
    // The hiragana glyphs sit in rows no printable single-byte code uses.
    if (hiragana && c >= 0xA6 && c <= 0xBF) row -= 10;
    if (hiragana && c >= 0xC0 && c <= 0xDD) row -= 4;
    DDBlt(dd, dst, {at.x + offset, lineY}, font, {cell.w * column, cell.h * row, cell.w, cell.h}, 1);
    offset += cell.w;
    // Wrapping happens once the offset from at.x reaches kScreenWidth, whatever the destination's
    // own width.
    if (offset >= kScreenWidth) {
      lineY += cell.h;
      offset = 0;
    }
  }
}

int TextColumns(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != '^' && c != '@' && c != '$'; }));
}

void DDPrintf(const DrawDevice& dd, SurfaceDesc& dst, Point at, Size cell, const SurfaceDesc& font,
              const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  // Formatted text longer than 255 bytes is cut off.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  DDTextOut(dd, dst, at, cell, font, buffer);
}

}  // namespace vh::draw
