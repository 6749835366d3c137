/*
 * Turns the hit-test level into units. Levels 1..10 give n = level with a limit of 6n pixels per
 * frame; 11..19 give n = level - 10 with a fixed 60. Any other level gives n 0, with divisors of
 * 1.
 */
#include "objects/Units.h"

namespace vh::objects {

Units Units::FromSettings(const stage::StageSettings& settings) {
  Units u;
  const int level = settings.hitTestLevel;
  const bool valid = level >= 1 && level <= 19;
  u.n = valid ? (level >= 11 ? level - 10 : level) : 0;
  const int divisor = u.n < 1 ? 1 : u.n;
  u.nd = divisor;
  u.n2 = u.nd * u.nd;
  u.speedLimit = level >= 11 && level <= 19 ? 60.0 : u.nd * 6.0;
  u.stepSpeedLimit = u.speedLimit / u.nd;
  u.gravity = settings.gravity;
  u.stepGravity = u.gravity / u.n2;
  u.n6 = divisor * 6;
  u.n30 = divisor * 30;
  return u;
}

}  // namespace vh::objects
