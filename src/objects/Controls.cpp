/*
 * Turns the sub-step's input into the player's velocity, walking or flying by its flight setting,
 * and runs the action of the block under its feet, which can bounce the player, bar jumps or start
 * a timed effect on its horizontal speed.
 */
#include "objects/Controls.h"

#include "objects/Physics.h"

namespace vh::objects {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

void StopWalkPose(Player& p) {
  if (p.walkPoseFlag) {
    p.anim.SetPose(0);
    p.walkPoseFlag = 0;
  }
}

void StartWalkPose(Player& p) {
  if (!p.walkPoseFlag && (p.anim.pose == 0 || p.anim.pose == 1)) {
    p.anim.SetPose(1);
    p.walkPoseFlag = 1;
  }
}

void WalkControls(Player& p, const Units& u, input::StepInput in) {
  const bool left = (in.directions & input::kLeft) != 0;
  const bool right = (in.directions & input::kRight) != 0;
  const int type = p.def.inertiaType;
  // Types 1 and 2 clear vx first, so its speed comes only from this sub-step's acceleration; type
  // 0 stops at once when no key is held; other types only switch the walk pose here.
  if (type == 0 || type == 1 || type == 2) {
    if (type != 0) p.vx = 0;
    if (left) {
      Accelerate(p, u, kDirLeft, p.walkSpeed);
      p.facing = 0;
    } else if (right) {
      Accelerate(p, u, kDirRight, p.walkSpeed);
      p.facing = 1;
    } else {
      if (type == 0) p.vx = 0;
      StopWalkPose(p);
    }
  }
  if (left || right) StartWalkPose(p);
}

void FlyControls(Player& p, const World& w, input::StepInput in) {
  const Units& u = w.units;
  const int code = input::DirectionCodeOf(in);
  p.vx = p.vy = 0;
  if (p.def.inertiaType != 0 || code == input::kNeutralCode) StopWalkPose(p);
  // d is s divided by the square root of 2: with s 2 it is about 1.414, given to each axis of a
  // diagonal.
  const double s = p.walkSpeed, d = s / kSqrt2;
  struct Step { int dir; bool diagonal; };
  const auto apply = [&](Step a) { Accelerate(p, u, a.dir, a.diagonal ? d : s); };
  switch (code) {
    case 1: apply({kDirLeft, true}); apply({kDirUp, true}); break;
    case 2: apply({kDirUp, false}); break;
    case 3: apply({kDirRight, true}); apply({kDirUp, true}); break;
    case 4: apply({kDirLeft, false}); break;
    case 6: apply({kDirRight, false}); break;
    case 7: apply({kDirLeft, true}); apply({kDirDown, true}); break;
    case 8: apply({kDirDown, false}); break;
    case 9: apply({kDirRight, true}); apply({kDirDown, true}); break;
    default: break;
  }
  if (code != input::kNeutralCode) StartWalkPose(p);
  // The auto-scroll speed is added only while the axis scrolls, is not fixed and was not clamped
  // at a limit.
  const auto carried = [](const CameraAxis& a) { return a.speed != 0 && !a.fixed && !a.clamped; };
  if (carried(w.cameraX)) p.vx += w.cameraX.speed;
  if (carried(w.cameraY)) p.vy += w.cameraY.speed;
}

}  // namespace

void RunPlayerControls(Player& player, const World& world, input::StepInput input) {
  if (player.flying) FlyControls(player, world, input);
  else WalkControls(player, world.units, input);
}

void RunBlockEffect(Player& p, World& w) {
  // A block acts only while no effect is running and the player stands on a cell that its faction
  // does not pass.
  if (p.standingOn != kNoCell && p.blockEffect.left == 0 &&
      w.BlockClassAt(p.standingOn, p.faction) != kPassable) {
    const stage::BlockDef& block = w.blocks.At(p.standingOn, w.fallbacks);
    const int action = block.blockAction, v = block.blockActionValue;
    if (action == 1) {
      w.PlaySound(base::SoundId::kJump);
      p.vy = JumpVelocity(w.units, v, true);
      p.jumping = p.jumpLocked = 1;
      p.jumpRearmed = 0;
      p.holdCount = HoldLimit(w.units, p.vy);
    } else if (action == 2) {
      p.jumpBlocked = 1;
    } else if (action >= 3 && action <= 6) {
      p.blockEffect = {action, static_cast<double>(v), w.units.n};
    }
    // Any block action but 2, including none, clears jumpBlocked.
    if (action != 2) p.jumpBlocked = 0;
  }
  // A started effect goes on each sub-step until it runs out, also after the player leaves the
  // block.
  BlockEffect& e = p.blockEffect;
  if (e.left <= 0) return;
  if (e.kind == 3) p.vx *= e.value;
  else if (e.kind == 4 && e.value != 0) p.vx /= e.value;  // a value of 0 would make the speed NaN
  else if (e.kind == 5) {
    p.vx -= e.value / w.units.nd;
    if (p.inertiaVx > 0) p.inertiaVx = 0;
  } else if (e.kind == 6) {
    p.vx += e.value / w.units.nd;
    if (p.inertiaVx < 0) p.inertiaVx = 0;
  }
  e.left -= 1;
  // On the last sub-step a body that is not rising gets 1 added to vy.
  if (e.left == 0 && p.vy >= 0) p.vy += 1;
}

}  // namespace vh::objects
