// The player's controls and the block under its feet, once per sub-step.
#pragma once

#include "input/StepInput.h"
#include "objects/Player.h"
#include "objects/World.h"

namespace vh::objects {

void RunPlayerControls(Player& player, const World& world, input::StepInput input);
void RunBlockEffect(Player& player, World& world);

}  // namespace vh::objects
