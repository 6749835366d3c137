// The game scene: runs the game's state machine once per frame through the
// flow host and is the window's side of it: the game's pictures, the stage's
// background, music and pace, sounds, message boxes, the replay save dialog,
// the fades and the hand-over to the next scene. Drawing reads the
// simulation, never changes it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "draw/SurfaceDesc.h"
#include "game/ReplayLog.h"
#include "game/scene/FlowDevices.h"
#include "game/scene/FlowHost.h"
#include "game/scene/FrameDrawing.h"
#include "scene/Modal.h"
#include "scene/Scene.h"
#include "scene/SceneContext.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::game {

// Opens the dialog that saves `log` as a replay, with `proposed` as the
// name offered (empty: none); it finishes when saved or cancelled.
using ReplaySaveDialog =
    std::function<std::unique_ptr<scene::Modal>(const std::filesystem::path& proposed, const ReplayLog& log)>;

// What the game scene needs beyond the scene context: the run it plays (its
// records, the loader of the stage that follows a clear, the replays) and
// the window's settings for it.
struct GameRun {
  FlowRun flow;
  bool fixedFrameRate = false;  // the construction file fixes the frame rate
  draw::SystemFont* messageFont = nullptr;  // null without a Japanese face: messages stay blank
  const std::filesystem::path& stageFile;  // the file of the stage played, which names its replays
  ReplaySaveDialog saveReplay;  // null: the save keys have no dialog to open
};

class GameScene : public scene::Scene, private FlowDevices {
 public:
  GameScene(scene::SceneContext& context, GameRun run);
  ~GameScene() override;
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  void Update() override;
  void SetFps(int fps) override { fps_ = fps; }
  // Every state of a run asks, but the game-over sign, which has ended it.
  bool AsksBeforeQuit() const override { return host_.Flow().State() != GameState::kGameOver; }

 private:
  void EnterStage(const stage::StageSettings& settings, int32_t bestScore) override;
  void LoadGamePictures() override;
  void ShowFailure(const std::string& message) override;
  void StopOnFailure(const std::string& message) override;
  void SetTitleCursor(int32_t row) override;

  // The replay save key pressed this frame: F1 for this attempt, F2 for the
  // one before; none in playback.
  std::optional<ReplaySaveKey> ReplaySaveKeyPressed(uint16_t directKeys) const;
  void OpenReplaySave(ReplayAttempt attempt);
  void PlaySounds(const FlowFrame& frame);
  void HandOver(const HandOver& handOver);

  scene::SceneContext& ctx_;
  GameRun run_;
  FlowHost host_;
  draw::SurfaceDesc background_{};
  bool surfacesLoaded_ = false;
  FrameDrawing drawing_;
  int fps_ = 0;
  uint16_t heldKeys_ = 0;  // the direct keys of the last frame: saves start on a press
  std::unique_ptr<scene::Modal> modal_;
};

}  // namespace vh::game
