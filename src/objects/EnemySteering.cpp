/*
 * Steers enemies against the block grid. SetUpMotion turns a definition's move range, counted in
 * cells, into a leg length in sub-steps, and must run before the movement handlers that count
 * legs. WalkAndTurn and SolidAheadVertically probe one step ahead and look for blocks that are
 * solid for the enemy's faction. Each probe applies the same step limit and map clamp as
 * GameObject's moves, so the tested spot is where the next step lands. Cells outside the grid
 * never count as solid.
 */
#include "objects/EnemySteering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "objects/Trunc.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

constexpr int kCell = stage::kChipPixels;

// An off-grid cell reports not solid, so the map edge is left to the clamp and never turns an
// enemy.
bool SolidCell(const Enemy& e, const World& w, int col, int row) {
  if (col < 0 || row < 0 || col >= w.blocks.WidthCells() || row >= w.blocks.HeightCells())
    return false;
  return w.BlockClassAt(w.blocks.IndexOf(col, row), e.faction) == kSolid;
}

// Where one step of `v` (limited and kept on the map) puts the low edge of an
// extent of `size` pixels starting at `pos`.
double ProbeStep(double pos, double v, int size, double limit, int mapPixels) {
  // Limit first, then clamp to the map: the same order as MoveHorizontal followed by ClampX in map
  // mode. The max with 0 pins a body wider than the map at 0.
  const double moved = pos + std::clamp(v, -limit, limit);
  return std::clamp(moved, 0.0, std::max(0.0, static_cast<double>(mapPixels - size)));
}

bool SolidColumn(const Enemy& e, const World& w, double px, double top, double bottom) {
  // Checks every row from the top edge down to the bottom edge, inclusive; a shift by 5 divides by
  // 32.
  const int col = Trunc(px) >> 5;
  for (int row = Trunc(top) >> 5; row <= (Trunc(bottom) >> 5); ++row)
    if (SolidCell(e, w, col, row)) return true;
  return false;
}

bool SolidRow(const Enemy& e, const World& w, double py, double left, double right) {
  const int row = Trunc(py) >> 5;
  for (int col = Trunc(left) >> 5; col <= (Trunc(right) >> 5); ++col)
    if (SolidCell(e, w, col, row)) return true;
  return false;
}

// A walking enemy turns away from the side where the floor below the probe
// ends.
void TurnAtLedge(Enemy& e, const World& w, double probeX) {
  const double probeRight = probeX + e.width - 1;
  // Looks 1.1 pixels below the feet. The row is capped at the last grid row, so a body at the
  // map's bottom tests that row.
  const int row = std::min(Trunc(e.bottom + 1.1) / kCell, w.blocks.HeightCells() - 1);
  const bool leftSolid = SolidCell(e, w, Trunc(probeX) >> 5, row);
  const bool rightSolid = SolidCell(e, w, Trunc(probeRight) >> 5, row);
  // Turns only when exactly one corner has floor. With floor under both, or under neither (in the
  // air), the facing stays as it is.
  if (leftSolid && !rightSolid) e.facing = 0;
  else if (rightSolid && !leftSolid) e.facing = 1;
}

}  // namespace

void SetUpMotion(Enemy& e, World& world) {
  const int n = world.units.n;
  // s is the distance covered over n sub-steps. Example: if r*kCell/s is 10.5, a type 3 leg lasts
  // (10+1)*n sub-steps.
  const double s = n * e.enemySpeed;
  const int r = e.def.moveRange;
  e.motionLength = 0;
  switch (e.def.moveType) {
    case 3:
    case 6:
      // abs keeps the length positive for a negative speed or range.
      if (s != 0 && r != 0) e.motionLength = (std::abs(Trunc(r * kCell / s)) + 1) * n;
      break;
    case 4:
    case 7: e.motionLength = r * kCell * n; break;
    case 8:
      if (r == 0) break;
      // Facing 0 shifts the start up by the radius and begins the phase at 180*n; otherwise it
      // shifts down with phase 0. SettleY then clamps the shifted y to the map and refreshes the
      // boxes.
      e.y += e.facing == 0 ? -r * kCell : r * kCell;
      e.phase = e.motionState = e.facing == 0 ? 180 * n : 0;
      // Keeps the sign of the speed that Circle drops with fabs.
      e.motionDirX = e.enemySpeed < 0 ? -1 : 1;
      e.motionDirY = 1;
      e.SettleY(world);
      e.motionLength = r * kCell * n;
      break;
    case 11:
      if (s != 0 && r != 0) e.motionLength = Trunc(r * kCell / s + 1.0) * n;
      break;
    default: break;
  }
}

void WalkAndTurn(Enemy& e, const World& world, const PlatformSet& platforms, double speed,
                 bool ledgeCheck) {
  const int sign = e.FacingSign();
  e.vx = sign * speed;
  // The reversal adds the displacement of the ride. The flag is cleared, so a single push turns
  // the enemy only once.
  if (!e.flying && e.platformPushed) {
    e.vx = -e.vx + RideDisplacementX(e, platforms);
    e.facing = e.facing == 1 ? 0 : 1;
    e.platformPushed = 0;
    return;
  }
  // A knockback velocity replaces the walk. Otherwise one extra pixel in the facing direction plus
  // inertia makes the probe test just beyond the real step.
  const double v = e.knockVx != 0 ? e.knockVx : e.vx + sign + e.inertiaVx;
  const double probeX =
      ProbeStep(e.x, v, e.width, world.units.stepSpeedLimit, world.cameraX.mapPixels);
  // The leading edge is the right one when moving right or standing still, and the left one when
  // moving left.
  const double lead = v >= 0 ? probeX + e.width - 1 : probeX;
  if (SolidColumn(e, world, lead, e.y, e.bottom)) {
    e.facing = e.facing == 1 ? 0 : 1;
    // Zeroing vx keeps this sub-step from stepping into the wall.
    e.vx = 0;
    return;
  }
  // The ledge test runs only when no wall turned the enemy, and never for fliers.
  if (!e.flying && ledgeCheck) TurnAtLedge(e, world, probeX);
}

bool SolidAheadVertically(const Enemy& e, const World& world, double vy) {
  // Adds the same one-pixel lead as WalkAndTurn; a vy of 0 counts as downward.
  const double v = vy + (vy >= 0 ? 1 : -1);
  const double probeY =
      ProbeStep(e.y, v, e.height, world.units.stepSpeedLimit, world.cameraY.mapPixels);
  const double lead = v >= 0 ? probeY + e.height - 1 : probeY;
  return SolidRow(e, world, lead, e.x, e.right);
}

}  // namespace vh::objects
