// The title screen: the fades, the music and the title menu over its model
// and view. Choosing an entry goes on to the select screen, plays back a
// replay file, or closes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/menus/MenuRun.h"
#include "app/menus/TitleMenu.h"
#include "scene/Modal.h"
#include "scene/StateScene.h"

namespace vh::app {

class TitleScene final : public scene::StateScene {
 public:
  TitleScene(scene::SceneContext& context, MenuRun run);

  enum class State : int { kFadeIn = 0, kMenu = 1, kFadeOut = 2 };
  State Current() const { return CurrentState<State>(); }
  // The play modes of the entries shown, top to bottom.
  const std::vector<base::PlayMode>& Entries() const { return menu_->Entries(); }

 protected:
  void Enter() override;
  void RunState() override;

 private:
  void Draw(bool withCursor);
  void Menu();
  void Choose(base::PlayMode entry);
  void OpenReplay();
  void Leave(scene::SceneId next);

  MenuRun run_;
  std::optional<TitleMenu> menu_;  // made on entering, from the construction file
  std::unique_ptr<scene::Modal> dialog_;
};

}  // namespace vh::app
