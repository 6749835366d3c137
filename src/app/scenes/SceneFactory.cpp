/*
 * Builds the function the scene manager calls to make a scene. Each of the four ids gets its scene
 * type, built over the shared context with a run made fresh from application state at that moment.
 */
#include "app/scenes/SceneFactory.h"

#include "app/edit/EditorStarts.h"
#include "app/menus/MenuStarts.h"
#include "app/menus/SelectScene.h"
#include "app/menus/TitleScene.h"
#include "app/play/GameRunSetup.h"
#include "editor/scene/EditScene.h"
#include "game/scene/GameScene.h"

namespace vh::app {

SceneManager::Factory MakeSceneFactory(AppState& app) {
  return [&app](scene::SceneId id) -> std::unique_ptr<scene::Scene> {
    // The context is read on each call, so it must be set before the first switch. CreateScenes
    // sets it before it makes the manager.
    scene::SceneContext& context = *app.scenes.context;
    switch (id) {
      case scene::SceneId::kTitle: return std::make_unique<TitleScene>(context, MakeMenuRun(app));
      case scene::SceneId::kSelect: return std::make_unique<SelectScene>(context, MakeMenuRun(app));
      case scene::SceneId::kGame: return std::make_unique<game::GameScene>(context, MakeGameRun(app));
      case scene::SceneId::kEdit: return std::make_unique<editor::EditScene>(context, MakeEditRun(app));
    }
    // Any other id gives null.
    return nullptr;
  };
}

}  // namespace vh::app
