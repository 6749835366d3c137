/*
 * Draws the title screen into the back buffer. It lays down the full title bitmap and then a
 * caption strip. Below that it stacks one caption per enabled menu entry down a column, then the
 * shared replay-and-quit picture, and the menu cursor if asked.
 */
#include "app/menus/TitleView.h"

#include "app/menus/MenuDrawing.h"
#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"

namespace vh::app {

namespace {

constexpr int kCaptionX = 240;

}  // namespace

void DrawTitle(scene::SceneContext& ctx, const TitleMenu& menu, bool withCursor) {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDBlt(dd, dd.BackBuffer, {0, 0}, MenuSurface(ctx, draw::kBmpTitle), {0, 0, 640, 480}, 0);
  const draw::SurfaceDesc& captions = MenuSurface(ctx, draw::kBmpFontSP);
  draw::DDBlt(dd, dd.BackBuffer, {0, 16}, captions, {0, 0, 640, 64}, 1);
  const int enabled = menu.EnabledCount();
  for (int i = 0; i < enabled; ++i) {
    // Row i sits at kFirstRowY + kRowStep * i. The caption's source row comes from the entry's
    // play-mode value, at 128 + 32 per step, so a mode whose value is 2 reads from y 192.
    draw::DDBlt(dd, dd.BackBuffer, {kCaptionX, TitleMenu::kFirstRowY + TitleMenu::kRowStep * i}, captions,
                {0, 128 + 32 * static_cast<int>(menu.Entries()[static_cast<size_t>(i)]), 160, 32}, 1);
  }
  // Replay and quit are one picture.
  draw::DDBlt(dd, dd.BackBuffer, {kCaptionX, TitleMenu::kFirstRowY + TitleMenu::kRowStep * enabled}, captions,
              {0, 224, 160, 64}, 1);
  // The cursor is drawn last so it lies over the captions.
  if (withCursor) DrawMenuCursor(ctx, ctx.menuCursor.x, ctx.menuCursor.y);
}

}  // namespace vh::app
