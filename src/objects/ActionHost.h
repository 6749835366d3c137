// What the actions need from the play they run in: creating shots, summoned
// characters and items and sword swings, and the test whether a body may
// stand where a warp would put it. The play session's Spawner implements it
// over the session's lists and id counters; the actions only say what to
// create.
#pragma once

#include "objects/ActionSlot.h"
#include "objects/Character.h"
#include "objects/Player.h"

namespace vh::objects {

class ActionHost {
 public:
  // The shots of a shot action (type 1): into the player's shot list for the
  // player, into the character shot list for any other owner.
  virtual void SpawnShots(Character& owner, const ActionSlot& slot) = 0;
  // The characters of a character summon (type 3).
  virtual void SummonCharacters(Character& owner, const ActionSlot& slot) = 0;
  // The items of an item summon (type 4).
  virtual void SummonItems(Character& owner, const ActionSlot& slot) = 0;
  // The one swing of a sword use (type 11).
  virtual void SwingSword(Player& owner, const ActionSlot& slot) = 0;
  // True when the body touches a solid or deadly block or a platform
  // character (never for a body that passes through blocks).
  virtual bool SpawnBlocked(const Character& body) const = 0;

 protected:
  ActionHost() = default;
  ActionHost(const ActionHost&) = default;
  ActionHost& operator=(const ActionHost&) = default;
  ~ActionHost() = default;
};

}  // namespace vh::objects
