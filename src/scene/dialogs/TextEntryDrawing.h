// Draws the name or message dialog over what the back buffer holds: a window
// panel with the title, the text box with its caret, a message's pause check
// box, the keys' hint and the buttons. The view follows the caret.
#pragma once

#include "draw/DrawDevice.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::scene {

class TextEntryDialog;
struct TextScroll;

void DrawTextEntryDialog(draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font,
                         const TextEntryDialog& dialog, TextScroll& scroll);

}  // namespace vh::scene
