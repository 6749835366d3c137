/*
 * Character motion rules in sub-step units. Accelerate sets a velocity directly for inertia type 0
 * and adds to the inertia velocity for types 1 and 2; type 1 doubles the steps that work against
 * the current motion. ImpactStart splits a knock strength over the two axes. ApplyVerticalCarry
 * folds the vertical knock into vy on each sub-step, and DecayImpact wears the knock down by 1/n
 * per call.
 */
#include "objects/Physics.h"

#include <cmath>

#include "objects/Trunc.h"

namespace vh::objects {

namespace {

void AccelerateInertia(double& v, double maxSpeed, double step, int sign, bool reverseDoubles) {
  if (sign < 0) {
    // A speed already beyond the limit in the pressed direction is neither raised further nor
    // clamped back.
    if (v > -maxSpeed) {
      if (reverseDoubles && v > 0) step *= 2;
      v -= step;
      if (v < -maxSpeed) v = -maxSpeed;
    }
  } else if (v < maxSpeed) {
    if (reverseDoubles && v < 0) step *= 2;
    v += step;
    if (v > maxSpeed) v = maxSpeed;
  }
}

double KnockSpeed(const Units& u, double d) {
  if (d == 0) return 0;
  const double k = (std::sqrt(1 + 128 * u.nd * std::fabs(d)) - 1) / (2 * u.nd);
  return d < 0 ? -k : k;
}

bool Opposite(double a, double b) {
  // Both values must exceed 1e-08 in size, so a tiny leftover does not count as a direction.
  return std::fabs(a) > 1e-08 && std::fabs(b) > 1e-08 && (a < 0) != (b < 0);
}

void DecayToward0(double& v, double step) {
  if (v > 0) v = v - step < 0 ? 0 : v - step;
  else if (v < 0) v = v + step > 0 ? 0 : v + step;
}

}  // namespace

void Accelerate(Character& c, const Units& units, int direction, double amount) {
  const int type = c.def.inertiaType;
  if (type == 0) {
    if (direction == kDirLeft) c.vx = -amount;
    else if (direction == kDirRight) c.vx = amount;
    else if (direction == kDirUp) c.vy = -amount;
    else c.vy = amount;
    return;
  }
  if (type != 1 && type != 2) return;
  // With amount 6 and n 2 the step is 0.05.
  const double step = amount / units.nd / 60;
  const int sign = direction == kDirLeft || direction == kDirUp ? -1 : 1;
  // kDirLeft and kDirRight are 0 and 1, so they pick the x inertia; up and down pick y.
  double& v = direction <= kDirRight ? c.inertiaVx : c.inertiaVy;
  AccelerateInertia(v, c.maxSpeed, step, sign, type == 1);
}

void ApplyFriction(double& v, double friction) {
  if (v > 0) {
    v -= friction;
    if (v < 0) v = 0;
  } else if (v < 0) {
    v += friction;
    if (v > 0) v = 0;
  }
}

void ApplyGravity(Character& c, const Units& units) {
  // No gravity while knock-back still lifts the body (knockVy < 0).
  if (!c.flying && !c.riding && c.knockVy >= 0) c.vy += units.stepGravity;
}

double JumpVelocity(const Units& units, int power, bool player) {
  const double g = units.stepGravity;
  // A negative power or gravity (damaged data) would take the root of a
  // negative number; such a jump gets no lift rather than a NaN speed.
  const double lift = g * (g + 128 * power);
  // Negative is upward: with g 1 and power 2, lift is 257 and v is about (-1 - 16.03) / 2 = -8.52.
  double v = (-g - (lift > 0 ? std::sqrt(lift) : 0.0)) * 0.5;
  if (player) v = v * (0.99 - units.gravity * 0.025);
  return v;
}

int HoldLimit(const Units& units, double velocity) {
  // With n 4, v -8 and g 1 the limit is 4 + 8 = 12 sub-steps.
  return Trunc(units.n - velocity / units.stepGravity);
}

void ImpactStart(Character& c, const Units& units, int strength, double dx, double dy) {
  if (strength == 0) return;
  // The strength is split in proportion to the direction: strength 8 toward (3, -1) gives 6 and -2
  // before KnockSpeed.
  const double t = std::fabs(dx) + std::fabs(dy);
  if (t == 0) {
    c.knockVx = c.knockVy = 0;
  } else {
    c.knockVx = KnockSpeed(units, dx * strength / t);
    c.knockVy = KnockSpeed(units, dy * strength / t);
  }
  // Motion against the knock is dropped, so it cannot cancel the knock-back.
  if (Opposite(c.inertiaVx, c.knockVx)) c.inertiaVx = 0;
  if (Opposite(c.inertiaVy, c.knockVy)) c.inertiaVy = 0;
  if ((c.vy < 0 && c.knockVy > 0) || (c.vy > 0 && c.knockVy < 0)) c.vy = 0;
  c.knocked = 1;
}

void ApplyVerticalCarry(Character& c, bool stands) {
  if (c.knockVy != 0) {
    if (c.flying) c.vy += c.knockVy;
    else if (c.knockVy > 0 && stands) c.knockVy = 0;
    else c.vy = c.knockVy + (c.vy - c.prevKnockVy);
  }
  c.prevKnockVy = c.knockVy;
  if (c.knockVy == 0 && c.flying && c.inertiaVy != 0) {
    ApplyFriction(c.inertiaVy, c.friction);
    c.vy += c.inertiaVy;
  }
}

void DecayImpact(Character& c, const Units& units) {
  // Each call moves both knock speeds 1/n closer to 0 and stops at 0.
  DecayToward0(c.knockVx, 1.0 / units.nd);
  DecayToward0(c.knockVy, 1.0 / units.nd);
}

}  // namespace vh::objects
