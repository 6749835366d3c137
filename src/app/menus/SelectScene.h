// The select screen: the fades and the select menu over its model and view
// (the list of unlocked worlds or hell stages, or the edit menu). Choosing
// loads the stage and hands over to the game, the editor or the title.
#pragma once

#include <memory>
#include <optional>

#include "app/menus/MenuRun.h"
#include "app/menus/SelectMenu.h"
#include "scene/Modal.h"
#include "scene/StateScene.h"

namespace vh::app {

class SelectScene final : public scene::StateScene {
 public:
  SelectScene(scene::SceneContext& context, MenuRun run);

  enum class State : int { kFadeIn = 0, kSelect = 1, kFadeOut = 2 };
  State Current() const { return CurrentState<State>(); }
  int ListScroll() const { return menu_->Scroll(); }

 protected:
  void Enter() override;
  void RunState() override;

 private:
  void Draw(bool withCursor);
  void Select();
  void Carry(const SelectStep& step);
  void CarryEditMenu(SelectRequest request);
  void Start(int entry);
  void BackToTitle();
  void OpenUserFile();
  void Leave(scene::SceneId next);

  MenuRun run_;
  std::optional<SelectMenu> menu_;  // made on entering, for the play mode chosen on the title
  std::unique_ptr<scene::Modal> dialog_;
};

}  // namespace vh::app
