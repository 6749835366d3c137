// One frame of the game scene on the screen: the game view when the state
// shows it, the state's overlay, the fade, and the black screen a hand-over
// after the fade leaves. Shared by the game scene and the headless player,
// so both draw the same pictures.
#pragma once

#include "draw/DrawDevice.h"
#include "game/FlowFrame.h"
#include "game/GameFlow.h"
#include "game/view/ViewContext.h"

namespace vh::game {

class FrameDrawing {
 public:
  FrameDrawing(draw::DrawDevice& dd, const lang::Catalogue& texts) : context{texts}, dd_(dd) {}

  // What the view draws from besides the session (background, best score,
  // message font), filled in by the owner.
  view::ViewContext context;

  // False when the darkness of a newly set-up stage could not be made (out
  // of memory).
  bool Draw(const GameFlow& flow, const FlowFrame& frame);

 private:
  void DrawOverlay(const Overlay& overlay);
  void RunFade(const FadeStep& fade);

  draw::DrawDevice& dd_;
  view::ViewCounters counters_;
};

}  // namespace vh::game
