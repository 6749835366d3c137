// The game view in its drawing order: background, blocks of the lower layer,
// the player below the characters, items, characters, carried-item marks,
// shots, blocks of the upper layer, the player above the characters, the
// darkness, the HUD, and the play view's "GO!" and help line.
#pragma once

#include "draw/DrawDevice.h"
#include "game/PlaySession.h"
#include "game/view/ViewContext.h"

namespace vh::game::view {

// Draws the whole view into the device's BackBuffer from the session's state.
// The session is only read; the view's own counters move on by one pass.
void DrawGameView(draw::DrawDevice& dd, const PlaySession& session, const ViewContext& ctx,
                  ViewCounters& counters, ViewPass pass);

}  // namespace vh::game::view
