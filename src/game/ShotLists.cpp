/*
 * Keeps the characters' shots in an owning list, with per-side pointer lists over it and over the
 * player's list. End only marks a shot and counts it; Sweep removes the marked shots from the side
 * lists and from both owning lists in one pass, and does nothing while the count is zero.
 */
#include "game/ShotLists.h"

#include "game/Counterparts.h"
#include "game/TakeId.h"

namespace vh::game {

int32_t ShotLists::TakeId() { return game::TakeId(nextId_); }

void ShotLists::Link(objects::Shot& s, base::RangeFallbacks& fallbacks) {
  base::ElementOrFirst(bySide_, s.faction, fallbacks, "shotsByFaction").push_back(&s);
}

void ShotLists::End(objects::Shot& s) {
  // A second End on the same shot is ignored, so ended_ counts each shot once.
  if (s.ended) return;
  s.ended = 1;
  ended_ += 1;
}

void ShotLists::Sweep(std::list<objects::Shot>& playerShots) {
  if (ended_ == 0) return;
  const auto ended = [](const objects::Shot* s) { return s->ended != 0; };
  // The side lists hold pointers into the owning lists, so they are pruned before those lists
  // delete the shots.
  for (auto& list : bySide_) std::erase_if(list, ended);
  playerShots.remove_if([](const objects::Shot& s) { return s.ended != 0; });
  characterShots_.remove_if([](const objects::Shot& s) { return s.ended != 0; });
  ended_ = 0;
}

void ShotLists::Trim(std::list<objects::Shot>& playerShots) {
  for (auto* shots : {&characterShots_, &playerShots}) {
    std::size_t kept = 0;
    for (objects::Shot& s : *shots)
      if (++kept > kListCap) End(s);
  }
  Sweep(playerShots);
}

void ShotLists::Clear() {
  characterShots_.clear();
  for (auto& list : bySide_) list.clear();
  ended_ = 0;
  nextId_ = 0;
}

void ShotLists::CopyFrom(const ShotLists& o, const std::list<objects::Shot>& otherPlayerShots,
                         std::list<objects::Shot>& playerShots) {
  characterShots_ = o.characterShots_;
  ended_ = o.ended_;
  nextId_ = o.nextId_;
  Counterparts<objects::Shot> shots;
  const auto add = [&](const objects::Shot& from, objects::Shot& to) { shots.Add(from, to); };
  // Both lists are paired into one table because each side's list can hold shots of either list.
  Pair(otherPlayerShots, playerShots, add);
  Pair(o.characterShots_, characterShots_, add);
  shots.Seal();
  bySide_ = o.bySide_;
  for (auto& list : bySide_) shots.Translate(list);
}

}  // namespace vh::game
