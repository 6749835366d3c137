/*
 * Draws the world's background picture and one layer of blocks relative to the camera. The
 * background repeats across the screen from a wrapped offset, so it scrolls without end. Blocks
 * come from the block sheet over a fixed 21 by 16 cell window starting at the camera's cell,
 * shifted by the camera's offset within a cell. Cells outside the map are skipped, and so is each
 * block that has no graphic, is transparent, sits on another layer or needs flags that are not
 * active.
 */
#include "game/view/Blocks.h"

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/Sprites.h"
#include "objects/Trunc.h"

namespace vh::game::view {

using namespace draw::sprites;
namespace {

constexpr int kViewColumns = 21;
constexpr int kViewRows = 16;

// The non-negative remainder: the camera may sit before the stage's first pixel.
int Wrap(int value, int period) {
  // For example, Wrap(-5, 100): -5 % 100 is -5, which becomes 95.
  const int r = value % period;
  return r < 0 ? r + period : r;
}

bool Drawn(const stage::BlockDef& b, int layer, uint32_t activeFlags) {
  // Only graphics 1..kLastGraphic on this layer with transparent == 0 are drawn.
  if (b.graphic <= 0 || b.graphic > kLastGraphic || b.drawOrder != layer || b.transparent != 0) return false;
  const uint32_t mask = objects::BlockMap::AppearMask(b);
  // A zero mask always shows the block; otherwise at least one of its flags must be active.
  return mask == 0 || (mask & activeFlags) != 0;
}

}  // namespace

void DrawBackground(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const draw::SurfaceDesc* background,
                    const objects::World& world) {
  if (background == nullptr || !background->Exists() || background->width <= 0 || background->height <= 0)
    return;
  const int w = background->width, h = background->height;
  // For example, a camera at 130 with nearEdge 0 and a 100-pixel-wide picture gives ox = 30, so
  // the first copy starts at x = -30.
  const int ox = Wrap(objects::Trunc(world.cameraX.pos) - world.cameraX.nearEdge, w);
  const int oy = Wrap(objects::Trunc(world.cameraY.pos) - world.cameraY.nearEdge, h);
  // Starting at the negative offset makes the first copy cover the screen's top-left corner, and
  // copies repeat until the screen is filled.
  for (int y = -oy; y < draw::kScreenHeight; y += h)
    for (int x = -ox; x < draw::kScreenWidth; x += w)
      draw::DDBlt(dd, dst, {x, y}, *background, {0, 0, w, h}, 0);
}

void DrawBlocks(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::World& world, int layer) {
  const objects::BlockMap& map = world.blocks;
  const draw::SurfaceDesc& sheet = dd.SurfaceTable[draw::kBmpBlock];
  const int camX = objects::Trunc(world.cameraX.pos), camY = objects::Trunc(world.cameraY.pos);
  const int firstCol = camX / kCell, firstRow = camY / kCell;
  // The camera's offset inside its cell shifts every block in the window up and left by the same
  // amount.
  const int shiftX = camX % kCell, shiftY = camY % kCell;
  for (int r = 0; r < kViewRows; ++r) {
    const int row = firstRow + r;
    if (row < 0 || row >= map.HeightCells()) continue;
    for (int c = 0; c < kViewColumns; ++c) {
      const int col = firstCol + c;
      if (col < 0 || col >= map.WidthCells()) continue;
      // The block is looked up with the world's fallbacks.
      const stage::BlockDef& b = map.At(map.IndexOf(col, row), world.fallbacks);
      if (!Drawn(b, layer, world.activeFlagMask)) continue;
      const draw::Point from = BlockCell(b.graphic);
      draw::DDBlt(dd, dst, {c * kCell - shiftX, r * kCell - shiftY}, sheet, {from.x, from.y, kCell, kCell},
                  1);
    }
  }
}

}  // namespace vh::game::view
