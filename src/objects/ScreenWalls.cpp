/*
 * Makes the screen edges walls for the player on each axis. The screen rectangle is recomputed
 * first; a body past an edge is marked blocked on that side, put at the camera's edge and settled.
 * Only the bottom edge can kill, and only a walking player.
 */
#include "objects/ScreenWalls.h"

#include "stage/StageSettings.h"

namespace vh::objects {

void ScreenWallX(Player& p, World& w) {
  if (!w.cameraX.ScrollsOrFixed() && !p.flying) return;
  p.ComputePlayerScreenRect(w);
  // The test uses the body inset by the draw offset, not the full sprite.
  if (p.screenLeft + p.drawOffsetX < 0) {
    p.blockedLeft = 1;
    p.x = w.cameraX.pos;
    p.SettleX(w);
  } else if (p.screenRight - p.drawOffsetX + 1 > stage::kScreenWidthPixels - 1) {
    p.blockedRight = 1;
    p.x = w.cameraX.pos + stage::kScreenWidthPixels - p.width - 1;
    p.SettleX(w);
  }
}

PushResult ScreenWallY(Player& p, World& w) {
  if (!w.cameraY.ScrollsOrFixed() && !p.flying) return PushResult::kHeld;
  p.ComputePlayerScreenRect(w);
  if (p.screenTop + p.drawOffsetY < 0) {
    p.blockedUp = 1;
    p.y = w.cameraY.pos;
    p.SettleY(w);
  } else if (p.screenBottom - p.drawOffsetY + 1 > stage::kScreenHeightPixels - 1) {
    p.blockedDown = 1;
    p.y = w.cameraY.pos + stage::kScreenHeightPixels - p.height - 1;
    p.SettleY(w);
    if (!p.flying) return PushResult::kDies;
  }
  return PushResult::kHeld;
}

}  // namespace vh::objects
