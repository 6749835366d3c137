#include "app/scenes/SceneFactory.h"

#include "app/menus/MenuStarts.h"
#include "app/menus/SelectScene.h"
#include "app/menus/TitleScene.h"
#include "app/play/GameRunSetup.h"
#include "game/scene/GameScene.h"
#include "scene/PlaceholderScene.h"

namespace vh::app {

namespace {

// The editor is not built yet: its scene fades in to black and goes back to
// the select screen on cancel.
scene::PlaceholderScene::Setup EditorPlaceholder() {
  scene::PlaceholderScene::Setup setup;
  setup.id = scene::SceneId::kEdit;
  setup.leaveOnCancel = scene::SceneId::kSelect;
  return setup;
}

}  // namespace

SceneManager::Factory MakeSceneFactory(AppState& app) {
  return [&app](scene::SceneId id) -> std::unique_ptr<scene::Scene> {
    scene::SceneContext& context = *app.scenes.context;
    switch (id) {
      case scene::SceneId::kTitle: return std::make_unique<TitleScene>(context, MakeMenuRun(app));
      case scene::SceneId::kSelect: return std::make_unique<SelectScene>(context, MakeMenuRun(app));
      case scene::SceneId::kGame: return std::make_unique<game::GameScene>(context, MakeGameRun(app));
      case scene::SceneId::kEdit: break;
    }
    return std::make_unique<scene::PlaceholderScene>(context, EditorPlaceholder());
  };
}

}  // namespace vh::app
