// What actions create: shots and sword swings, summoned characters and
// items, and the test whether a body may stand where a summon or a warp
// would put it. It adds to the play state's lists through the references it
// is made with; the palette and stage pointers are read at each use.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "game/Population.h"
#include "game/ShotLists.h"
#include "objects/ActionHost.h"
#include "objects/Formations.h"
#include "objects/Item.h"
#include "objects/PlatformSet.h"
#include "objects/World.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::game {

struct SpawnTargets {
  objects::World& world;
  objects::Player& player;
  Population& population;
  std::vector<objects::Item>& items;
  ShotLists& shots;
  objects::PlatformSet& platforms;
  int32_t& nextCharacterId;
  int32_t& nextItemId;
  const stage::Palette* const& palette;  // null: nothing is summoned
  const stage::Stage* const& stage;      // null: the default frame rate
};

class Spawner final : public objects::ActionHost {
 public:
  explicit Spawner(const SpawnTargets& targets) : t_(targets) {}
  Spawner(const Spawner&) = delete;
  Spawner& operator=(const Spawner&) = delete;

  void SpawnShots(objects::Character& owner, const objects::ActionSlot& slot) override;
  void SummonCharacters(objects::Character& owner, const objects::ActionSlot& slot) override;
  void SummonItems(objects::Character& owner, const objects::ActionSlot& slot) override;
  void SwingSword(objects::Player& owner, const objects::ActionSlot& slot) override;
  bool SpawnBlocked(const objects::Character& body) const override;

 private:
  // The owner's geometry, one object of each kind, the fan's aim.
  objects::SpawnOrigin OriginOf(objects::Character& owner);
  bool SpawnShot(std::list<objects::Shot>& list, const objects::Placement& at, const objects::Character& owner,
                 const stage::ActionDef& def);
  double FanCentre(const objects::Character& owner, const stage::ActionDef& def,
                   const objects::SpawnOrigin& origin, const objects::SpawnShape& shape);
  bool SummonCharacter(const objects::Placement& at, const stage::CharDef& def);
  bool SummonItem(const objects::Placement& at, int entry);
  void FinishSummoned(objects::Enemy& e);
  int FrameRate() const;

  SpawnTargets t_;
};

}  // namespace vh::game
