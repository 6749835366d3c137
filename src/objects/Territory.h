// The territory ("ﾅﾜﾊﾞﾘ") condition of an enemy against the player: shared by
// the enemy's movement and by each of its action slots, which carry their own
// range and kind.
#pragma once

#include <cstdint>

#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/TerritoryKind.h"

namespace vh::objects {

// Always; while the player rides the enemy; once ridden; or when the enemy's
// screen span widened by `range` (on both sides for the "around" kinds, in
// front only for the "in front" ones) meets the player's. `remembered` holds a
// success that lasts (always, the "once" kinds) and makes the test true from
// then on. Reads the screen rectangles, which must be current.
bool TerritoryMet(const Enemy& enemy, const Player& player, int32_t range, TerritoryKind kind,
                  int32_t& remembered);

}  // namespace vh::objects
