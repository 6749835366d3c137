// The heads-up display over the play view: the status bar along the top,
// the big timer under it, and the popup text or picture above the player.
#pragma once

#include <string_view>

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"
#include "game/PlaySession.h"
#include "game/view/ViewContext.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::game::view {

// Stage (and world), score (and the stage file's best score), clear items,
// hit points, equipment and lives.
void DrawHud(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const PlaySession& session,
             const ViewContext& ctx);

// The seconds left, centred in three 32 x 32 digits; nothing without a time limit.
void DrawTimer(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, int32_t timeLeft);

// The popup while its timer runs: the text in a window whose bottom is 3
// pixels above the player's sprite, or else the item picture 19 pixels above
// it. `at` is the player's screen position. Text needs the message font.
void DrawPopup(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const Popup& popup,
               const objects::Player& player, objects::ScreenPos at, draw::SystemFont* font);

// A bitmap-font text with the font's own cell size (Font10, Font16, Font32).
void DrawFontText(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Point at, int fontId,
                  std::string_view sjis);

}  // namespace vh::game::view
