// The shot tests of one sub-step: every live on-screen shot of one side
// against the live on-screen objects of every other side, the near ones found
// through a grid per side. Shots that vanish on shots meet the shots of the
// other sides first. What a hit does is the caller's rule; the working lists
// are kept only to reuse their memory.
#pragma once

#include <array>
#include <vector>

#include "game/FrameResult.h"
#include "game/HitGrid.h"
#include "game/Population.h"
#include "game/ShotLists.h"
#include "objects/Character.h"
#include "objects/Shot.h"
#include "objects/World.h"

namespace vh::game {

class ShotHits {
 public:
  // One shot on an object it overlaps and has not hit yet.
  class Rule {
   public:
    virtual Result Hit(objects::Shot& s, objects::Character& c) = 0;

   protected:
    ~Rule() = default;
  };

  ShotHits() = default;
  ShotHits(const ShotHits&) = delete;
  ShotHits& operator=(const ShotHits&) = delete;

  // Runs the tests; a clear or a miss from the rule stops them at once, a
  // message is reported once all ran. Ended shots are swept either way.
  Result Run(ShotLists& shots, std::list<objects::Shot>& playerShots, const Population::Sides& targets,
             const objects::World& world, const objects::Character& player, Rule& rule);

 private:
  bool CollectLiveShots(const ShotLists& shots);
  void CollectTargets(const Population::Sides& targets, const objects::World& world);
  void ShotsAgainstShots(ShotLists& shots);
  Result ShotAgainstSide(objects::Shot& s, int side, const objects::Character& player, Rule& rule);

  std::array<std::vector<objects::Character*>, kFactionCount> targets_;
  std::array<std::vector<objects::Shot*>, kFactionCount> liveShots_;
  std::array<HitGrid, kFactionCount> grids_;
  std::vector<int> near_;
};

// An invincible block character: shots that pierce blocks pass it, and it
// takes no knock-back.
bool Indestructible(const objects::Character& c, const objects::Character& player);

}  // namespace vh::game
