/*
 * Advances the player through one sub-step in a fixed order: controls and actions, the block
 * effect, the carry of a ridden platform, the horizontal move held to the screen and pushed out of
 * blocks, gravity and the vertical move, platform collision, body contact with the characters, and
 * last the crush test. Any step that reports death returns a miss at once, and the steps after it
 * do not run.
 */
#include "game/PlayerStep.h"

#include <string>

#include "game/Interactions.h"
#include "objects/Actions.h"
#include "objects/BlockCollision.h"
#include "objects/Controls.h"
#include "objects/Physics.h"
#include "objects/Platforms.h"
#include "objects/ScreenWalls.h"

namespace vh::game {

namespace {

// A body pushed from both sides in one sub-step is crushed: it goes back to
// where the sub-step began and the player misses.
Result Squash(objects::Player& p, objects::World& w) {
  // Only an axis with a blocked flag set is pushed again; if that push says the body dies, the
  // player misses before the opposite-sides test is made.
  if ((p.blockedLeft || p.blockedRight) && objects::RepushX(p, w) == objects::PushResult::kDies)
    return Result::kMiss;
  if ((p.blockedUp || p.blockedDown) && objects::RepushY(p, w) == objects::PushResult::kDies)
    return Result::kMiss;
  // Being blocked on two opposite sides of one axis, for example left and right at once, counts as
  // crushed even when the pushes above did not kill.
  if ((p.blockedLeft && p.blockedRight) || (p.blockedUp && p.blockedDown)) {
    w.debugLog.push_back("Yasiyu.LRUD = " + std::to_string(p.blockedLeft) + "," + std::to_string(p.blockedRight) +
                         "," + std::to_string(p.blockedUp) + "," + std::to_string(p.blockedDown));
    p.RestorePosition();
    w.debugLog.emplace_back("Dead4");
    return Result::kMiss;
  }
  return Result::kNone;
}

}  // namespace

Result UpdatePlayer(PlayState& state, objects::ActionHost& host, int32_t stageNumber, input::StepInput& input) {
  objects::Player& p = state.player;
  objects::World& w = state.world;
  objects::RunPlayerControls(p, w, input);
  objects::RunPlayerActions(p, w, host, input);
  objects::RunBlockEffect(p, w);
  if (p.riding) objects::FollowRidden(p, state.platforms);
  // The horizontal move is settled before gravity and the vertical move; ScreenWallX runs both
  // before and after the block push, so a position the push produces is still held to the screen
  // edges.
  p.MoveX(w);
  objects::ScreenWallX(p, w);
  if (objects::BlockPassX(p, w) == objects::PushResult::kDies) return Result::kMiss;
  objects::ScreenWallX(p, w);
  objects::ApplyGravity(p, w.units);
  if (p.MoveY(w) == objects::MoveResult::kFellOut) return Result::kMiss;
  if (objects::ScreenWallY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::BlockPassY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::ScreenWallY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  // A crush between platforms counts only while the player is not already dead; the log entry
  // records which test caused the miss.
  if (objects::PlatformCollision(p, w, state.platforms) == objects::PlatformResult::kCrushed && !p.dead) {
    w.debugLog.emplace_back("Dead1");
    return Result::kMiss;
  }
  // A contact result other than a miss is held and returned only after the crush test and the
  // impact decay, so a clear or a message still has the player's position settled first.
  const Result contact = Interactions(state, stageNumber, input).BodyContact();
  if (contact == Result::kMiss) return Result::kMiss;
  if (Squash(p, w) != Result::kNone) return Result::kMiss;
  objects::DecayImpact(p, w.units);
  // The characters that act after the player test their territories against
  // where it is drawn now.
  p.ComputePlayerScreenRect(w);
  return contact;
}

}  // namespace vh::game
