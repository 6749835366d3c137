/*
 * Helpers for stored item messages. MessageBytes cuts the stored bytes at the first NUL and drops
 * carriage returns. MeasureMessage pads the font's extent, and DrawMessage draws the framed window
 * before the text so the text lies on top.
 */
#include "game/view/MessageText.h"

#include <algorithm>

#include "draw/BitmapList.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/SystemFont.h"

namespace vh::game::view {

std::string MessageBytes(std::string_view stored) {
  // With no NUL, find gives npos and substr keeps the whole string.
  std::string text(stored.substr(0, stored.find('\0')));
  std::erase(text, '\r');
  return text;
}

draw::Size MeasureMessage(const draw::SystemFont& font, std::string_view sjis) {
  const draw::TextExtent e = font.Measure(sjis);
  // For example, an extent of 58 x 16 becomes a size of 59 x 17.
  return {e.width + 1, e.height + 1};
}

void DrawMessage(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont& font,
                 std::string_view sjis, draw::Rect window, draw::Point textOffset) {
  draw::DDDrawWindow(dd, dst, window, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame);
  font.Draw(dst, window.x + textOffset.x, window.y + textOffset.y, sjis);
}

}  // namespace vh::game::view
