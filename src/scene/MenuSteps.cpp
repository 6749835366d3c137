/*
 * Per-frame helpers that menu scenes share. Each fade call moves the shown palette between black
 * and the true palette over kPalFirst..kPalLast by kFadeStep, and a press is accepted only in a
 * frame without any direction.
 */
#include "scene/MenuSteps.h"

#include "draw/DrawDevice.h"
#include "draw/Fade.h"
#include "draw/PaletteNumbers.h"
#include "input/FrameInput.h"

namespace vh::scene {

namespace {

constexpr double kFadeStep = 6.0;

// True only when no direction is held in this frame and the button's bit is set.
bool Pressed(const SceneContext& ctx, uint16_t button) {
  const input::InputState& state = ctx.input.state;
  return state.directions == 0 && (state.buttons & button) != 0;
}

}  // namespace

bool FadeInStep(SceneContext& ctx) {
  draw::DrawDevice& dd = ctx.draw;
  return draw::DDFadeIn(dd, dd.ShownPalette, draw::kPalFirst, draw::kPalLast, 0, 0, 0, kFadeStep, dd.TruePalette,
                        0);
}

bool FadeOutStep(SceneContext& ctx) {
  draw::DrawDevice& dd = ctx.draw;
  return draw::DDFadeOut(dd, dd.ShownPalette, draw::kPalFirst, draw::kPalLast, 0, 0, 0, kFadeStep,
                         dd.TruePalette, 0);
}

bool DecidePressed(const SceneContext& ctx) { return Pressed(ctx, input::kButtonDecide); }
bool CancelPressed(const SceneContext& ctx) { return Pressed(ctx, input::kButtonCancel); }

}  // namespace vh::scene
