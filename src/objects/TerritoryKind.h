// The territory ("ﾅﾜﾊﾞﾘ") conditions an enemy or one of its action slots waits
// for. The player's territory setting decodes to the same kinds and gives the
// shape of its light in a dark stage.
#pragma once

#include <cstdint>

namespace vh::objects {

enum class TerritoryKind : int32_t {
  kAlways = 0,        // for the player: no darkness
  kWhileRidden = 1,
  kOnceRidden = 2,
  kAround = 3,
  kAroundOnce = 4,
  kInFront = 5,
  kInFrontOnce = 6,
};

}  // namespace vh::objects
