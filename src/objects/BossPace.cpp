// A boss keeps to one side of the screen, in sprite screen coordinates: one
// facing left stays near the right edge, one facing right near the left edge.
#include "objects/BossPace.h"

#include <cmath>

#include "objects/Trunc.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

using stage::kChipPixels;
using stage::kScreenWidthPixels;

// A left-facing boss comes in to one chip from the right edge and backs off
// past half a chip from it; a right-facing one mirrors that at the left edge.
constexpr int kRightZone = kScreenWidthPixels - kChipPixels;
constexpr int kRightBack = kScreenWidthPixels - kChipPixels / 2;
constexpr int kLeftZone = kChipPixels;
constexpr int kLeftBack = kChipPixels / 2;

struct Span {
  int left = 0, right = 0;
};

// The boss's velocity from its zone, or 0 when no zone rule moves it; `inset`
// moves the near limits inwards.
double ZoneVelocity(const Enemy& e, Span boss, Span player, double u, int inset) {
  if (e.facing == 0) {
    if (boss.left < kRightZone - inset) return u;
    if (player.left < boss.left && boss.left > kRightBack) return -u;
    return 0;
  }
  if (boss.right > kLeftZone + inset) return -u;
  if (player.right > boss.right && boss.right < kLeftBack) return u;
  return 0;
}

}  // namespace

void BossPace(Enemy& e, double u, const Player& player, const World& world) {
  const Span playerSpan{player.screenLeft, player.screenRight};
  const CameraAxis& camera = world.cameraX;
  if (camera.speed == 0) {
    const double v = ZoneVelocity(e, {e.screenLeft, e.screenRight}, playerSpan, u, 0);
    if (v != 0) e.vx = v;
    return;
  }
  // With auto-scroll the test is made one step ahead, on the screen.
  const int shift = Trunc(e.vx - camera.speed);
  const int inset = Trunc(std::fabs(camera.speed + 1)) + (e.facing == 1 ? kChipPixels : 0);
  const Span probe{e.screenLeft + shift, e.screenRight + shift};
  const double v = ZoneVelocity(e, probe, playerSpan, u, inset);
  if (v != 0) e.vx = v;
  else if (camera.Inside()) e.vx = camera.speed;
}

}  // namespace vh::objects
