// An item lying in the stage or carried by an enemy.
#pragma once

#include <cstdint>
#include <string>

#include "objects/GameObject.h"
#include "stage/Definitions.h"

namespace vh::objects {

// Touch types of ItemDef::pickup.
enum Pickup : int { kPickupOnce = 0, kPickupRepeat = 1, kPickupNever = 2 };
// An item setting that leaves the player's value as it is.
inline constexpr int kUnchanged = -127;

class Item : public GameObject {
 public:
  Item() = default;
  uint32_t itemAppearMask = 0;
  int32_t itemTag = 0;
  stage::ItemDef itemDef{};
  std::string message;          // bytes including the NUL; empty for none

  bool Empty() const { return itemDef.graphic == 0; }
  bool Appears(uint32_t activeFlags) const {
    return itemAppearMask == 0 || (itemAppearMask & activeFlags) != 0;
  }
};

}  // namespace vh::objects
