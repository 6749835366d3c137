// Copying the play state. Most of it is plain values; the per-side lists and
// the platform set point into the object lists, so a copy points its own at
// the matching objects of its own lists. The working lists of a sub-step are
// rebuilt at each use and are not copied.
#include "game/Counterparts.h"
#include "game/PlaySession.h"

namespace vh::game {

PlaySession::PlaySession(const PlaySession& other, PlayProgress& progress)
    : progress_(&progress), mode_(other.mode_), stage_(other.stage_), palette_(other.palette_) {
  state_ = other.state_;
}

void PlaySession::Restore(const PlaySession& other) {
  *progress_ = *other.progress_;
  mode_ = other.mode_;
  stage_ = other.stage_;
  palette_ = other.palette_;
  state_ = other.state_;
}

PlayState& PlayState::operator=(const PlayState& o) {
  if (this == &o) return *this;
  world = o.world;
  player = o.player;
  items = o.items;
  nextCharacterId = o.nextCharacterId;
  nextItemId = o.nextItemId;
  timeLeft = o.timeLeft;
  secondCounter = o.secondCounter;
  clearItemsTaken = o.clearItemsTaken;
  clearItemsTotal = o.clearItemsTotal;
  clearNextStage = o.clearNextStage;
  frameCount = o.frameCount;
  groupsInView = o.groupsInView;
  suppressButtons = o.suppressButtons;
  messages = o.messages;
  popup = o.popup;
  finishedDefeats = o.finishedDefeats;
  newModalTexts = o.newModalTexts;
  newPopupText = o.newPopupText;

  const Counterparts<objects::Enemy> enemies = population.CopyFrom(o.population, o.player, player);
  platforms = o.platforms;
  platforms.Repoint([&enemies](const objects::Enemy* p) { return enemies.Of(p); });
  shots.CopyFrom(o.shots, o.player.playerShots, player.playerShots);
  return *this;
}

}  // namespace vh::game
