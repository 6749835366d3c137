/*
 * Computes the start points and velocities of spawned objects in six formations and passes each
 * one to a sink; when the sink returns false, the formation stops at once. RunFormation picks the
 * formation by index and rejects unknown formations and counts below one. FrontPointOf gives the
 * coordinate just outside the owner's sprite on the spawn side. Straight and Along turn a speed
 * into vx and vy, with angles counter-clockwise from the right and y flipped for the screen.
 */
#include "objects/Formations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "objects/Trunc.h"

namespace vh::objects {

namespace {

// π/180.
constexpr double kRadiansPerDegree = 0.017453292519943295;
// Lanes are 128 pixels apart, centre to centre, and there are at most seven of them.
constexpr int kLaneSpacing = 128;
constexpr int kMaxLanes = 7;

bool Horizontal(const SpawnShape& shape) {
  return shape.direction == kSpawnLeft || shape.direction == kSpawnRight;
}

// Velocity of speed s straight along the direction.
Placement Straight(const SpawnShape& shape, int sign, int s) {
  // A negative sign (left or up) reverses the single non-zero component.
  if (Horizontal(shape)) return {.vx = double(sign * s)};
  return {.vy = double(sign * s)};
}

// Velocity of speed s along an angle (0 right, 90 up; screen y grows down).
Placement Along(double degrees, double s) {
  return {.vx = s * CosDegrees(degrees), .vy = -s * SinDegrees(degrees)};
}

// The point at the front of the owner: the front coordinate along the
// direction, centred on the owner across it.
Placement AtFront(const SpawnOrigin& o, const SpawnShape& shape, const FrontPoint& front) {
  if (Horizontal(shape)) return {.x = double(front.at), .y = double(o.centreY - shape.height / 2)};
  return {.x = double(o.centreX - shape.width / 2), .y = double(front.at)};
}

bool Emit(const PlacementSink& sink, double x, double y, const Placement& v) {
  return sink({.x = x, .y = y, .vx = v.vx, .vy = v.vy});
}

void LineAcross(const SpawnRule& r, const SpawnOrigin& o, const SpawnShape& shape, const PlacementSink& sink) {
  const FrontPoint front = FrontPointOf(o, shape);
  const Placement v = Straight(shape, front.sign, r.speed);
  // g is the gap between objects, 16 pixels per unit of value.
  const int k = r.count, g = r.value * 16;
  if (Horizontal(shape)) {
    // Centres the row on the owner. Example: k=3, g=32, height 20, centreY 100 give top =
    // 100-32-30 = 38; the objects are at 38, 90 and 142, so the middle one is centred on 100.
    const int top = o.centreY - (k - 1) * (g / 2) - k * (shape.height / 2);
    for (int i = 0; i < k; ++i)
      if (!Emit(sink, front.at, top + i * (shape.height + g), v)) return;
  } else {
    const int left = o.centreX - (k - 1) * (g / 2) - k * (shape.width / 2);
    for (int i = 0; i < k; ++i)
      if (!Emit(sink, left + i * (shape.width + g), front.at, v)) return;
  }
}

void ColumnFromFeet(const SpawnRule& r, const SpawnOrigin& o, const SpawnShape& shape, const PlacementSink& sink) {
  // The first object's bottom sits on the owner's feet line, and each further one is stacked above
  // the last.
  const int base = Trunc(o.feet + 1 - shape.height), g = r.value * 16;
  double x = 0;
  Placement v;
  if (Horizontal(shape)) {
    const FrontPoint front = FrontPointOf(o, shape);
    x = front.at;
    v = Straight(shape, front.sign, r.speed);
  } else {
    // For a vertical direction, the column stands beside the owner on its facing side and moves up
    // or down.
    x = o.facing == 1 ? o.right + 1 : o.left - 1 - shape.width;
    v = Straight(shape, shape.direction == kSpawnUp ? -1 : 1, r.speed);
  }
  for (int i = 0; i < r.count; ++i)
    if (!Emit(sink, x, base - i * (shape.height + g), v)) return;
}

// A fan of shots spreads its speed over angles one step apart around the
// centre angle; its size is the speed, so a negative speed turns the fan's
// centre (aimed or straight) around as it turns a straight shot.
void Fan(const SpawnRule& r, const SpawnOrigin& o, const SpawnShape& shape, const PlacementSink& sink) {
  const FrontPoint front = FrontPointOf(o, shape);
  const Placement at = AtFront(o, shape, front);
  // Without a fan, count objects start at the same point with the same velocity.
  if (!r.fanOfShots) {
    const Placement v = Straight(shape, front.sign, r.speed);
    for (int i = 0; i < r.count; ++i)
      if (!Emit(sink, at.x, at.y, v)) return;
    return;
  }
  // Example: count 3, value 15, centre 0 give the angles -15, 0 and 15.
  const double spread = (r.count - 1) / 2.0;
  for (int i = 0; i < r.count; ++i) {
    const double angle = r.fanCentre + (i - spread) * r.value;
    // Along gets only the speed's size, so here each shot's angle alone sets its direction.
    if (!Emit(sink, at.x, at.y, Along(angle, std::abs(r.speed)))) return;
  }
}

void Lanes(const SpawnRule& r, const SpawnOrigin& o, const SpawnShape& shape, const PlacementSink& sink) {
  const FrontPoint front = FrontPointOf(o, shape);
  const Placement v = Straight(shape, front.sign, r.speed);
  const Placement at = AtFront(o, shape, front);
  // The row count is clamped to 1..7.
  const int rows = std::clamp(r.value, 1, kMaxLanes);
  const bool across = Horizontal(shape);
  const int size = across ? shape.width : shape.height;
  for (int j = 0; j < rows; ++j) {
    // Example: 3 rows give offsets -128, 0 and 128; 2 rows give -64 and 64.
    const int offset = (2 * j - (rows - 1)) * (kLaneSpacing / 2);
    for (int i = 0; i < r.count; ++i) {
      // Objects in a lane are one object size apart and run outward from the front point.
      const int along = front.at + i * size * front.sign;
      const bool more = across ? Emit(sink, along, at.y + offset, v) : Emit(sink, at.x + offset, along, v);
      if (!more) return;
    }
  }
}

void Burst(const SpawnRule& r, const SpawnOrigin& o, const SpawnShape& shape, const PlacementSink& sink) {
  if (r.count < 1) return;
  // Example: count 4 starting at 0 gives 0, 90, 180 and 270.
  const double first = StraightAngle(shape.direction), step = 360.0 / r.count;
  const double x = o.centreX - shape.width / 2, y = o.centreY - shape.height / 2;
  for (int i = 0; i < r.count; ++i)
    if (!Emit(sink, x, y, Along(first + i * step, r.speed))) return;
}

// The objects stand on a circle around the centre (each centred on its
// point) and fly towards it for a positive speed, away for a negative one.
void Ring(const SpawnRule& r, const SpawnOrigin& o, const SpawnShape& shape, const PlacementSink& sink) {
  if (r.count < 1) return;
  // When a second character is given, the ring closes around it instead of the owner.
  const double cx = o.hasOther ? o.otherCentreX : o.centreX;
  const double cy = o.hasOther ? o.otherCentreY : o.centreY;
  const double radius = r.value * 16.0;
  const double first = StraightAngle(shape.direction), step = 360.0 / r.count;
  for (int i = 0; i < r.count; ++i) {
    const double a = first + i * step;
    const double x = Trunc(cx + radius * CosDegrees(a)) - shape.width / 2;
    const double y = Trunc(cy - radius * SinDegrees(a)) - shape.height / 2;
    // Along(a) points outward from the centre, so the negated speed sends a positive speed inward.
    if (!Emit(sink, x, y, Along(a, -r.speed))) return;
  }
}

}  // namespace

FrontPoint FrontPointOf(const SpawnOrigin& o, const SpawnShape& shape) {
  switch (shape.direction) {
    // Each case puts the object just outside the owner on that side; the sign is negative for left
    // and up.
    case kSpawnLeft: return {o.left - 1 - shape.width, -1};
    case kSpawnUp: return {o.top - shape.height - 1, -1};
    case kSpawnDown: return {o.bottom + 1, 1};
    default: return {o.right + 1, 1};
  }
}

int SpawnDirectionOf(int direction, int facing) {
  // Direction 0, and any value outside 1..5, gives the front; 1 gives the back.
  const int front = facing == 1 ? kSpawnRight : kSpawnLeft;
  const int back = facing == 1 ? kSpawnLeft : kSpawnRight;
  if (direction == 1) return back;
  if (direction >= kSpawnLeft && direction <= kSpawnDown) return direction;
  return front;
}

double StraightAngle(int direction) {
  switch (direction) {
    case kSpawnLeft: return 180;
    case kSpawnUp: return 90;
    case kSpawnDown: return 270;
    default: return 0;
  }
}

double CosDegrees(double degrees) {
  // fmod keeps the sign, so negative angles are shifted by 360. The exact values at quarter turns
  // give straight shots exactly zero cross velocity.
  const double turn = std::fmod(degrees, 360.0);
  const double a = turn < 0 ? turn + 360 : turn;
  if (a == 0) return 1;
  if (a == 90 || a == 270) return 0;
  if (a == 180) return -1;
  return std::cos(a * kRadiansPerDegree);
}

// Shares CosDegrees's exact values at multiples of 90.
double SinDegrees(double degrees) { return CosDegrees(degrees - 90); }

void RunFormation(const SpawnRule& rule, const SpawnOrigin& origin, const SpawnShape& shape,
                  const PlacementSink& sink) {
  using Handler = void (*)(const SpawnRule&, const SpawnOrigin&, const SpawnShape&, const PlacementSink&);
  static constexpr Handler kTable[kFormationCount] = {LineAcross, ColumnFromFeet, Fan, Lanes, Burst, Ring};
  // A count below one places nothing before any handler runs.
  if (rule.formation < 0 || rule.formation >= kFormationCount || rule.count < 1) return;
  kTable[rule.formation](rule, origin, shape, sink);
}

}  // namespace vh::objects
