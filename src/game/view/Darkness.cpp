/*
 * Darkness for a limited view, built once and then drawn each frame. BuildDarknessMask fills work
 * slot 1 with a black mask 1280 + 2r by 960 + 2r pixels, where r is the player's viewRange, and
 * cuts a square or disc hole of radius r at its centre. The extra size lets a screen-sized window
 * be taken from it at any offset. DrawDarkness picks that window so the hole falls on the player
 * and blits it over the view. If BuildDarknessMask has not run first, the mask does not exist and
 * nothing is drawn.
 */
#include "game/view/Darkness.h"

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/Effects.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "draw/Surfaces.h"

namespace vh::game::view {
namespace {

using objects::TerritoryKind;

// The kinds whose hole is a disc, and those lit in front of the player only.
bool RoundHole(TerritoryKind kind) { return kind == TerritoryKind::kAround || kind == TerritoryKind::kInFront; }
// The kinds whose hole is pushed ahead of the player in the direction of its facing.
bool LitAhead(TerritoryKind kind) { return kind == TerritoryKind::kInFront || kind == TerritoryKind::kInFrontOnce; }

// Makes a surface in `slot` of the requested size, but with that slot's own colour key, memory
// placement and variant from the bitmap list.
bool CreateWorkSurface(draw::DrawDevice& dd, int slot, int width, int height) {
  const draw::BitmapListEntry& e = dd.bitmapList[slot];
  return draw::DDCreateSurface(dd, dd.SurfaceTable[slot], width, height, e.colorKey, e.systemMemory,
                               e.memoryType, e.variant);
}

// Uses work slot 2 as a 2r-square filled with the transmit colour and copies a disc of radius r
// from its centre onto the mask's centre. If slot 2 cannot be made, this returns false and the
// mask is left all black. Slot 2 stays allocated until the next build releases it.
bool CutRoundHole(draw::DrawDevice& dd, int r) {
  if (!CreateWorkSurface(dd, draw::kBmpWork2, 2 * r, 2 * r)) return false;
  draw::SurfaceDesc& mask = dd.SurfaceTable[draw::kBmpWork1];
  const draw::SurfaceDesc& disc = dd.SurfaceTable[draw::kBmpWork2];
  draw::DDFillRect(dd, dd.SurfaceTable[draw::kBmpWork2], {0, 0, disc.width, disc.height}, draw::kPalTransmit);
  draw::CircleBlt c;
  c.dst = &mask;
  c.dx = mask.width / 2;
  c.dy = mask.height / 2;
  c.rightClip = mask.width;
  c.halfHeightLimit = mask.height;
  c.radius = r;
  c.bandHeight = 1;
  c.src = &disc;
  c.sx = disc.width / 2;
  c.sy = disc.height / 2;
  c.colorKey = 0;
  draw::DDBltCircle(dd, c);
  return true;
}

}  // namespace

// Both slots are released first so that a rebuild starts from nothing. A negative range fails at
// once. For example, r = 40 gives a 1360 x 1040 mask.
bool BuildDarknessMask(draw::DrawDevice& dd, const objects::Player& player) {
  draw::DDReleaseSurface(dd.SurfaceTable[draw::kBmpWork1]);
  draw::DDReleaseSurface(dd.SurfaceTable[draw::kBmpWork2]);
  const int r = player.viewRange;
  if (r < 0 || !CreateWorkSurface(dd, draw::kBmpWork1, 2 * r + 1280, 2 * r + 960)) return false;
  draw::SurfaceDesc& mask = dd.SurfaceTable[draw::kBmpWork1];
  const int w = mask.width, h = mask.height;
  draw::DDFillRect(dd, mask, {0, 0, w, h}, draw::kPalBlack);
  // A range of 0 leaves the mask fully dark, with no hole.
  if (r == 0) return true;
  if (RoundHole(player.viewKind)) return CutRoundHole(dd, r);
  // The square hole is 2r on a side and centred. For w = 1360, h = 1040 and r = 40, it is {640,
  // 480, 80, 80}.
  draw::DDFillRect(dd, mask, {w / 2 - r, h / 2 - r, 2 * r, 2 * r}, draw::kPalTransmit);
  return true;
}

void DrawDarkness(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Player& player,
                  objects::ScreenPos at) {
  const draw::SurfaceDesc& mask = dd.SurfaceTable[draw::kBmpWork1];
  // kAlways means an unlimited view, so no darkness is drawn.
  if (player.viewKind == TerritoryKind::kAlways || !mask.Exists()) return;
  const int w = mask.width, h = mask.height;
  // Chosen so the mask's centre lands on the sprite's centre. For w = 1360, at.left = 300 and
  // drawWidth = 32, sx = 680 - 16 - 300 = 364, and the centre falls at screen x 680 - 364 = 316,
  // which is 300 + 16.
  int sx = w / 2 - (player.drawWidth >> 1) - at.left;
  int sy = h / 2 - (player.drawHeight >> 1) - at.top;
  if (LitAhead(player.viewKind)) {
    const int s = player.FacingSign();
    // Moves the hole's centre on screen by s * (viewRange - drawWidth / 2). Its edge on the
    // trailing side then sits on the sprite's trailing edge, so the lit area lies wholly ahead.
    sx += s * (player.drawWidth >> 1) - s * player.viewRange;
  }
  // Keeps the window inside the mask. Near the mask's edges the hole then stops following the
  // player.
  if (sx < 0)
    sx = 0;
  else if (sx > w - draw::kScreenWidth)
    sx = w - draw::kScreenWidth;
  if (sy < 0)
    sy = 0;
  else if (sy > h - draw::kScreenHeight)
    sy = h - draw::kScreenHeight;
  draw::DDBlt(dd, dst, {0, 0}, mask, {sx, sy, draw::kScreenWidth, draw::kScreenHeight}, 1);
}

}  // namespace vh::game::view
