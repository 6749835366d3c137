// The characters' shot list and each side's index over it and the player's
// own list (which its Player holds). An ended shot is marked and stays in
// place until the sweep, which unlinks every marked shot in one pass.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "base/RangeFallbacks.h"
#include "game/Population.h"
#include "objects/Shot.h"

namespace vh::game {

class ShotLists {
 public:
  using Sides = std::array<std::vector<objects::Shot*>, kFactionCount>;

  ShotLists() = default;
  ShotLists(const ShotLists&) = delete;
  ShotLists& operator=(const ShotLists&) = delete;

  std::list<objects::Shot>& CharacterShots() { return characterShots_; }
  const std::list<objects::Shot>& CharacterShots() const { return characterShots_; }
  const Sides& BySide() const { return bySide_; }

  // The next shot id; ids wrap around rather than overflow.
  int32_t TakeId();
  // Puts a new shot on its side's list.
  void Link(objects::Shot& s, base::RangeFallbacks& fallbacks);
  void End(objects::Shot& s);
  // Unlinks and deletes every ended shot of both lists.
  void Sweep(std::list<objects::Shot>& playerShots);
  // Ends the shots past the list cap in either list, then sweeps.
  void Trim(std::list<objects::Shot>& playerShots);
  // A new stage: no shots, ids from 0.
  void Clear();
  // Takes `other`'s shots; the side lists point into this copy's lists,
  // `playerShots` being the copy of `otherPlayerShots`.
  void CopyFrom(const ShotLists& other, const std::list<objects::Shot>& otherPlayerShots,
                std::list<objects::Shot>& playerShots);

 private:
  std::list<objects::Shot> characterShots_;
  Sides bySide_;
  int32_t ended_ = 0;
  int32_t nextId_ = 0;
};

}  // namespace vh::game
