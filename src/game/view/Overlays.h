// The pictures the game scene's states draw over the game view: the
// stage-start banner, a modal message, the pause menu, the clear show and
// the game-over sign. Each takes plain values from the state that draws it.
#pragma once

#include <string_view>

#include "base/PlayMode.h"
#include "draw/DrawDevice.h"
#include "draw/Geometry.h"
#include "lang/Catalogue.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::game::view {

// "STAGE" and the stage number; in the edit-menu run "STAGE EX".
void DrawStageStartBanner(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, base::PlayMode playMode,
                          int stage);

// The oldest modal message centred on the screen; `size` is its measured
// size (MeasureMessage). Nothing for an empty text or without a font.
void DrawMessageWindow(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font,
                       std::string_view sjis, draw::Size size);

// The four pause menus: to the title or the editor, with or without retry.
enum class PauseMenu { kTitleRetry, kEditorRetry, kTitle, kEditor };
PauseMenu PauseMenuOf(base::PlayMode playMode, bool testPlay);
int PauseMenuRows(PauseMenu menu);
// The menu window and the cursor on `row` (0 = the first item).
void DrawPauseMenu(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const lang::Catalogue& texts, PauseMenu menu,
                   int row);

// The clear show `waitCount` frames in: the turning "CLEAR!" sign for 100
// frames, then standing, and from frame 200 the clear rate under it.
void DrawClearShow(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, int waitCount, int clearRate);

void DrawGameOver(const draw::DrawDevice& dd, draw::SurfaceDesc& dst);

}  // namespace vh::game::view
