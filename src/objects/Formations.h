// Where the objects of one creation action start and how fast they leave:
// the six formations around their owner. Pure geometry; the caller creates
// an object for each placement.
#pragma once

#include <cstdint>
#include <functional>

namespace vh::objects {

// Direction codes of a spawn.
enum SpawnDirection : int { kSpawnLeft = 2, kSpawnRight = 3, kSpawnUp = 4, kSpawnDown = 5 };

enum Formation : int { kLineAcross = 0, kColumnFromFeet = 1, kFan = 2, kLanes = 3, kBurst = 4,
                       kRing = 5 };
inline constexpr int kFormationCount = 6;

// The size of each object and the direction they leave in.
struct SpawnShape {
  int32_t width = 0, height = 0;
  int32_t direction = kSpawnRight;
};

// What a formation reads of its owner, in map pixels: the sprite rectangle
// (screen rectangle plus camera), its centre, the bottom of the body and the
// facing; and the centre of a second character a ring may close around.
struct SpawnOrigin {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t centreX = 0, centreY = 0;
  double feet = 0;
  int32_t facing = 1;
  bool hasOther = false;
  int32_t otherCentreX = 0, otherCentreY = 0;
};

struct SpawnRule {
  int formation = kLineAcross;
  int count = 0;          // objects per formation
  int value = 0;          // interval, angle step, rows or distance by formation
  int speed = 0;          // pixels per frame
  // A fan of shots leaves around this angle (degrees, 0 right, 90 up); the
  // straight direction when none was aimed.
  double fanCentre = 0;
  bool fanOfShots = false;
};

// One object: sprite top-left and velocity in pixels per frame.
struct Placement {
  double x = 0, y = 0, vx = 0, vy = 0;
};
// Creates one object; false when nothing more may be created.
using PlacementSink = std::function<bool(const Placement&)>;

// The direction code of an action's direction setting: 0 the owner's front,
// 1 its back, 2..5 as they are; any other value counts as the front.
int SpawnDirectionOf(int actionDirection, int facing);

// The start coordinate along the direction and its sign.
struct FrontPoint {
  int32_t at = 0;
  int sign = 1;
};
FrontPoint FrontPointOf(const SpawnOrigin& origin, const SpawnShape& shape);

// The angle (degrees) of the straight direction.
double StraightAngle(int direction);
// cos and sin of an angle in degrees, exact at multiples of 90.
double CosDegrees(double degrees);
double SinDegrees(double degrees);

// Places the objects of one formation; unknown formations place none.
void RunFormation(const SpawnRule& rule, const SpawnOrigin& origin, const SpawnShape& shape,
                  const PlacementSink& sink);

}  // namespace vh::objects
