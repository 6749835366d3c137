/*
 * Draws menu pieces onto the back buffer from pictures in the scene's surface table. The table is
 * indexed directly by bitmap id, so the id must name an entry the scene loaded. The cursor is the
 * 32 x 32 square at the top-left of the accessory picture, and texts use the 32-pixel font
 * surface.
 */
#include "app/menus/MenuDrawing.h"

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/TextOut.h"

namespace vh::app {

namespace {

constexpr int kCursorSize = 32;

}  // namespace

const draw::SurfaceDesc& MenuSurface(const scene::SceneContext& ctx, int id) {
  return ctx.draw.SurfaceTable[static_cast<size_t>(id)];
}

void DrawMenuCursor(scene::SceneContext& ctx, int x, int y) {
  draw::DDBlt(ctx.draw, ctx.draw.BackBuffer, {x, y}, MenuSurface(ctx, draw::kBmpAccessory),
              {0, 0, kCursorSize, kCursorSize}, 1);
}

void DrawText32(scene::SceneContext& ctx, int x, int y, std::string_view sjis) {
  draw::DDTextOut(ctx.draw, ctx.draw.BackBuffer, {x, y}, {32, 32}, MenuSurface(ctx, draw::kBmpFont32), sjis);
}

}  // namespace vh::app
