// The game scene: runs the game's state machine once per frame and does what
// it asks for that needs devices or files: the game's pictures, the stage's
// background and music, sounds, records, the next stage, the fades and the
// hand-over to the next scene. Drawing reads the simulation, never changes it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "draw/SurfaceDesc.h"
#include "game/GameFlow.h"
#include "game/scene/FrameDrawing.h"
#include "game/scene/RunRecords.h"
#include "scene/Scene.h"
#include "scene/SceneContext.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::game {

// What the game scene needs beyond the scene context: the run it plays, its
// records and a way to load the stage that follows a clear.
struct GameRun {
  PlayProgress& progress;
  RunMode mode;
  RunRecords records;
  StageFileLoader loadStage;
  bool fixedFrameRate = false;  // the construction file fixes the frame rate
  draw::SystemFont* messageFont = nullptr;  // null without a Japanese face: messages stay blank
};

class GameScene : public scene::Scene {
 public:
  GameScene(scene::SceneContext& context, GameRun run);
  ~GameScene() override;
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  void Update() override;
  void SetFps(int fps) override { fps_ = fps; }

  const GameFlow& Flow() const { return flow_; }

 private:
  void Perform(const FlowRequests& requests);
  void EnterStage();
  void PlaySounds(const FlowFrame& frame);
  void HandOver(const HandOver& handOver);
  void ShowFailure(const std::string& message);

  scene::SceneContext& ctx_;
  GameRun run_;
  GameFlow flow_;
  draw::SurfaceDesc background_{};
  bool surfacesLoaded_ = false;
  FrameDrawing drawing_;
  int fps_ = 0;
};

}  // namespace vh::game
