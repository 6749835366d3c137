// What a frame's drawing pass advances in the play state, by the rules of
// DrawPass.h: the popup's time, the hit-point bars of what is shown, the
// animations of what is on screen, and the defeats whose animation ran out.
#pragma once

#include "game/PlayState.h"

namespace vh::game {

inline constexpr int32_t kEnemyDeathFrames = 10;

// After a played frame. The player's own animation is left to the caller,
// which also decides what a finished miss leads to.
void AdvanceDrawnObjects(PlayState& state);

// A drawing of the game view outside the play state: the popup's time and
// the hit-point bars of what is shown move on, while animations and defeat
// animations stand still.
void CountStillFrame(PlayState& state);

}  // namespace vh::game
