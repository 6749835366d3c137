#include "app/menus/MenuDrawing.h"

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/Fade.h"
#include "draw/PaletteNumbers.h"
#include "draw/TextOut.h"
#include "input/FrameInput.h"

namespace vh::app {

namespace {

constexpr double kFadeStep = 6.0;
constexpr int kCursorSize = 32;
constexpr uint16_t kDecide = 1;
constexpr uint16_t kCancel = 2;

bool Pressed(const scene::SceneContext& ctx, uint16_t button) {
  const input::InputState& state = ctx.input.state;
  return state.directions == 0 && (state.buttons & button) != 0;
}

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

bool FadeInStep(scene::SceneContext& ctx) {
  draw::DrawDevice& dd = ctx.draw;
  return draw::DDFadeIn(dd, dd.ShownPalette, draw::kPalFirst, draw::kPalLast, 0, 0, 0, kFadeStep, dd.TruePalette,
                        0);
}

bool FadeOutStep(scene::SceneContext& ctx) {
  draw::DrawDevice& dd = ctx.draw;
  return draw::DDFadeOut(dd, dd.ShownPalette, draw::kPalFirst, draw::kPalLast, 0, 0, 0, kFadeStep,
                         dd.TruePalette, 0);
}

bool DecidePressed(const scene::SceneContext& ctx) { return Pressed(ctx, kDecide); }
bool CancelPressed(const scene::SceneContext& ctx) { return Pressed(ctx, kCancel); }

}  // namespace vh::app
