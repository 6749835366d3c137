// The simplest state scene, for testing the common update: it fades in,
// shows its backdrop (a bitmap slot, or black) and keeps the fade-out
// hand-over.
#pragma once

#include <functional>
#include <optional>

#include "scene/StateScene.h"

namespace vh::scene {

class PlaceholderScene : public StateScene {
 public:
  struct Setup {
    SceneId id = SceneId::kTitle;
    std::span<const int> bitmapIds;
    int backdropSlot = -1;  // drawn at (0, 0) every frame; -1 = clear to black
    std::function<void()> onEnter;  // e.g. start the scene's music
    std::optional<SceneId> leaveOnCancel;  // the scene a cancel press goes to
  };
  PlaceholderScene(SceneContext& context, Setup setup);

  enum class State : int { kFadeIn = 0, kIdle = 1, kFadeOut = 2 };
  State Current() const { return CurrentState<State>(); }

  // Starts the hand-over to `next`.
  void Leave(SceneId next);

 protected:
  void Enter() override;
  void RunState() override;

 private:
  void DrawBackdrop();
  Setup setup_;
};

}  // namespace vh::scene
