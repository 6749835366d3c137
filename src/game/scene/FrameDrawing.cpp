/*
 * Draws one game frame onto the back buffer in a fixed order. On the set-up frame of a dark stage
 * it first builds the darkness mask. Then come the game view when the frame asks for it, the
 * overlay for the state, and one fade step. A hand-over after a fade ends in a black clear. The
 * flow and frame are only read, while the view counters and context live on in this object from
 * frame to frame.
 */
#include "game/scene/FrameDrawing.h"

#include <string>

#include "draw/Fade.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "game/view/Darkness.h"
#include "game/view/GameView.h"
#include "game/view/MessageText.h"
#include "game/view/Overlays.h"

namespace vh::game {

namespace {

using namespace vh::draw;

// Passed unchanged as the step to both DDFadeIn and DDFadeOut.
constexpr double kFadeStep = 6.0;

}  // namespace

bool FrameDrawing::Draw(const GameFlow& flow, const FlowFrame& frame) {
  const objects::Player& player = flow.Session().State().player;
  // Every view kind other than kAlways needs the darkness mask.
  const bool dark = player.viewKind != objects::TerritoryKind::kAlways;
  // The mask is built only on the set-up frame. If it cannot be built, the function returns false
  // before anything is drawn.
  if (frame.requests.stageSetUp && dark && !view::BuildDarknessMask(dd_, player)) return false;
  if (frame.drawView) {
    view::ViewPass pass;
    pass.play = frame.state == GameState::kPlay;
    // The stage is hidden only while the pause menu is up and the construction setting asks for
    // it.
    pass.stageHidden = frame.state == GameState::kPauseMenu && flow.StageHiddenWhilePaused();
    view::DrawGameView(dd_, flow.Session(), context, counters_, pass);
  }
  DrawOverlay(frame.overlay);
  RunFade(frame.fade);
  // The next scene starts from a black screen.
  if (frame.handOver.kind == HandOverKind::kAfterFade) DDClear(dd_, dd_.BackBuffer, kPalBlack);
  return true;
}

void FrameDrawing::DrawOverlay(const Overlay& overlay) {
  SurfaceDesc& dst = dd_.BackBuffer;
  const RunMode& mode = context.mode;
  switch (overlay.kind) {
    case OverlayKind::kNone: return;
    case OverlayKind::kBanner: return view::DrawStageStartBanner(dd_, dst, mode.playMode, overlay.stage);
    case OverlayKind::kMessage: {
      // Without a message font the message window is skipped entirely rather than drawn empty.
      if (context.messageFont == nullptr) return;
      const std::string text = view::MessageBytes(overlay.message);
      return view::DrawMessageWindow(dd_, dst, context.messageFont, text,
                                     view::MeasureMessage(*context.messageFont, text));
    }
    case OverlayKind::kPauseMenu:
      return view::DrawPauseMenu(dd_, dst, context.texts, view::PauseMenuOf(mode.playMode, mode.testPlay),
                                 overlay.cursorRow);
    case OverlayKind::kClearShow: return view::DrawClearShow(dd_, dst, overlay.waitCount, overlay.clearRate);
    case OverlayKind::kGameOver: return view::DrawGameOver(dd_, dst);
  }
}

void FrameDrawing::RunFade(const FadeStep& fade) {
  // The fade functions take the finish flag as an int.
  const int finish = fade.finishes ? 1 : 0;
  // Any fade kind other than kIn or kOut leaves the shown palette untouched this frame.
  if (fade.kind == FadeKind::kIn)
    DDFadeIn(dd_, dd_.ShownPalette, kPalFirst, kPalLast, 0, 0, 0, kFadeStep, dd_.TruePalette, finish);
  else if (fade.kind == FadeKind::kOut)
    DDFadeOut(dd_, dd_.ShownPalette, kPalFirst, kPalLast, 0, 0, 0, kFadeStep, dd_.TruePalette, finish);
}

}  // namespace vh::game
