// Texts of items drawn with the message font: measured as the game measures
// them (the extent plus one pixel each way) and drawn in a framed window.
#pragma once

#include <string>
#include <string_view>

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::game::view {

// The text up to its terminating NUL, without carriage returns.
std::string MessageBytes(std::string_view stored);

// The text's extent in the message font, plus 1 in each direction.
draw::Size MeasureMessage(const draw::SystemFont& font, std::string_view sjis);

// The window from the Window picture with a 1-pixel frame, and the text at
// `textOffset` from its top-left corner.
void DrawMessage(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont& font,
                 std::string_view sjis, draw::Rect window, draw::Point textOffset);

}  // namespace vh::game::view
