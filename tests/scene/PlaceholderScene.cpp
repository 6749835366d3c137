/*
 * A minimal state scene that fades in, idles and fades out, drawing its backdrop on every frame of
 * each state. Enter runs the optional hook and then loads the bitmaps given at construction.
 * RunState moves the shown palette toward the true palette and, once the fade-in is done, waits in
 * idle. Leave stores the target in the shared globals before the fade-out starts, so FinishLeaving
 * can hand over to it when that fade reports done.
 */
#include "scene/PlaceholderScene.h"

#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/Fade.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "input/FrameInput.h"

namespace vh::scene {

namespace {
// The step handed to both fades; with it, StateSceneTest expects the fade-out to end on its 16th
// frame.
constexpr double kFadeStep = 6.0;
constexpr uint16_t kCancel = 2;
}  // namespace

PlaceholderScene::PlaceholderScene(SceneContext& context, Setup setup)
    : StateScene(context, setup.bitmapIds), setup_(std::move(setup)) {}

void PlaceholderScene::Enter() {
  if (setup_.onEnter) setup_.onEnter();
  LoadBitmaps();
}

void PlaceholderScene::Leave(SceneId next) {
  ctx.globals.NextScene = next;
  SetState(State::kFadeOut);
}

void PlaceholderScene::DrawBackdrop() {
  draw::DrawDevice& dd = ctx.draw;
  // A negative slot means "no picture"; returning here also keeps the size_t cast below from
  // wrapping a negative index.
  if (setup_.backdropSlot < 0) {
    draw::DDClear(dd, dd.BackBuffer, draw::kPalBlack);
    return;
  }
  const draw::SurfaceDesc& backdrop = dd.SurfaceTable[static_cast<size_t>(setup_.backdropSlot)];
  draw::DDBlt(dd, dd.BackBuffer, {0, 0}, backdrop, {0, 0, draw::kScreenWidth, draw::kScreenHeight}, 0);
}

void PlaceholderScene::RunState() {
  draw::DrawDevice& dd = ctx.draw;
  switch (Current()) {
    case State::kFadeIn:
      DrawBackdrop();
      // DDFadeIn returns true only once the fade is complete, so the state stays in kFadeIn and
      // the call repeats each frame until then.
      if (draw::DDFadeIn(dd, dd.ShownPalette, draw::kPalFirst, draw::kPalLast, 0, 0, 0, kFadeStep,
                         dd.TruePalette, 0)) {
        SetState(State::kIdle);
      }
      break;
    case State::kIdle:
      DrawBackdrop();
      // Only a scene given a leaveOnCancel target reacts to the cancel button; the others idle
      // until Leave is called from outside.
      if (setup_.leaveOnCancel && (ctx.input.state.buttons & kCancel) != 0) Leave(*setup_.leaveOnCancel);
      break;
    case State::kFadeOut:
      DrawBackdrop();
      if (draw::DDFadeOut(dd, dd.ShownPalette, draw::kPalFirst, draw::kPalLast, 0, 0, 0, kFadeStep,
                          dd.TruePalette, 0)) {
        FinishLeaving(setup_.id);
      }
      break;
  }
}

}  // namespace vh::scene
