// Drawing shared by the dialogs in the picture: the window panel, buttons,
// and text in the system font when there is a usable one, else in the
// bitmap font with what it cannot show as '?'.
#pragma once

#include <string>
#include <string_view>

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::scene {

inline constexpr int kBitmapCell = 16;

class DialogText {
 public:
  DialogText(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font);

  bool Japanese() const { return font_ != nullptr; }

  // Draw at most `maxWidth` pixels of the text; return the width drawn.
  int Utf8(draw::Point at, std::string_view utf8, int maxWidth);
  int Sjis(draw::Point at, std::string_view sjis, int maxWidth);
  // The width a Shift-JIS text takes as Sjis draws it.
  int Width(std::string_view sjis) const;
  // Bitmap-font text with its markers.
  void Bitmap(draw::Point at, std::string_view sjis);

 private:
  draw::DrawDevice& dd_;
  draw::SurfaceDesc& dst_;
  draw::SystemFont* font_;
};

// The text with every character outside printable ASCII and half-width kana,
// and the bitmap font's markers ^ @ $ :, shown as one '?'.
std::string SjisBitmapFallback(std::string_view sjis);

// The game's window panel, or a plain framed box while its picture is not loaded.
void Panel(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Rect r);
// A panel with a bitmap-font label in its middle; a white frame when chosen.
void Button(draw::DrawDevice& dd, draw::SurfaceDesc& dst, DialogText& text, draw::Rect r, std::string_view sjis,
            bool chosen);
// A black box with a frame, where text is typed or listed.
void Well(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Rect r);

}  // namespace vh::scene
