// The game scene's state machine: fade-in, stage-start banner, play, modal
// messages, pause menu, clear, clear display, game over and fade-out. Pure:
// what needs files, devices or drawing comes back in each frame's FlowFrame
// and the scene above performs it.
#pragma once

#include <cstdint>

#include "game/FlowFrame.h"
#include "game/PauseMenu.h"
#include "game/PlaySession.h"

namespace vh::game {

class GameFlow {
 public:
  // `stage` is the current stage; it must outlive the flow, and a stage that
  // follows after a clear replaces its content in place. `runBegins` is false
  // when the game scene came from itself (a stage change within the run).
  GameFlow(PlayProgress& progress, RunMode mode, const stage::Stage& stage, bool runBegins);
  // A copy that goes on exactly as `other` would, into `progress`; give it a
  // copy of other's progress for a run of its own.
  GameFlow(const GameFlow& other, PlayProgress& progress);
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;

  // One displayed frame. `input` is the scene's record of this frame (its
  // history lives in it); `keys` what the frame's keys ask besides; `replay`
  // the replay input in playback, else null.
  FlowFrame Step(input::InputState& input, const FrameKeys& keys, SubStepSource* replay = nullptr);

  // The scene AdvanceAfterClear chose; taken when the fade-out completes.
  void SetNextScene(FlowScene scene) { nextScene_ = scene; }
  // The construction file's switch that hides the stage behind the pause
  // menu: the view is then not drawn there.
  void SetStageHiddenWhilePaused(bool hidden) { stageHiddenWhilePaused_ = hidden; }
  // The palette that summons and shot drops build from; it must outlive the flow.
  void SetPalette(const stage::Palette* palette) { session_.SetPalette(palette); }

  GameState State() const { return state_; }
  FlowScene NextScene() const { return nextScene_; }
  const PlaySession& Session() const { return session_; }
  bool StageHiddenWhilePaused() const { return stageHiddenWhilePaused_; }

 private:
  static constexpr int32_t kEntering = 0;
  static constexpr int32_t kRunning = 1;

  void Enter(const input::InputState& input, FlowFrame& out);
  void FadeIn(FlowFrame& out);
  void StageStart(FlowFrame& out);
  void Play(input::InputState& input, const FrameKeys& keys, SubStepSource* replay, FlowFrame& out);
  void Message(input::InputState& input, const FrameKeys& keys, FlowFrame& out);
  void Paused(input::InputState& input, const FrameKeys& keys, FlowFrame& out);
  void Clear(FlowFrame& out);
  void ClearShow(input::InputState& input, const FrameKeys& keys, FlowFrame& out);
  void GameOver(input::InputState& input, const FrameKeys& keys, FlowFrame& out);
  void FadeOut(FlowFrame& out);
  void CountStillDrawing(const FlowFrame& out);

  // The pause key and the replay save keys that play and the menu-like
  // states check first; true when the frame is used up.
  bool PauseOrHotKeys(const FrameKeys& keys, FlowFrame& out);
  // A replay save key with records to save asks for the save dialog and uses
  // the frame up; one whose attempt is empty only sounds the error.
  bool ReplaySaveKey(const FrameKeys& keys, FlowFrame& out);
  void Resume(int32_t subState);
  void Go(GameState state, int32_t subState = kEntering);

  PlayProgress& progress_;
  RunMode mode_;
  const stage::Stage& stage_;
  PlaySession session_;
  bool runBegins_;
  GameState state_ = GameState::kEntry;
  int32_t subState_ = kEntering;
  int32_t waitCount_ = 0;
  int32_t fadeFrame_ = 0;
  GameState savedState_ = GameState::kPlay;
  int32_t savedSubState_ = kEntering;
  FlowScene nextScene_ = FlowScene::kTitle;
  bool replayRestart_ = false;
  PauseMenu pause_;
  bool stageHiddenWhilePaused_ = false;
};

}  // namespace vh::game
