// The stage's characters and items, created from its placements: copies of
// a character set to clone, items placed or carried, and the riders that
// start the stage on the platform placed right below them.
#include "game/StagePlacements.h"

#include <algorithm>

#include "objects/BlockMap.h"
#include "objects/Construction.h"
#include "objects/FlightType.h"
#include "objects/PlatformSet.h"

namespace vh::game {

namespace {

// `placed` is sorted by cell index.
template <typename Placed>
objects::Enemy* PlacedAt(const Placed& placed, int index) {
  // Binary search for the first entry whose cell index is not below `index`; only an exact match
  // returns its character. A cell where no copy was created, as with a negative clone count or a
  // full population, has no entry and gives null.
  const auto it = std::lower_bound(placed.begin(), placed.end(), index,
                                   [](const auto& entry, int i) { return entry.first < i; });
  return it != placed.end() && it->first == index ? it->second : nullptr;
}

// A definition whose appear flag gives an empty mask is always present; otherwise any one of its
// bits being active is enough.
bool Present(const stage::CharDef& def, uint32_t activeFlags) {
  const uint32_t mask = objects::BlockMap::MaskOfFlag(def.appearFlag);
  return mask == 0 || (mask & activeFlags) != 0;
}

// Whether the pair of placements may ride: a walking non-platform above a
// platform, both present under the initial switch flags.
bool RidingPair(const stage::CharDef& upper, const stage::CharDef& lower, uint32_t flags) {
  // The upper cell may hold the player or an enemy placement; the lower must be an enemy that
  // becomes a block, while the upper must not become one and must walk.
  const bool upperPlaced = upper.kind == stage::kCharPlayer || upper.kind == stage::kCharEnemy;
  return upperPlaced && upper.graphic != 0 && lower.kind == stage::kCharEnemy &&
         lower.graphic != 0 && lower.becomesBlock == 1 && upper.becomesBlock != 1 &&
         objects::FlightOf(upper) == objects::FlightType::kWalks && Present(upper, flags) && Present(lower, flags);
}

// The rider records the platform's runtime id, then StoreCarry is given both.
void StartRiding(objects::Character& rider, const objects::Enemy& platform) {
  rider.riding = 1;
  rider.ridingId = platform.id;
  objects::StoreCarry(rider, platform);
}

}  // namespace

// Riders are set up only after every placement exists, because a platform sits a row below its
// rider and is created later in the row-by-row pass.
void StagePlacements::Create(const stage::StageMap& map) { SetUpRiders(map, CreatePlacements(map)); }

objects::Enemy* StagePlacements::CreateCharacters(const stage::CharDef& placed, int col, int row,
                                                  const objects::Item* carried) {
  // A negative clone count creates nothing. Otherwise cloneCount + 1 copies are made at the same
  // cell, three for a count of 2, each from a definition moved on by AdvanceClone after the
  // previous copy; the loop stops early once the population is full.
  if (placed.cloneCount < 0) return nullptr;
  stage::CharDef def = placed;
  objects::Enemy* first = nullptr;
  for (int copy = 0; copy <= placed.cloneCount; ++copy) {
    if (population.Full()) break;
    objects::Enemy& e = population.Append();
    // Every copy takes its own id and is given the same carried item.
    objects::InitEnemy(e, world, nextCharacterId++, def, col, row, carried);
    objects::AdvanceClone(def, world.units);
    if (first == nullptr) first = &e;
  }
  return first;
}

StagePlacements::Placed StagePlacements::CreatePlacements(const stage::StageMap& map) {
  Placed placed;
  const stage::GridShape& grid = map.Shape();
  const stage::ItemCells& stageItems = map.Items();
  const auto create = [&](const stage::CharDef& chara, int col, int row, const objects::Item* item) {
    if (objects::Enemy* e = CreateCharacters(chara, col, row, item)) placed.emplace_back(grid.IndexOf(col, row), e);
  };
  for (int row = 0; row < grid.Height(); ++row)
    for (int col = 0; col < grid.Width(); ++col) {
      const int index = grid.IndexOf(col, row);
      const stage::CharDef& chara = map.Characters().At(index);
      const bool hasCharacter = chara.kind == stage::kCharEnemy && chara.graphic != 0;
      // With a character on the cell the item is carried by it instead of placed on the map; the
      // item takes an id either way.
      if (stageItems.Has(index)) {
        objects::Item item;
        objects::InitItem(item, nextItemId++, stageItems.At(index), stageItems.Message(index), 0);
        if (hasCharacter) {
          create(chara, col, row, &item);
        } else {
          objects::PlaceItem(item, world, col, row);
          items.push_back(std::move(item));
        }
      } else if (hasCharacter) {
        create(chara, col, row, nullptr);
      }
    }
  return placed;
}

void StagePlacements::SetUpRiders(const stage::StageMap& map, const Placed& placed) {
  const uint32_t flags = world.activeFlagMask;
  const stage::GridShape& grid = map.Shape();
  const stage::CharacterCells& characters = map.Characters();
  for (int row = 0; row + 1 < grid.Height(); ++row)
    for (int col = 0; col < grid.Width(); ++col) {
      const int upperIndex = grid.IndexOf(col, row), lowerIndex = grid.IndexOf(col, row + 1);
      const stage::CharDef& upper = characters.At(upperIndex);
      if (!RidingPair(upper, characters.At(lowerIndex), flags)) continue;
      const objects::Enemy* platform = PlacedAt(placed, lowerIndex);
      if (platform == nullptr) continue;
      // Only the first copy at each cell can ride, since `placed` keeps only that one.
      if (upper.kind == stage::kCharPlayer) {
        StartRiding(player, *platform);
      } else if (objects::Enemy* rider = PlacedAt(placed, upperIndex)) {
        StartRiding(*rider, *platform);
      }
    }
}

}  // namespace vh::game
