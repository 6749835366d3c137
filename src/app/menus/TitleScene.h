// The title screen: the logo and the entries the construction file enables
// (normal worlds, hell stages, edit menu), then replay and quit. Choosing
// one goes on to the select screen, plays back a replay file, or closes.
#pragma once

#include <memory>
#include <vector>

#include "app/menus/MenuRun.h"
#include "base/PlayMode.h"
#include "scene/Modal.h"
#include "scene/StateScene.h"

namespace vh::app {

class TitleScene final : public scene::StateScene {
 public:
  TitleScene(scene::SceneContext& context, MenuRun run);

  enum class State : int { kFadeIn = 0, kMenu = 1, kFadeOut = 2 };
  State Current() const { return CurrentState<State>(); }
  // The play modes of the entries shown, top to bottom.
  const std::vector<base::PlayMode>& Entries() const { return entries_; }

 protected:
  void Enter() override;
  void RunState() override;

 private:
  void Draw(bool withCursor);
  void Menu();
  void Decide();
  void OpenReplay();
  void Leave(scene::SceneId next);

  MenuRun run_;
  std::vector<base::PlayMode> entries_;
  int enabledCount_ = 0;
  std::unique_ptr<scene::Modal> dialog_;
};

}  // namespace vh::app
