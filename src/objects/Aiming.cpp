#include "objects/Aiming.h"
#include "stage/StageSettings.h"

#include <cmath>

namespace vh::objects {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

struct Point {
  double x = 0, y = 0;
};

Point BodyCentre(const GameObject& o) { return {o.x + o.width / 2.0, o.y + o.height / 2.0}; }

// The sprite centre in map pixels: screen x plus the camera, screen y plus
// the upper margin.
Point SpriteCentre(const GameObject& o, const World& w) {
  return {(o.screenLeft + o.screenRight) / 2.0 + w.cameraX.pos,
          (o.screenTop + o.screenBottom) / 2.0 + kMarginPixels};
}

void FaceByVx(GameObject& self) {
  if (self.vx > 0) self.facing = 1;
  else if (self.vx < 0) self.facing = 0;
}

// The auto-scroll of the axes that are not fixed; toward the target it is
// scaled by the ratio of the differences so the aim keeps its direction.
void AddScroll(GameObject& self, const World& w, double dx, double dy, double speed) {
  double sx = w.cameraX.fixed ? 0.0 : w.cameraX.speed;
  double sy = w.cameraY.fixed ? 0.0 : w.cameraY.speed;
  if (speed >= 0) {
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    if (ax >= 1 && ay < ax) sy *= ay / ax;
    else if (ay >= 1 && ax < ay) sx *= ax / ay;
  }
  self.vx += sx;
  self.vy += sy;
}

}  // namespace

void AimHorizontally(GameObject& self, const GameObject& target, double speed) {
  const bool targetRight = BodyCentre(self).x < BodyCentre(target).x;
  self.vx = targetRight ? speed : -speed;
  self.facing = targetRight ? 1 : 0;
}

void AimAt(GameObject& self, const GameObject& target, double speed, const World& world,
           AimOptions options) {
  const Point a = options.screenCentres ? SpriteCentre(self, world) : BodyCentre(self);
  const Point b = options.screenCentres ? SpriteCentre(target, world) : BodyCentre(target);
  const double dx = a.x - b.x, dy = a.y - b.y;
  if (speed >= 0) {
    double len = std::hypot(dx, dy);
    if (len == 0) len = 1;
    self.vx = -dx / len * speed;
    self.vy = -dy / len * speed;
  } else {
    const double d = -speed / kSqrt2;
    self.vx = dx >= 0 ? d : -d;
    self.vy = dy >= 0 ? d : -d;
  }
  FaceByVx(self);
  if (options.withScroll) AddScroll(self, world, dx, dy, speed);
  if (options.screenCentres && std::fabs(dx) < 3 && std::fabs(dy) < 3) self.facing = target.facing;
}

}  // namespace vh::objects
