// The states that wait for the player: modal messages, the pause menu, the
// clear accounting and display, and the game over.
#include "game/GameFlow.h"

#include <algorithm>

#include "input/FrameInput.h"
#include "input/InputFilters.h"
#include "objects/World.h"

namespace vh::game {

namespace {

// Below kClearTurnFrames the phase is turning, and from there up to kClearRateFrames it is
// standing. From kClearRateFrames on, the rate shows, which is the same count at which ClearShow
// starts to accept decide.
ClearPhase PhaseOf(int32_t waitCount) {
  if (waitCount < kClearTurnFrames) return ClearPhase::kTurning;
  return waitCount < kClearRateFrames ? ClearPhase::kStanding : ClearPhase::kWithRate;
}

}  // namespace

// Goes back to the state saved before the pause. Pass savedSubState_ to go on where it stopped, or
// kEntering to run its entry step again.
void GameFlow::Resume(int32_t subState) {
  state_ = savedState_;
  subState_ = subState;
}

void GameFlow::Message(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  input::UpdateInputHistory(input);
  input::FilterButtonEdges(input);
  if (PauseOrHotKeys(keys, out)) return;
  // The first frame moves from entering to running. Any other sub-state ends the frame without
  // drawing.
  if (subState_ == kEntering) subState_ = kRunning;
  else if (subState_ != kRunning) return;
  // Decide must be down now and up in the previous frame's history entry, so a held decide does
  // not close several messages one after another.
  const bool decidePressed =
      (input.buttons & input::kButtonDecide) != 0 &&
      (input::InputHistoryAt(input, input::HistoryRing::Buttons, 1) & input::kButtonDecide) == 0;
  if (decidePressed) {
    // Closing removes the oldest message, and the sounds it played go into this frame's output.
    // With kStay, the next message is drawn in this same frame.
    const NextState next = session_.CloseMessage();
    for (const base::SoundId id : session_.TakeSounds()) out.sounds.push_back(id);
    if (next != NextState::kStay) {
      Go(next == NextState::kClear ? GameState::kClear : GameState::kPlay);
      return;
    }
  }
  out.drawView = true;
  const auto& messages = session_.State().messages;
  // With no message, or an empty first text, the view is drawn without an overlay.
  if (messages.empty() || messages.front().empty()) return;
  out.overlay.kind = OverlayKind::kMessage;
  out.overlay.message = messages.front();
}

void GameFlow::Paused(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  // The replay save key uses up the frame before the menu opens or steps.
  if (ReplaySaveKey(keys, out)) return;
  if (subState_ == kEntering) {
    // The cursor is placed only on entry; later frames keep it where it was moved.
    pause_.Open();
    subState_ = kRunning;
  }
  switch (pause_.Step(input, out)) {
    case PauseChoice::kLeave:
      // Leaving goes to the editor in a test play. Otherwise it goes to the title, with the title
      // cursor on the run's play mode.
      nextScene_ = mode_.testPlay ? FlowScene::kEdit : FlowScene::kTitle;
      if (!mode_.testPlay) out.requests.titleCursor = static_cast<int32_t>(mode_.playMode);
      Go(GameState::kFadeOut);
      break;
    case PauseChoice::kRetry:
      session_.RetryFromPause(input::StepOf(input));
      out.requests.stageSetUp = true;
      Go(GameState::kStageStart);
      break;
    case PauseChoice::kResume:
      // Buttons are suppressed so the decide that closed the menu does not also act in play.
      session_.SuppressButtons();
      Resume(savedSubState_);
      break;
    case PauseChoice::kCancel:
      // With the retry item the interrupted state goes on where it was;
      // without, it is entered afresh.
      session_.SuppressButtons();
      Resume(pause_.HasRetry() ? savedSubState_ : kEntering);
      break;
    case PauseChoice::kNone: break;
  }
}

// Adding the clear rate also stores the best result.
void GameFlow::Clear(FlowFrame& out) {
  session_.AccountClear();
  // The high score record is only requested here; the session has already accounted the clear.
  out.requests.recordHighScore = true;
  Go(GameState::kClearShow);
}

void GameFlow::ClearShow(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  if (PauseOrHotKeys(keys, out)) return;
  if (subState_ == kEntering) {
    // waitCount_ starts at 0 on entry and rises once per drawn frame.
    waitCount_ = 0;
    subState_ = kRunning;
  }
  input::FilterButtonEdges(input);
  input::RepeatDirections(input);
  // Decide is accepted only once waitCount_ reaches kClearRateFrames, that is, once the rate is
  // shown.
  if ((input.buttons & input::kButtonDecide) != 0 && waitCount_ >= kClearRateFrames) {
    out.sounds.push_back(base::SoundId::kDecide);
    out.requests.advanceAfterClear = true;
    Go(GameState::kFadeOut);
    return;
  }
  out.drawView = true;
  // The count rises before it goes into the overlay, so the first drawn frame shows 1.
  waitCount_ += 1;
  out.overlay.kind = OverlayKind::kClearShow;
  out.overlay.waitCount = waitCount_;
  out.overlay.clearPhase = PhaseOf(waitCount_);
  // The turn grows with the count and is truncated. For example, at waitCount_ 100 it is 100 *
  // 0.01 * 1536 = 1536.
  out.overlay.turn = static_cast<int32_t>(waitCount_ * 0.01 * 1536);
  out.overlay.clearRate = progress_.clearRate;
}

// The sign stays at least a second, and only a decide pressed while it
// shows ends it: a button still held from play does not skip it unseen.
void GameFlow::GameOver(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  if (PauseOrHotKeys(keys, out)) return;
  if (subState_ == kEntering) {
    waitCount_ = 0;
    subState_ = kRunning;
  }
  input::FilterButtonEdges(input);
  // One second is the stage's frame rate held within the stage limits, so a frame rate of 60 waits
  // 60 frames.
  const int32_t oneSecond = std::clamp(stage_.settings.frameRate, stage::kMinFrameRate, stage::kMaxFrameRate);
  // The count stops at oneSecond, and only from then on is decide looked at.
  if (waitCount_ < oneSecond) {
    waitCount_ += 1;
  } else if ((input.buttons & input::kButtonDecide) != 0) {
    out.sounds.push_back(base::SoundId::kDecide);
    out.requests.recordHighScore = true;
    nextScene_ = FlowScene::kTitle;
    Go(GameState::kFadeOut);
    // The hand-over to the title is immediate and goes out alongside the fade-out request.
    out.handOver = {HandOverKind::kImmediate, FlowScene::kTitle, false};
    return;
  }
  out.drawView = true;
  out.overlay.kind = OverlayKind::kGameOver;
}

}  // namespace vh::game
