// The action lists of the characters: building slots from definitions, the
// per-sub-step scan with its timers and triggers, and the handler tables by
// action type. What a shot, summon or sword use creates goes through the host.
#pragma once

#include "input/StepInput.h"
#include "objects/ActionHost.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/World.h"
#include "stage/Definitions.h"

namespace vh::objects {

// Puts a slot for `def` into the list its key chooses (or nowhere for key 0).
void AddAction(Player& player, const stage::ActionDef& def, input::StepInput input,
               const Units& units);
// Once per sub-step after the controls. Handlers may clear input bits.
void RunPlayerActions(Player& player, World& world, ActionHost& host, input::StepInput& input);

// The enemy's slots, one per present definition in definition order, with
// the start adjustment that world.objectCompat chooses. Replaces any slots
// the enemy had; InitEnemy calls it, so every created enemy has its slots.
void BuildEnemyActions(Enemy& enemy, const World& world);
// Once per sub-step the enemy acts, after its movement. 1 when the enemy paid
// its hit points down to 0 and is finished.
int RunEnemyActions(Enemy& enemy, Player& player, World& world, ActionHost& host);

}  // namespace vh::objects
