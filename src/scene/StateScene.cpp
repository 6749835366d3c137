/*
 * Carries the shared frame logic of state-driven scenes. Update filters the frame's input, enters
 * the scene when it is not entered, then runs the current state. FinishLeaving ends a scene by
 * resetting its state and switching the scene globals, so the next scene's Update enters it.
 */
#include "scene/StateScene.h"

#include <exception>

#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "draw/Surfaces.h"
#include "input/FrameInput.h"
#include "input/InputFilters.h"
#include "platform/Diagnostics.h"
#include "scene/SceneError.h"

namespace vh::scene {

// The span only refers to the ids, so their storage must outlive the scene.
StateScene::StateScene(SceneContext& context, std::span<const int> bitmapIds)
    : ctx(context), bitmapIds_(bitmapIds) {}

StateScene::~StateScene() {
  for (int id : bitmapIds_) draw::DDReleaseSurface(ctx.draw.SurfaceTable[static_cast<size_t>(id)]);
}

void StateScene::LoadBitmaps() {
  if (!draw::DDCreateSurfaceFromBitmapList(ctx.draw, bitmapIds_)) throw SceneError(kBitmapListError);
}

void StateScene::Update() {
  // The filters run before Enter and RunState so that both see repeated directions and button
  // edges.
  input::RepeatDirections(ctx.input.state);
  input::FilterButtonEdges(ctx.input.state);
  if (!Entered()) {
    // Setting state 0 first means a failing Enter is not retried on later frames. RunState still
    // runs in that frame.
    state_ = 0;
    try {
      Enter();
    } catch (const std::exception& error) {
      ctx.diagnostics.DebugLog(error.what());
      ctx.requestClose(CloseReason::kFailure);
    }
  }
  RunState();
}

void StateScene::FinishLeaving(SceneId ownId) {
  draw::DDClear(ctx.draw, ctx.draw.BackBuffer, draw::kPalBlack);
  state_ = kNotEntered;
  // The previous scene is set to this scene after NextScene has become current.
  ctx.globals.CurrentScene = ctx.globals.NextScene;
  ctx.globals.PreviousScene = ownId;
}

}  // namespace vh::scene
