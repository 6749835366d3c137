// The scene's entry, the fades, the stage-start banner and the play state.
#include "game/GameFlow.h"

#include <utility>

#include "input/FrameInput.h"
#include "input/InputFilters.h"
#include "objects/World.h"

namespace vh::game {

GameFlow::GameFlow(PlayProgress& progress, RunMode mode, const stage::Stage& stage, bool runBegins)
    : progress_(progress), mode_(mode), stage_(stage), session_(progress, mode), runBegins_(runBegins), pause_(mode) {}

GameFlow::GameFlow(const GameFlow& o, PlayProgress& progress)
    : progress_(progress),
      mode_(o.mode_),
      stage_(o.stage_),
      session_(o.session_, progress),
      runBegins_(o.runBegins_),
      state_(o.state_),
      subState_(o.subState_),
      waitCount_(o.waitCount_),
      fadeFrame_(o.fadeFrame_),
      savedState_(o.savedState_),
      savedSubState_(o.savedSubState_),
      nextScene_(o.nextScene_),
      replayRestart_(o.replayRestart_),
      pause_(o.pause_),
      stageHiddenWhilePaused_(o.stageHiddenWhilePaused_) {}

FlowFrame GameFlow::Step(input::InputState& input, const FrameKeys& keys, SubStepSource* replay) {
  FlowFrame out;
  if (state_ == GameState::kEntry) Enter(input, out);
  out.state = state_;
  switch (state_) {
    case GameState::kFadeIn: FadeIn(out); break;
    case GameState::kStageStart: StageStart(out); break;
    case GameState::kPlay: Play(input, keys, replay, out); break;
    case GameState::kMessage: Message(input, keys, out); break;
    case GameState::kPauseMenu: Paused(input, keys, out); break;
    case GameState::kClear: Clear(out); break;
    case GameState::kClearShow: ClearShow(input, keys, out); break;
    case GameState::kGameOver: GameOver(input, keys, out); break;
    case GameState::kFadeOut: FadeOut(out); break;
    case GameState::kEntry: break;
  }
  CountStillDrawing(out);
  return out;
}

// Every drawing of the view outside the play state moves the popup's time and
// the hit-point bars on; the play frame keeps its own count.
void GameFlow::CountStillDrawing(const FlowFrame& out) {
  if (!out.drawView || out.state == GameState::kPlay) return;
  if (out.state == GameState::kPauseMenu && stageHiddenWhilePaused_) return;
  session_.CountStillFrame();
}

// A run that begins here is reset and takes its first life (the result does
// not matter: a new run always has one); every entry sets the stage up.
void GameFlow::Enter(const input::InputState& input, FlowFrame& out) {
  out.requests.entered = true;
  if (runBegins_) {
    out.requests.loadSurfaces = true;
    ResetRunProgress(progress_, mode_);
    session_.ReleaseButtons();
    out.requests.emptyReplayLogs = mode_.playMode != base::PlayMode::kReplay;
    UseLife(progress_, mode_);
    runBegins_ = false;
  }
  out.requests.outOfMemory = !session_.SetStage(stage_, input::StepOf(input));
  out.requests.stageSetUp = true;
  Go(GameState::kFadeIn);
}

void GameFlow::FadeIn(FlowFrame& out) {
  out.drawView = true;
  fadeFrame_ += 1;
  out.fade = {FadeKind::kIn, fadeFrame_, fadeFrame_ >= kFadeFrames};
  if (out.fade.finishes) Go(GameState::kStageStart);
}

void GameFlow::StageStart(FlowFrame& out) {
  out.drawView = true;
  waitCount_ += 1;
  if (waitCount_ < kBannerFrames) {
    out.overlay.kind = OverlayKind::kBanner;
    out.overlay.stage = progress_.stage;
    out.overlay.editMenuBanner = mode_.playMode == base::PlayMode::kEditMenu;
    return;
  }
  session_.EndStageStartBanner();
  Go(GameState::kPlay);
}

// The history keeps what play reads, for a message that may follow.
void GameFlow::Play(input::InputState& input, const FrameKeys& keys, SubStepSource* replay,
                    FlowFrame& out) {
  const input::StepInput held = session_.KeysAllowed(input::StepOf(input));
  input::UpdateInputHistory(input, held);
  FrameResult frame =
      PauseOrHotKeys(keys, out) ? session_.SkipFrame(held) : session_.RunPlayFrame(held, replay);
  for (const base::SoundId id : std::exchange(frame.sounds, {})) out.sounds.push_back(id);
  out.drawView = !frame.endedEarly;
  switch (frame.next) {
    case NextState::kStageStart:  // a miss with a life left: the stage was set up again
      out.requests.stageSetUp = true;
      Go(GameState::kStageStart);
      break;
    case NextState::kMessage: Go(GameState::kMessage); break;
    case NextState::kClear: Go(GameState::kClear); break;
    case NextState::kGameOver: Go(GameState::kGameOver); break;
    case NextState::kFadeOut:  // the replay ran out: it starts again
      nextScene_ = FlowScene::kGame;
      replayRestart_ = true;
      Go(GameState::kFadeOut);
      break;
    case NextState::kStay:
    case NextState::kPlay: break;
  }
  out.play = std::move(frame);
}

void GameFlow::FadeOut(FlowFrame& out) {
  fadeFrame_ += 1;
  out.fade = {FadeKind::kOut, fadeFrame_, fadeFrame_ >= kFadeFrames};
  if (!out.fade.finishes) return;
  out.handOver = {HandOverKind::kAfterFade, nextScene_, replayRestart_};
  replayRestart_ = false;
  state_ = GameState::kEntry;
  subState_ = kEntering;
}

// Every stage set-up leads into the banner, which counts from its start.
void GameFlow::Go(GameState state, int32_t subState) {
  state_ = state;
  subState_ = subState;
  if (state == GameState::kFadeIn || state == GameState::kFadeOut) fadeFrame_ = 0;
  if (state == GameState::kStageStart) waitCount_ = 0;
}

bool GameFlow::PauseOrHotKeys(const FrameKeys& keys, FlowFrame& out) {
  if ((keys.direct & input::kKeySpace) != 0) {
    out.sounds.push_back(base::SoundId::kDecide);
    savedState_ = state_;
    savedSubState_ = subState_;
    Go(GameState::kPauseMenu);
    return true;
  }
  return ReplaySaveKey(keys, out);
}

bool GameFlow::ReplaySaveKey(const FrameKeys& keys, FlowFrame& out) {
  if (!keys.replaySave) return false;
  if (keys.replaySave->empty) {
    out.sounds.push_back(base::SoundId::kError);
    return false;
  }
  out.sounds.push_back(base::SoundId::kDecide);
  out.requests.saveReplay = keys.replaySave->attempt;
  return true;
}

}  // namespace vh::game
