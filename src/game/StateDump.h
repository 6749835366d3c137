// A one-line JSON picture of the play state after a frame: the player, the
// camera, the counters, the frame's sounds and, optionally, every character.
// Doubles are written in their shortest form that reads back exactly.
#pragma once

#include <cstdint>
#include <string>

#include "game/FrameResult.h"
#include "game/GameFlow.h"
#include "game/PlaySession.h"

namespace vh::game {

std::string DumpState(const PlaySession& session, const FrameResult& frame, bool withCharacters);

// The same after a frame of the game scene, led by the frame's number and
// the state whose handler ran in it.
std::string DumpFlowState(int64_t frameNumber, const GameFlow& flow, const FlowFrame& frame,
                          bool withCharacters);

}  // namespace vh::game
