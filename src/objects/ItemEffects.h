// What taking an item does to the player: size, hit points, attack values,
// flight, speed, inertia, maximum speed, a warp and new actions.
#pragma once

#include "input/StepInput.h"
#include "objects/FlightType.h"
#include "objects/Player.h"
#include "objects/World.h"
#include "stage/Definitions.h"

namespace vh::objects {

// What an item's changes to the player leave for the play frame to follow up.
struct PlayerChange {
  bool killed = false;      // the hit-point change left none; the rest was not applied
  bool walksAgain = false;  // a flying player walks again in a taller body
};

PlayerChange ApplyPlayerChanges(Player& p, World& w, const stage::ItemDef& item);
// True when a flying player walks again: its body grew upwards, so the
// caller meets the characters it now touches.
bool SetFlight(Player& p, World& w, FlightType flight);
void ItemWarp(Player& p, World& w, const stage::ItemDef& item);
void AddItemActions(Player& p, const stage::ItemDef& item, input::StepInput input,
                    const Units& units);

}  // namespace vh::objects
