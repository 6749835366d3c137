// What taking an item does to the player: size, hit points, attack values,
// flight, speed, inertia, maximum speed, a warp and new actions.
#pragma once

#include "input/InputState.h"
#include "objects/Player.h"
#include "objects/World.h"
#include "stage/Definitions.h"

namespace vh::objects {

// 2 when the hit-point change leaves the player with none (the rest is then
// not applied), else 0.
int ApplyPlayerChanges(Player& p, World& w, const stage::ItemDef& item);
void SetFlight(Player& p, World& w, int flight);
void ItemWarp(Player& p, World& w, const stage::ItemDef& item);
void AddItemActions(Player& p, const stage::ItemDef& item, const input::InputState& input,
                    const Units& units);

}  // namespace vh::objects
