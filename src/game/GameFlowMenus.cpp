// The states that wait for the player: modal messages, the pause menu, the
// clear accounting and display, and the game over.
#include "game/GameFlow.h"

#include "input/FrameInput.h"
#include "input/InputFilters.h"
#include "objects/World.h"

namespace vh::game {

namespace {

constexpr int32_t kMenuRowStep = 16;

// The cursor's first row: the menu window is wider in a test play and
// taller with three items.
input::CursorPosition MenuOrigin(int32_t items, bool testPlay) {
  input::CursorPosition origin;
  origin.x = testPlay ? 224 : 240;
  origin.y = items == 3 ? 216 : 224;
  return origin;
}

ClearPhase PhaseOf(int32_t waitCount) {
  if (waitCount < kClearTurnFrames) return ClearPhase::kTurning;
  return waitCount < kClearRateFrames ? ClearPhase::kStanding : ClearPhase::kWithRate;
}

}  // namespace

void GameFlow::Resume(int32_t subState) {
  state_ = savedState_;
  subState_ = subState;
}

void GameFlow::Message(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  input::UpdateInputHistory(input);
  input::FilterButtonEdges(input);
  if (PauseOrHotKeys(keys, out)) return;
  if (subState_ == kEntering) subState_ = kRunning;
  else if (subState_ != kRunning) return;
  const bool decidePressed =
      (input.buttons & input::kButtonDecide) != 0 &&
      (input::InputHistoryAt(input, input::HistoryRing::Buttons, 1) & input::kButtonDecide) == 0;
  if (decidePressed) {
    const NextState next = session_.CloseMessage();
    TakeSessionSounds(out);
    if (next != NextState::kStay) {
      Go(next == NextState::kClear ? GameState::kClear : GameState::kPlay);
      return;
    }
  }
  out.drawView = true;
  const auto& messages = session_.State().messages;
  if (messages.empty() || messages.front().empty()) return;
  out.overlay.kind = OverlayKind::kMessage;
  out.overlay.message = messages.front();
}

void GameFlow::PauseMenu(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  if (ReplaySaveKey(keys, out)) return;
  const int32_t items = PauseMenuItems();
  const input::CursorPosition origin = MenuOrigin(items, mode_.testPlay);
  if (subState_ == kEntering) {
    cursor_.column = 0;
    cursor_.row = items - 1;
    cursor_.x = origin.x;
    cursor_.y = origin.y + kMenuRowStep * cursor_.row;
    subState_ = kRunning;
  }
  input::FilterButtonEdges(input);
  input::RepeatDirections(input);
  input::MoveMenuCursor(input, cursor_, 0, kMenuRowStep, origin.x, origin.y, 0, items - 1);
  input::PlayCursorSound(input, input::kCursorSoundVertical, base::SoundId::kCursor,
                         [&out](base::SoundId id) { out.sounds.push_back(id); });
  out.drawView = true;
  out.overlay.kind = OverlayKind::kPauseMenu;
  out.overlay.menuItems = items;
  out.overlay.toEditor = mode_.testPlay;
  out.overlay.cursorRow = cursor_.row;
  out.overlay.cursorX = cursor_.x;
  out.overlay.cursorY = cursor_.y;

  if ((input.buttons & input::kButtonDecide) != 0) {
    PlaySound(out, base::SoundId::kDecide);
    if (cursor_.row == 0) {
      nextScene_ = mode_.testPlay ? FlowScene::kEdit : FlowScene::kTitle;
      if (!mode_.testPlay) out.requests.titleCursor = static_cast<int32_t>(mode_.playMode);
      Go(GameState::kFadeOut);
    } else if (cursor_.row == 1 && items == 3) {
      session_.RetryFromPause(input::StepOf(input));
      out.requests.stageSetUp = true;
      Go(GameState::kStageStart);
    } else {
      session_.SuppressButtons();
      Resume(savedSubState_);
    }
  } else if ((input.buttons & input::kButtonCancel) != 0) {
    PlaySound(out, base::SoundId::kCancel);
    session_.SuppressButtons();
    Resume(items == 3 ? savedSubState_ : kEntering);
  }
}

// Adding the clear rate also stores the best result.
void GameFlow::Clear(FlowFrame& out) {
  session_.AccountClear();
  out.requests.recordHighScore = true;
  Go(GameState::kClearShow);
}

void GameFlow::ClearShow(input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  if (PauseOrHotKeys(keys, out)) return;
  if (subState_ == kEntering) {
    waitCount_ = 0;
    subState_ = kRunning;
  }
  input::FilterButtonEdges(input);
  input::RepeatDirections(input);
  if ((input.buttons & input::kButtonDecide) != 0 && waitCount_ >= kClearRateFrames) {
    PlaySound(out, base::SoundId::kDecide);
    out.requests.advanceAfterClear = true;
    Go(GameState::kFadeOut);
    return;
  }
  out.drawView = true;
  waitCount_ += 1;
  out.overlay.kind = OverlayKind::kClearShow;
  out.overlay.waitCount = waitCount_;
  out.overlay.clearPhase = PhaseOf(waitCount_);
  out.overlay.turn = static_cast<int32_t>(waitCount_ * 0.01 * 1536);
  out.overlay.clearRate = progress_.clearRate;
}

// No edge filter here: a button still held from play ends the game over.
void GameFlow::GameOver(const input::InputState& input, const FrameKeys& keys, FlowFrame& out) {
  if (PauseOrHotKeys(keys, out)) return;
  if ((input.buttons & input::kButtonDecide) != 0) {
    PlaySound(out, base::SoundId::kDecide);
    out.requests.recordHighScore = true;
    nextScene_ = FlowScene::kTitle;
    Go(GameState::kFadeOut);
    out.handOver = {HandOverKind::kImmediate, FlowScene::kTitle, false};
    return;
  }
  out.drawView = true;
  out.overlay.kind = OverlayKind::kGameOver;
}

}  // namespace vh::game
