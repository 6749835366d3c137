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
  // Escape asks before it ends the program while this holds: a run under
  // way, or editing not yet saved.
  virtual bool AsksBeforeQuit() const { return false; }
};

}  // namespace vh::scene
