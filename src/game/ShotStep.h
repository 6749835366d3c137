// The shots' part of a sub-step: each shot's move, then the hits of all
// shots and what a hit does.
#pragma once

#include <cstdint>
#include <list>

#include "game/FrameResult.h"
#include "game/PlayState.h"
#include "game/ShotHits.h"
#include "input/StepInput.h"
#include "objects/Shot.h"
#include "stage/Palette.h"

namespace vh::game {

// Moves the shots of `shots`, one of the state's two shot lists, and sweeps
// out those that ended.
void UpdateShots(PlayState& state, std::list<objects::Shot>& shots);

// What the shots hit in this sub-step, through `hits`' grids: damage, defeats,
// knock-back and dropped items, built from `palette` (none without one). A
// clear or a miss ends the step at once.
Result ShotsAgainstObjects(ShotHits& hits, PlayState& state, const stage::Palette* palette, int32_t stageNumber,
                           input::StepInput input);

}  // namespace vh::game
