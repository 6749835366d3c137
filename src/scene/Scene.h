// The common shape of a scene: run once per frame by Update().
#pragma once

namespace vh::scene {

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void Update() = 0;
  // Frames per second measured by the frame step; only the game shows it.
  virtual void SetFps(int /*fps*/) {}
  // The program is about to close: keep what the user would lose.
  virtual void BeforeShutdown() {}
};

}  // namespace vh::scene
