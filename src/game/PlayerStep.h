// The player's part of a sub-step: controls and actions, its moves against
// the screen edges, blocks and platforms, and its body against the characters.
#pragma once

#include <cstdint>

#include "game/FrameResult.h"
#include "game/PlayState.h"
#include "input/StepInput.h"
#include "objects/ActionHost.h"

namespace vh::game {

// `input` loses the keys the player's actions switch off, for the rest of
// the frame; `stageNumber` is the stage played, which a defeat's goal item
// may lead on from.
Result UpdatePlayer(PlayState& state, objects::ActionHost& host, int32_t stageNumber, input::StepInput& input);

}  // namespace vh::game
