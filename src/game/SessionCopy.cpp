// Copying the play state. Most of it is plain values; the per-side lists and
// the platform set point into the object lists, so a copy points its own at
// the matching objects of its own lists. The working lists of a sub-step are
// rebuilt at each use and are not copied.
#include "game/Counterparts.h"
#include "game/PlaySession.h"

namespace vh::game {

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
  items_ = o.items_;
  nextCharacterId_ = o.nextCharacterId_;
  nextItemId_ = o.nextItemId_;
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

  const Counterparts<objects::Enemy> enemies = population_.CopyFrom(o.population_, o.player_, player_);
  platforms_ = o.platforms_;
  platforms_.Repoint([&enemies](const objects::Enemy* p) { return enemies.Of(p); });
  shots_.CopyFrom(o.shots_, o.player_.playerShots, player_.playerShots);
}

}  // namespace vh::game
