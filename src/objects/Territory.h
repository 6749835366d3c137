// The territory ("ﾅﾜﾊﾞﾘ") condition of an enemy against the player: shared by
// the enemy's movement and by each of its action slots, which carry their own
// range and kind.
#pragma once

#include <cstdint>

#include "objects/Enemy.h"
#include "objects/Player.h"

namespace vh::objects {

// Kind 0 always; 1 while the player rides the enemy; 2 once ridden; 3..6 when
// the enemy's screen span widened by `range` (both sides for 3 and 4, in front
// only for 5 and 6) meets the player's. `remembered` holds a success that
// lasts (kinds 0, 2, 4 and 6) and makes the test true from then on. Reads the
// screen rectangles, which must be current.
bool TerritoryMet(const Enemy& enemy, const Player& player, int32_t range, int32_t kind,
                  int32_t& remembered);

}  // namespace vh::objects
