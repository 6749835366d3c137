// Riders placed on platforms: a walking character or the player start placed
// right above a platform character starts the stage riding it.
#include <algorithm>

#include "game/PlaySession.h"
#include "objects/BlockMap.h"
#include "objects/FlightType.h"
#include "objects/PlatformSet.h"

namespace vh::game {

namespace {

// `placed` is sorted by cell index.
template <typename Placed>
objects::Enemy* PlacedAt(const Placed& placed, int index) {
  const auto it = std::lower_bound(placed.begin(), placed.end(), index,
                                   [](const auto& entry, int i) { return entry.first < i; });
  return it != placed.end() && it->first == index ? it->second : nullptr;
}

bool Present(const stage::CharDef& def, uint32_t activeFlags) {
  const uint32_t mask = objects::BlockMap::MaskOfFlag(def.appearFlag);
  return mask == 0 || (mask & activeFlags) != 0;
}

// Whether the pair of placements may ride: a walking non-platform above a
// platform, both present under the initial switch flags.
bool RidingPair(const stage::CharDef& upper, const stage::CharDef& lower, uint32_t flags) {
  const bool upperPlaced = upper.kind == stage::kCharPlayer || upper.kind == stage::kCharEnemy;
  return upperPlaced && upper.graphic != 0 && lower.kind == stage::kCharEnemy &&
         lower.graphic != 0 && lower.becomesBlock == 1 && upper.becomesBlock != 1 &&
         objects::FlightOf(upper) == objects::FlightType::kWalks && Present(upper, flags) && Present(lower, flags);
}

void StartRiding(objects::Character& rider, const objects::Enemy& platform) {
  rider.riding = 1;
  rider.ridingId = platform.id;
  objects::StoreCarry(rider, platform);
}

}  // namespace

void PlaySession::SetUpRiders(const stage::StageMap& map, const PlacedCharacters& placed) {
  const uint32_t flags = world_.activeFlagMask;
  for (int row = 0; row + 1 < map.Height(); ++row)
    for (int col = 0; col < map.Width(); ++col) {
      const int upperIndex = map.IndexOf(col, row), lowerIndex = map.IndexOf(col, row + 1);
      const stage::CharDef& upper = map.Char(upperIndex);
      if (!RidingPair(upper, map.Char(lowerIndex), flags)) continue;
      const objects::Enemy* platform = PlacedAt(placed, lowerIndex);
      if (platform == nullptr) continue;
      if (upper.kind == stage::kCharPlayer) {
        StartRiding(player_, *platform);
      } else if (objects::Enemy* rider = PlacedAt(placed, upperIndex)) {
        StartRiding(*rider, *platform);
      }
    }
}

}  // namespace vh::game
