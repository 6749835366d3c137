// The flight setting of a character (and of an item that changes the
// player's): whether it flies, and what blocks do to it then.
#pragma once

#include <cstdint>

#include "stage/Definitions.h"

namespace vh::objects {

enum class FlightType : int8_t {
  kWalks = 0,
  kPassesBlocks = 1,
  kStoppedByBlocks = 2,
  kDestroyedByBlocks = 3,
  kByTerritory = 4,  // flies until its territory condition holds, then walks
};

// The stored setting as it is: a value outside the list stays itself and
// matches none of the named types.
constexpr FlightType FlightOf(const stage::CharDef& def) { return static_cast<FlightType>(def.flight); }

}  // namespace vh::objects
