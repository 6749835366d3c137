// The twelve movement types of an enemy, run each sub-step its territory
// condition holds. s: the enemy's speed, u: its second speed, both per sub-step.
#include "objects/EnemyMovement.h"

#include <array>
#include <cmath>

#include "objects/Aiming.h"
#include "objects/BossPace.h"
#include "objects/EnemySteering.h"
#include "objects/Oscillators.h"
#include "objects/Trunc.h"

namespace vh::objects {

namespace {

// Any moveRange other than this value uses the leg counter that SetUpMotion sets.
constexpr int kToWall = -1;   // moveRange: back and forth between walls

void Flip(Enemy& e) { e.facing = e.facing == 1 ? 0 : 1; }

// Counts the sub-steps of one leg; true when the leg ended (and restarted).
bool LegEnded(Enemy& e) {
  // A motionLength of 0 means no leg was set up, so counting never turns the enemy. With
  // motionLength 3, the calls return false at states 1, 2 and 3; the fourth call resets to 0 and
  // returns true, so a leg lasts motionLength+1 sub-steps.
  if (e.motionLength == 0) return false;
  e.motionState += 1;
  if (e.motionState <= e.motionLength) return false;
  e.motionState = 0;
  return true;
}

// The enemy's motionLength is the length passed on to WaveVelocity, together with the world's unit
// and cosine tables; phase is passed by reference.
double Wave(const World& w, Enemy& e, int32_t& phase, int32_t step, double offset, int k) {
  return WaveVelocity(w.units, w.cosines, e.motionLength, k, phase, step, offset);
}

void StandStill(Enemy&, const MovementContext&) {}

void WalkTurningAtLedges(Enemy& e, const MovementContext& c) {
  // A knocked enemy skips wall and ledge turns and just keeps moving along its facing.
  if (e.knocked == 0) WalkAndTurn(e, c.world, c.platforms, e.enemySpeed, true);
  else e.vx = e.FacingSign() * e.enemySpeed;
}

void GoStraightX(Enemy& e, const MovementContext&) {
  e.vx = e.FacingSign() * e.enemySpeed;
  if (e.flying) e.vy = e.enemySubSpeed;
}

void BackAndForthX(Enemy& e, const MovementContext& c) {
  if (e.def.moveRange == kToWall) {
    WalkAndTurn(e, c.world, c.platforms, e.enemySpeed, false);
  } else {
    // The flip and the new vx happen in the same sub-step, so the reversal takes effect at once.
    if (LegEnded(e)) Flip(e);
    e.vx = e.FacingSign() * e.enemySpeed;
  }
  // A flier drifts vertically at the second speed; vy of a walker is left alone.
  if (e.flying) e.vy = e.enemySubSpeed;
}

void WaveX(Enemy& e, const MovementContext& c) {
  e.vx = e.FacingSign() * Wave(c.world, e, e.phase, e.def.speed, 0, 2) * e.enemySpeed;
  if (e.flying) e.vy = e.enemySubSpeed;
}

// The roles are swapped: the second speed is horizontal and the main speed is vertical, for fliers
// only.
void GoStraightY(Enemy& e, const MovementContext&) {
  e.vx = e.enemySubSpeed;
  if (e.flying) e.vy = e.FacingSign() * e.enemySpeed;
}

void BackAndForthY(Enemy& e, const MovementContext& c) {
  e.vx = e.enemySubSpeed;
  // A walker gets only the horizontal second speed; its vy is not touched.
  if (!e.flying) return;
  if (e.def.moveRange == kToWall) {
    e.vy = e.FacingSign() * e.enemySpeed;
    // The flip comes after vy is set, so this sub-step's vy still points at the block; the
    // reversed velocity starts next sub-step.
    if (SolidAheadVertically(e, c.world, e.vy)) Flip(e);
    return;
  }
  if (LegEnded(e)) Flip(e);
  e.vy = e.FacingSign() * e.enemySpeed;
}

void WaveY(Enemy& e, const MovementContext& c) {
  e.vx = e.enemySubSpeed;
  if (e.flying) e.vy = e.FacingSign() * Wave(c.world, e, e.phase, e.def.speed, 0, 2) * e.enemySpeed;
}

void Circle(Enemy& e, const MovementContext& c) {
  // Direction comes from motionDirX, which SetUpMotion set from the speed's sign, so the size here
  // is taken without sign.
  const double s = std::fabs(e.enemySpeed);
  if (e.motionLength != 0) {
    // Example: n=4 and s=1.5 give k=Trunc(7.0)=7.
    const int32_t k = Trunc(c.world.units.n * s + 1.0);
    e.vx = Wave(c.world, e, e.phase, k, 0, 1) * s * e.motionDirX;
    // motionState serves as the second phase, and the y wave is offset by 90 from the x wave.
    if (e.flying) e.vy = Wave(c.world, e, e.motionState, k, 90, 1) * e.motionDirY * s;
  }
  // The second speed adds horizontal drift even when no circle was set up.
  if (e.enemySubSpeed != 0) e.vx += e.enemySubSpeed;
}

void Charge(Enemy& e, const MovementContext& c) {
  // charge[0] marks that the aim was taken. The first sub-step aims at the player and stores the
  // velocity; later sub-steps replay it, so the charge keeps the direction of that moment.
  if (e.charge[0] == 0) {
    if (e.flying) AimAt(e, c.player, e.enemySpeed, c.world, {});
    else AimHorizontally(e, c.player, e.enemySpeed);
    e.chargeVx = e.vx;
    e.chargeVy = e.vy;
    e.charge[0] = 1;
    return;
  }
  e.vx = e.chargeVx;
  if (e.flying) e.vy = e.chargeVy;
}

void Home(Enemy& e, const MovementContext& c) {
  const double s = e.enemySpeed;
  // A dead player stops a homing enemy completely.
  if (c.player.dead) {
    e.vx = e.vy = 0;
    return;
  }
  // At zero speed the velocity stays as it was.
  if (s == 0) return;
  if (!e.flying) {
    AimHorizontally(e, c.player, s);
    return;
  }
  const bool screenCentres = e.def.damage == 0 && s > 0;
  AimAt(e, c.player, s, c.world, {.withScroll = true, .screenCentres = screenCentres});
}

void Boss(Enemy& e, const MovementContext& c) {
  if (e.flying && e.motionLength != 0) {
    // motionDirY toggles between 0 and 1 each leg: 0 gives -enemySpeed and 1 gives +enemySpeed.
    if (LegEnded(e)) e.motionDirY = e.motionDirY == 0 ? 1 : 0;
    e.vy = e.motionDirY == 0 ? -e.enemySpeed : e.enemySpeed;
  }
  // BossPace runs every sub-step, for walking bosses too.
  BossPace(e, e.enemySubSpeed, c.player, c.world);
}

}  // namespace

void MoveByType(Enemy& e, const MovementContext& context) {
  using Handler = void (*)(Enemy&, const MovementContext&);
  // The index is the moveType. Entries 3, 4, 6, 7, 8 and 11 are the types that SetUpMotion gives
  // leg lengths.
  static constexpr std::array<Handler, 12> kHandlers = {
      &StandStill,    &WalkTurningAtLedges, &GoStraightX, &BackAndForthX, &WaveX, &GoStraightY,
      &BackAndForthY, &WaveY,               &Circle,      &Charge,        &Home,  &Boss};
  const int type = e.def.moveType;
  // A type outside 0..11 leaves the velocity as it was.
  if (type < 0 || type >= static_cast<int>(kHandlers.size())) return;
  kHandlers[static_cast<std::size_t>(type)](e, context);
}

}  // namespace vh::objects
