// The two shot lists and the per-side index over them: each shot's update of
// a sub-step and its removal. An ended shot is marked and stays in place
// until the sweep, which unlinks every marked shot in one pass over the lists.
#include "game/PlaySession.h"
#include "objects/ShotMotion.h"

namespace vh::game {

void PlaySession::LinkShot(objects::Shot& s) {
  base::ElementOrFirst(shotsByFaction_, s.faction, world_.fallbacks, "shotsByFaction").push_back(&s);
}

void PlaySession::EndShot(objects::Shot& s) {
  if (s.ended) return;
  s.ended = 1;
  endedShots_ += 1;
}

void PlaySession::SweepShots() {
  if (endedShots_ == 0) return;
  const auto ended = [](const objects::Shot* s) { return s->ended != 0; };
  for (auto& list : shotsByFaction_) std::erase_if(list, ended);
  player_.playerShots.remove_if([](const objects::Shot& s) { return s.ended != 0; });
  characterShots_.remove_if([](const objects::Shot& s) { return s.ended != 0; });
  endedShots_ = 0;
}

// Behaviour, gravity, the vertical and the horizontal move, then the tests
// that end a shot: out of reach, a finished swing, a block in the way. The
// animation moves on once per frame with the drawing, as every object's
// does: a swing then lasts its 21 frames at every hit-test level, in step
// with the owner's sword pose and the swing's own lowering at 7 and 14
// frames.
void PlaySession::UpdateShots(std::list<objects::Shot>& shots) {
  const objects::World& w = world_;
  for (objects::Shot& s : shots) {
    if (s.ended) continue;
    if (!objects::ShotThink(s, player_, w)) {
      EndShot(s);
      continue;
    }
    if (!s.flying) s.vy += w.units.stepGravity;
    objects::ShotMoveY(s, w);
    objects::ShotMoveX(s, w);
    const bool gone = objects::ShotOutOfReach(s, w) ||
                      (s.isProjectile ? objects::ShotHitsBlock(s, w) : s.anim.Cell() == objects::kFinished);
    if (gone) EndShot(s);
  }
  SweepShots();
}

}  // namespace vh::game
