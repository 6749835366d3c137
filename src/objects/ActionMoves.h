// What the move, warp and transparency actions do to a character; the same
// for the player and the enemies.
#pragma once

#include "objects/ActionHost.h"
#include "objects/ActionSlot.h"
#include "objects/Character.h"
#include "objects/World.h"

namespace vh::objects {

// One sub-step of a move ("^ﾑｰﾌﾞ@A"/"B"): the slot's speed added to the
// velocity in the slot's direction; a speed of 0 stops the character.
void ApplyMove(Character& c, const ActionSlot& slot);
// One sub-step of an accelerated move: the inertia grows by the slot's speed
// up to its max speed; a speed of 0 drops the inertia.
void ApplyAcceleratedMove(Character& c, const ActionSlot& slot);

// Moves `c` by the slot's warp distance relative to itself (directions 0..5)
// or to `target` (6..11). False, with `c` back where it was, when the new
// place is outside the map or blocked.
bool Warp(Character& c, const ActionSlot& slot, const Character& target, World& world,
          const ActionHost& host);

// The handlers of a use, one sub-step each. A walking character's move up or
// down ends at once.
void RunMoveUse(Character& c, ActionSlot& slot);
void RunAcceleratedMoveUse(Character& c, ActionSlot& slot);
void RunTransparencyUse(Character& c, ActionSlot& slot, World& world);

}  // namespace vh::objects
