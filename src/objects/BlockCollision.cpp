#include "objects/BlockCollision.h"

#include <cstddef>
#include <cstdlib>

#include "objects/Trunc.h"
#include "stage/StageSettings.h"

namespace vh::objects {

namespace {

enum Outcome { kNoPush, kPush, kDie };

bool DestroyedByBlocks(const Character& c) { return c.flying && c.blockMode == BlockMode::kDestroyed; }

// Deadly blocks kill the player's side and are walls to enemies; bodies that
// are destroyed by blocks die on either.
Outcome Resolve(const Character& c, int cls) {
  if (cls == kPassable) return kNoPush;
  if (DestroyedByBlocks(c)) return kDie;
  if (cls == kDeadly && c.party == Party::kPlayer) return kDie;
  return kPush;
}

int ClassOf(const Character& c, const World& w, int cell) { return w.BlockClassAt(cell, c.faction); }

int Mod32(int v) { return v % stage::kChipPixels; }

struct Probe {
  int cell;
  int cls;  // the class of `cell`
};

// Samples giantScale + 1 points from (px, py), `step` pixels apart along one
// axis; the highest class wins, ties to the earliest point or, along a row,
// to the point nearest `middle`. One instance for each axis: the probes run
// several times per character and sub-step.
template <bool vertical>
Probe ProbePoints(const Character& c, const World& w, int px, int py, int middle) {
  const int s = c.def.giantScale < 1 ? 1 : c.def.giantScale;
  const int step = vertical ? c.baseHeight - 1 : c.baseWidth - 1;
  int best = w.blocks.IndexAt(px, py), bestClass = -1, bestDistance = 0;
  for (int i = 0; i <= s; ++i) {
    const int x = vertical ? px : px + i * step;
    const int y = vertical ? py + i * step : py;
    const int cell = w.blocks.IndexAt(x, y);
    const int cls = ClassOf(c, w, cell);
    const int distance = std::abs(x - middle);
    if (cls > bestClass || (!vertical && cls == bestClass && distance < bestDistance)) {
      best = cell;
      bestClass = cls;
      bestDistance = distance;
    }
  }
  return {best, bestClass};
}

// The class of the cell a push acts on, which the probe found already. A
// cell outside the map is looked up once more, so that every use of its
// fall-back is noted.
int ClassOfProbed(const Character& c, const World& w, const Probe& p) {
  return static_cast<unsigned>(p.cell) < static_cast<unsigned>(w.blocks.CellCount()) ? p.cls
                                                                                     : ClassOf(c, w, p.cell);
}

// The column `px` from the top of the body down.
Probe ProbeSide(const Character& c, const World& w, int px) { return ProbePoints<true>(c, w, px, Trunc(c.y), 0); }

// The row `py` from the left of the body to its right.
Probe ProbeRow(const Character& c, const World& w, int py) {
  const int left = Trunc(c.x), right = Trunc(c.right);
  return ProbePoints<false>(c, w, left, py, (left + right) / 2);
}

}  // namespace

int ProbeFeet(const Character& c, const World& w) {
  const int s = c.def.giantScale < 1 ? 1 : c.def.giantScale;
  const int m = s % 2 == 1 ? s + 2 : s + 1;
  const int left = Trunc(c.x), last = Trunc(c.right), py = Trunc(c.bottom);
  const int step = c.width / (m - 1);
  const int centre = Trunc(c.x + c.width / 2);
  int best = w.blocks.IndexAt(left, py), bestClass = -1, bestDistance = 0;
  for (int i = 0; i < m; ++i) {
    const int px = i == m - 1 ? last : left + i * step;
    const int cell = w.blocks.IndexAt(px, py);
    const int cls = ClassOf(c, w, cell);
    const int distance = std::abs(px - centre);
    if (cls > bestClass || (cls == bestClass && distance < bestDistance)) {
      best = cell;
      bestClass = cls;
      bestDistance = distance;
    }
  }
  return best;
}

bool OverlapsBlock(const Character& c, const World& w) {
  for (int col : {c.cellLeft, c.cellRight})
    for (int row : {c.cellTop, c.cellBottom})
      if (ClassOf(c, w, w.blocks.IndexOf(col, row)) != kPassable) return true;
  return false;
}

// The far edges come from the size, so that a body just placed, not yet
// clamped, is tested where it stands.
bool InsideMap(const GameObject& o, const World& w, bool whole) {
  const CameraAxis &cx = w.cameraX, &cy = w.cameraY;
  const double right = o.x + o.width - 1, bottom = o.y + o.height - 1;
  if (whole) return o.x >= 0 && right < cx.mapPixels && o.y >= 0 && bottom < cy.mapPixels;
  return o.x >= cx.nearEdge && right < cx.farEdge && o.y >= cy.nearEdge && bottom < cy.farEdge;
}

void Land(Character& c, World& w) {
  c.vy = 0;
  c.inertiaVy = 0;
  c.blockedDown = 1;
  c.fallCount = 0;
  c.airborne = c.jumping = c.jumpLocked = c.knocked = 0;
  if (c.graphic != 1) c.ceilingHit = 0;
  c.y -= Mod32(Trunc(c.bottom)) + 1;
  c.SettleY(w);
}

void HitCeiling(Character& c, World& w) {
  c.jumpLocked = c.jumping = 1;
  c.blockedUp = 1;
  c.ceilingHit = 1;
  c.vy = 0;
  c.inertiaVy = 0;
  c.y += stage::kChipPixels - Mod32(Trunc(c.y));
  c.SettleY(w);
}

PushResult PushLeftSide(Character& c, World& w) {
  const int x = Trunc(c.x);
  const Outcome o = Resolve(c, ClassOfProbed(c, w, ProbeSide(c, w, x)));
  if (o == kDie) return PushResult::kDies;
  if (o == kPush) {
    c.blockedLeft = 1;
    c.inertiaVx = 0;
    c.x += stage::kChipPixels - Mod32(x);
    c.SettleX(w);
  }
  return PushResult::kHeld;
}

PushResult PushRightSide(Character& c, World& w) {
  const int r = Trunc(c.right);
  const Outcome o = Resolve(c, ClassOfProbed(c, w, ProbeSide(c, w, r)));
  if (o == kDie) return PushResult::kDies;
  if (o == kPush) {
    c.blockedRight = 1;
    c.inertiaVx = 0;
    c.x -= Mod32(r) + 1;
    c.SettleX(w);
  }
  return PushResult::kHeld;
}

PushResult PushCeiling(Character& c, World& w) {
  const Outcome o = Resolve(c, ClassOfProbed(c, w, ProbeRow(c, w, Trunc(c.y))));
  if (o == kDie) return PushResult::kDies;
  if (o == kPush) HitCeiling(c, w);
  return PushResult::kHeld;
}

// A player that stands takes the cell under its feet as the block it is on.
void TakeFeetCell(Character& c, const World& w) {
  if (c.party == Party::kPlayer) c.standingOn = ProbeFeet(c, w);
}

PushResult PushFloor(Character& c, World& w) {
  const Probe floor = ProbeRow(c, w, Trunc(c.bottom));
  c.standingOn = floor.cell;
  const int cls = ClassOfProbed(c, w, floor);
  if (cls == kPassable) {
    c.fallCount += 1;
    if (c.fallCount >= 6 * w.units.n && !(c.party == Party::kPlayer && c.riding)) {
      c.OnFallTimeout();
      c.airborne = 1;
    }
    return PushResult::kHeld;
  }
  if (Resolve(c, cls) == kDie) return PushResult::kDies;
  TakeFeetCell(c, w);
  Land(c, w);
  return PushResult::kHeld;
}

namespace {

using Push = PushResult (*)(Character&, World&);

// Both pushes always run; the body dies if either push killed it.
PushResult Both(Character& c, World& w, Push first, Push second) {
  const PushResult a = first(c, w);
  const PushResult b = second(c, w);
  return a == PushResult::kDies || b == PushResult::kDies ? PushResult::kDies : PushResult::kHeld;
}

// The second push runs only when the first did not end the body.
PushResult Ordered(Character& c, World& w, Push first, Push second) {
  if (first(c, w) == PushResult::kDies) return PushResult::kDies;
  return second(c, w);
}

}  // namespace

PushResult BlockPassX(Character& c, World& w) {
  if (c.PassesBlocks()) return PushResult::kHeld;
  if (c.flying && c.blockMode == BlockMode::kStopped) return Both(c, w, PushRightSide, PushLeftSide);
  return c.vx > 0 ? Ordered(c, w, PushRightSide, PushLeftSide)
                  : Ordered(c, w, PushLeftSide, PushRightSide);
}

PushResult BlockPassY(Character& c, World& w) {
  if (c.PassesBlocks()) return PushResult::kHeld;
  c.standingOn = kNoCell;
  if (c.flying && c.blockMode == BlockMode::kStopped) return Both(c, w, PushFloor, PushCeiling);
  return c.vy > 0 ? Ordered(c, w, PushFloor, PushCeiling) : Ordered(c, w, PushCeiling, PushFloor);
}

PushResult RepushX(Character& c, World& w) {
  if (c.PassesBlocks()) return PushResult::kHeld;
  return Both(c, w, PushRightSide, PushLeftSide);
}

PushResult RepushY(Character& c, World& w) {
  if (c.PassesBlocks()) return PushResult::kHeld;
  const int floor = ClassOfProbed(c, w, ProbeRow(c, w, Trunc(c.bottom)));
  if (floor != kPassable) {
    if (floor == kDeadly) TakeFeetCell(c, w);
    if (Resolve(c, floor) == kDie) return PushResult::kDies;
    TakeFeetCell(c, w);
    Land(c, w);
  }
  const int ceiling = ClassOfProbed(c, w, ProbeRow(c, w, Trunc(c.y)));
  if (ceiling != kPassable) {
    if (Resolve(c, ceiling) == kDie) return PushResult::kDies;
    HitCeiling(c, w);
  }
  return PushResult::kHeld;
}

// A push that acts marks the body blocked on its side, so a pass that starts
// unblocked and ends so, without a death, found only open cells. A pass that
// read a fall-back must be repeated, so that every use of it is noted.
PushResult BlockPassX(Character& c, World& w, OpenEdges& open) {
  open.sidesOpen = false;
  if (c.PassesBlocks()) return PushResult::kHeld;
  const bool clear = !c.blockedLeft && !c.blockedRight;
  const std::size_t noted = w.fallbacks.Count();
  const PushResult result = BlockPassX(c, w);
  if (!clear || result != PushResult::kHeld || c.blockedLeft || c.blockedRight || w.fallbacks.Count() != noted) return result;
  open.sidesOpen = true;
  open.sidesX = c.x;
  open.sidesRight = c.right;
  open.sidesTop = Trunc(c.y);
  return result;
}

PushResult BlockPassY(Character& c, World& w, OpenEdges& open) {
  open.rowsOpen = false;
  if (c.PassesBlocks()) return PushResult::kHeld;
  const bool clear = !c.blockedUp && !c.blockedDown;
  const std::size_t noted = w.fallbacks.Count();
  const PushResult result = BlockPassY(c, w);
  if (!clear || result != PushResult::kHeld || c.blockedUp || c.blockedDown || w.fallbacks.Count() != noted) return result;
  open.rowsOpen = true;
  open.rowsX = c.x;
  open.rowsRight = c.right;
  open.rowsY = c.y;
  open.rowsBottom = c.bottom;
  return result;
}

PushResult RepushX(Character& c, World& w, const OpenEdges& open) {
  if (open.sidesOpen && c.x == open.sidesX && c.right == open.sidesRight && Trunc(c.y) == open.sidesTop) return PushResult::kHeld;
  return RepushX(c, w);
}

PushResult RepushY(Character& c, World& w, const OpenEdges& open) {
  if (open.rowsOpen && c.x == open.rowsX && c.right == open.rowsRight && c.y == open.rowsY &&
      c.bottom == open.rowsBottom)
    return PushResult::kHeld;
  return RepushY(c, w);
}

}  // namespace vh::objects
