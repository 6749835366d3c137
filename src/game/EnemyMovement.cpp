// The twelve movement types of an enemy, run each sub-step its territory
// condition holds. s: the enemy's speed, u: its second speed, both per sub-step.
#include <array>
#include <cmath>

#include "game/PlaySession.h"
#include "objects/Aiming.h"
#include "objects/EnemySteering.h"
#include "objects/Oscillators.h"
#include "objects/Trunc.h"

namespace vh::game {

namespace {

using objects::Enemy;
using objects::World;

// A `moveRange` of -1 selects bouncing between walls instead of legs of counted length.
constexpr int kToWall = -1;   // moveRange: back and forth between walls

void Flip(Enemy& e) { e.facing = e.facing == 1 ? 0 : 1; }

// Counts the sub-steps of one leg; true when the leg ended (and restarted).
bool LegEnded(Enemy& e) {
  // A zero `motionLength` never ends a leg, so the enemy keeps its direction. With length 3,
  // `motionState` goes 1, 2, 3 returning false, then resets on the 4th call and returns true, so
  // each leg lasts 4 sub-steps.
  if (e.motionLength == 0) return false;
  e.motionState += 1;
  if (e.motionState <= e.motionLength) return false;
  e.motionState = 0;
  return true;
}

// `phase` is taken by reference so that each caller chooses which of the enemy's counters drives
// the oscillator.
double Wave(const World& w, Enemy& e, int32_t& phase, int32_t step, double offset, int k) {
  return objects::WaveVelocity(w.units, w.cosines, e.motionLength, k, phase, step, offset);
}

}  // namespace

void PlaySession::MoveByType(Enemy& e) {
  using Handler = void (PlaySession::*)(Enemy&);
  static constexpr std::array<Handler, 12> kHandlers = {
      &PlaySession::StandStill,    &PlaySession::WalkTurningAtLedges,
      &PlaySession::GoStraightX,   &PlaySession::BackAndForthX,
      &PlaySession::WaveX,         &PlaySession::GoStraightY,
      &PlaySession::BackAndForthY, &PlaySession::WaveY,
      &PlaySession::Circle,        &PlaySession::Charge,
      &PlaySession::Home,          &PlaySession::Boss};
  // The types index the table in order 0 to 11. A type outside that range does nothing, leaving
  // the velocities as they were.
  const int type = e.def.moveType;
  if (type < 0 || type >= static_cast<int>(kHandlers.size())) return;
  (this->*kHandlers[static_cast<std::size_t>(type)])(e);
}

void PlaySession::StandStill(Enemy&) {}

void PlaySession::WalkTurningAtLedges(Enemy& e) {
  // A knocked enemy just keeps going in its facing direction, with none of `WalkAndTurn`'s
  // turning.
  if (e.knocked == 0) objects::WalkAndTurn(e, world_, platforms_, e.enemySpeed, true);
  else e.vx = e.FacingSign() * e.enemySpeed;
}

void PlaySession::GoStraightX(Enemy& e) {
  e.vx = e.FacingSign() * e.enemySpeed;
  if (e.flying) e.vy = e.enemySubSpeed;
}

void PlaySession::BackAndForthX(Enemy& e) {
  if (e.def.moveRange == kToWall) {
    objects::WalkAndTurn(e, world_, platforms_, e.enemySpeed, false);
  } else {
    if (LegEnded(e)) Flip(e);
    e.vx = e.FacingSign() * e.enemySpeed;
  }
  if (e.flying) e.vy = e.enemySubSpeed;
}

void PlaySession::WaveX(Enemy& e) {
  e.vx = e.FacingSign() * Wave(world_, e, e.phase, e.def.speed, 0, 2) * e.enemySpeed;
  if (e.flying) e.vy = e.enemySubSpeed;
}

// The vertical types swap the speeds' roles: the second speed goes across, and the main speed goes
// up or down only while flying.
void PlaySession::GoStraightY(Enemy& e) {
  e.vx = e.enemySubSpeed;
  if (e.flying) e.vy = e.FacingSign() * e.enemySpeed;
}

void PlaySession::BackAndForthY(Enemy& e) {
  e.vx = e.enemySubSpeed;
  if (!e.flying) return;
  if (e.def.moveRange == kToWall) {
    e.vy = e.FacingSign() * e.enemySpeed;
    // `vy` is set before the check, so this sub-step still heads at the solid, and the turn
    // applies from the next one.
    if (objects::SolidAheadVertically(e, world_, e.vy)) Flip(e);
    return;
  }
  if (LegEnded(e)) Flip(e);
  e.vy = e.FacingSign() * e.enemySpeed;
}

void PlaySession::WaveY(Enemy& e) {
  e.vx = e.enemySubSpeed;
  if (e.flying) e.vy = e.FacingSign() * Wave(world_, e, e.phase, e.def.speed, 0, 2) * e.enemySpeed;
}

void PlaySession::Circle(Enemy& e) {
  // The direction comes from `motionDirX` and `motionDirY`, so the speed's sign is dropped. For
  // example, with `units.n` 2 and speed 1.5, k = Trunc(4.0) = 4. The vertical wave uses
  // `motionState` as its counter, with an offset of 90.
  const double s = std::fabs(e.enemySpeed);
  if (e.motionLength != 0) {
    const int32_t k = objects::Trunc(world_.units.n * s + 1.0);
    e.vx = Wave(world_, e, e.phase, k, 0, 1) * s * e.motionDirX;
    if (e.flying) e.vy = Wave(world_, e, e.motionState, k, 90, 1) * e.motionDirY * s;
  }
  if (e.enemySubSpeed != 0) e.vx += e.enemySubSpeed;
}

void PlaySession::Charge(Enemy& e) {
  // The aim is taken once, on the first sub-step. Later sub-steps replay the stored velocity, so
  // the charge does not follow the player.
  if (e.charge[0] == 0) {
    if (e.flying) objects::AimAt(e, player_, e.enemySpeed, world_, {});
    else objects::AimHorizontally(e, player_, e.enemySpeed);
    e.chargeVx = e.vx;
    e.chargeVy = e.vy;
    e.charge[0] = 1;
    return;
  }
  e.vx = e.chargeVx;
  if (e.flying) e.vy = e.chargeVy;
}

void PlaySession::Home(Enemy& e) {
  const double s = e.enemySpeed;
  if (player_.dead) {
    e.vx = e.vy = 0;
    return;
  }
  if (s == 0) return;
  if (!e.flying) {
    objects::AimHorizontally(e, player_, s);
    return;
  }
  // Screen centres are used only for an enemy that deals no damage and has a positive speed.
  const bool screenCentres = e.def.damage == 0 && s > 0;
  objects::AimAt(e, player_, s, world_, {.withScroll = true, .screenCentres = screenCentres});
}

void PlaySession::Boss(Enemy& e) {
  if (e.flying && e.motionLength != 0) {
    // Each ended leg toggles `motionDirY`: 0 moves by minus the speed, 1 by plus the speed.
    // `BossPace` then runs whether or not the boss flies.
    if (LegEnded(e)) e.motionDirY = e.motionDirY == 0 ? 1 : 0;
    e.vy = e.motionDirY == 0 ? -e.enemySpeed : e.enemySpeed;
  }
  BossPace(e, e.enemySubSpeed);
}

}  // namespace vh::game
