// The common shape of a scene: run once per frame by Update().
#pragma once

namespace vh::scene {

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void Update() = 0;
  // Frames per second measured by the frame step; only the game shows it.
  virtual void SetFps(int /*fps*/) {}
};

}  // namespace vh::scene
