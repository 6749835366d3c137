// A one-line JSON picture of the play state after a frame: the player, the
// camera, the counters, the frame's sounds and, optionally, every character.
// Doubles are written in their shortest form that reads back exactly.
#pragma once

#include <string>

#include "game/FrameResult.h"
#include "game/PlaySession.h"

namespace vh::game {

std::string DumpState(const PlaySession& session, const FrameResult& frame, bool withCharacters);

}  // namespace vh::game
