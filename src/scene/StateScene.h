// A scene driven by its state: the common update every scene shares runs the
// menu input filters, Enter() on the first frame (guarded: a raised text is
// logged and closes the application) and then the current state's handler.
// The state is the scene's own; each scene names its states with an enum.
#pragma once

#include <span>

#include "scene/Scene.h"
#include "scene/SceneContext.h"

namespace vh::scene {

class StateScene : public Scene {
 public:
  StateScene(SceneContext& context, std::span<const int> bitmapIds);
  ~StateScene() override;  // releases the scene's bitmaps

  void Update() final;

  // False until the first update has entered the scene, and again after a
  // hand-over, so that the next update enters it anew.
  bool Entered() const { return state_ != kNotEntered; }

 protected:
  // Loads the scene's bitmaps; raises "DDCreateSurfaceFromBitmapList Error".
  void LoadBitmaps();
  virtual void Enter() = 0;
  // Runs the handler of the current state.
  virtual void RunState() = 0;

  template <class State>
  State CurrentState() const {
    return static_cast<State>(state_);
  }
  template <class State>
  void SetState(State next) {
    state_ = static_cast<int>(next);
  }

  // The hand-over: when the fade-out is complete, clear to black, mark this
  // scene not entered and make NextScene current.
  void FinishLeaving(SceneId ownId);

  SceneContext& ctx;

 private:
  static constexpr int kNotEntered = -1;
  int state_ = kNotEntered;
  std::span<const int> bitmapIds_;
};

}  // namespace vh::scene
