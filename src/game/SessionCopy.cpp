// Copying the play state. Most of it is plain values; the per-side lists and
// the platform set point into the object lists, so a copy points its own at
// the matching objects of its own lists. The working lists of a sub-step are
// rebuilt at each use and are not copied.
#include <algorithm>
#include <utility>

#include "game/PlaySession.h"

namespace vh::game {

namespace {

// Pairs of (object of the original, the same object in the copy), sorted by
// the original's address to look them up.
template <typename T>
class Counterparts {
 public:
  void Add(const T& original, T& copy) { pairs_.emplace_back(&original, &copy); }
  void Seal() { std::sort(pairs_.begin(), pairs_.end()); }
  T* Of(const T* original) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair<const T*, T*>{original, nullptr});
    return it != pairs_.end() && it->first == original ? it->second : nullptr;
  }
  template <typename List>
  void Translate(std::vector<List*>& pointers) const {
    for (List*& p : pointers) p = Of(p);
  }

 private:
  std::vector<std::pair<const T*, T*>> pairs_;
};

// Walks two lists of the same length side by side.
template <typename List, typename Visit>
void Pair(const List& original, List& copy, Visit visit) {
  auto c = copy.begin();
  for (const auto& o : original) visit(o, *c++);
}

}  // namespace

PlaySession::PlaySession(const PlaySession& other, PlayProgress& progress)
    : progress_(&progress), mode_(other.mode_) {
  CopyState(other);
}

void PlaySession::Restore(const PlaySession& other) {
  *progress_ = *other.progress_;
  mode_ = other.mode_;
  CopyState(other);
}

void PlaySession::CopyState(const PlaySession& o) {
  stage_ = o.stage_;
  palette_ = o.palette_;
  world_ = o.world_;
  player_ = o.player_;
  characters_ = o.characters_;
  items_ = o.items_;
  characterShots_ = o.characterShots_;
  endedShots_ = o.endedShots_;
  nextCharacterId_ = o.nextCharacterId_;
  nextItemId_ = o.nextItemId_;
  nextShotId_ = o.nextShotId_;
  timeLeft_ = o.timeLeft_;
  secondCounter_ = o.secondCounter_;
  clearItemsTaken_ = o.clearItemsTaken_;
  clearItemsTotal_ = o.clearItemsTotal_;
  clearNextStage_ = o.clearNextStage_;
  frameCount_ = o.frameCount_;
  groupsInView_ = o.groupsInView_;
  suppressButtons_ = o.suppressButtons_;
  messages_ = o.messages_;
  popup_ = o.popup_;
  finishedDefeats_ = o.finishedDefeats_;
  newModalTexts_ = o.newModalTexts_;
  newPopupText_ = o.newPopupText_;

  Counterparts<objects::Character> characters;
  Counterparts<objects::Enemy> enemies;
  characters.Add(o.player_, player_);
  order_.clear();
  for (auto it = characters_.begin(); it != characters_.end(); ++it) order_.push_back(it);
  Pair(o.characters_, characters_, [&](const objects::Enemy& from, objects::Enemy& to) {
    characters.Add(from, to);
    enemies.Add(from, to);
  });
  characters.Seal();
  enemies.Seal();
  objectsByFaction_ = o.objectsByFaction_;
  for (auto& list : objectsByFaction_) characters.Translate(list);
  platforms_ = o.platforms_;
  platforms_.Repoint([&enemies](const objects::Enemy* p) { return enemies.Of(p); });

  Counterparts<objects::Shot> shots;
  Pair(o.player_.playerShots, player_.playerShots, [&](const objects::Shot& from, objects::Shot& to) { shots.Add(from, to); });
  Pair(o.characterShots_, characterShots_, [&](const objects::Shot& from, objects::Shot& to) { shots.Add(from, to); });
  shots.Seal();
  shotsByFaction_ = o.shotsByFaction_;
  for (auto& list : shotsByFaction_) shots.Translate(list);
}

}  // namespace vh::game
