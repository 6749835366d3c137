// The player's action lists: building slots from definitions, the per-sub-step
// scan with its timers and triggers, and the handler table by action type.
// The jump is handled here; the other action types (shots, summons, moves,
// warps, ...) have their table entries but do nothing yet.
#pragma once

#include "input/InputState.h"
#include "objects/Player.h"
#include "objects/World.h"
#include "stage/Definitions.h"

namespace vh::objects {

// Puts a slot for `def` into the list its key chooses (or nowhere for key 0).
void AddAction(Player& player, const stage::ActionDef& def, const input::InputState& input,
               const Units& units);
// Once per sub-step after the controls. Handlers may clear input bits.
void RunPlayerActions(Player& player, World& world, input::InputState& input);

}  // namespace vh::objects
