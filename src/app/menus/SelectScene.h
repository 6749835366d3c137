// The select screen: the list of unlocked worlds or hell stages with their
// best results and clear marks, or the edit menu (play a user file, open
// the editor, back). Choosing loads the stage and hands over to the game.
#pragma once

#include <memory>

#include "app/menus/MenuRun.h"
#include "scene/Modal.h"
#include "scene/StateScene.h"

namespace vh::app {

class SelectScene final : public scene::StateScene {
 public:
  SelectScene(scene::SceneContext& context, MenuRun run);

  enum class State : int { kFadeIn = 0, kSelect = 1, kFadeOut = 2 };
  State Current() const { return CurrentState<State>(); }
  int ListScroll() const { return scroll_; }

 protected:
  void Enter() override;
  void RunState() override;

 private:
  bool ListMode() const;
  int ListLength() const;  // the unlocked worlds or hell stages
  void Draw(bool withCursor);
  void DrawList();
  void DrawEditMenu();
  void Select();
  void DecideInList();
  void DecideInEditMenu();
  void OpenUserFile();
  void Leave(scene::SceneId next);

  MenuRun run_;
  int scroll_ = 0;
  std::unique_ptr<scene::Modal> dialog_;
};

}  // namespace vh::app
