/*
 * Keeps at most one live scene in an array indexed by scene id. Switch destroys the others before
 * making the wanted one, and UpdateCurrent drives whichever scene the globals name.
 */
#include "app/scenes/SceneManager.h"

#include "scene/SceneError.h"

namespace vh::app {

namespace {

using scene::SceneId;

std::optional<size_t> SlotOf(SceneId id) {
  const int value = static_cast<int>(id);
  // Ids outside 0 to kSceneCount - 1 have no slot.
  if (value < 0 || value >= scene::kSceneCount) return std::nullopt;
  return static_cast<size_t>(value);
}

}  // namespace

scene::Scene* SceneManager::Get(SceneId id) const {
  const auto slot = SlotOf(id);
  return slot ? scenes_[*slot].get() : nullptr;
}

void SceneManager::Destroy(SceneId id) {
  if (const auto slot = SlotOf(id)) scenes_[*slot].reset();
}

void SceneManager::Switch(SceneId id) {
  // A scene that is already alive is kept, and the others are left as they are.
  if (Get(id) != nullptr) return;
  for (int other = 0; other < scene::kSceneCount; ++other) {
    // The other scenes are destroyed first, so the old scene is gone before the new one's
    // constructor runs.
    if (static_cast<SceneId>(other) != id) Destroy(static_cast<SceneId>(other));
  }
  const auto slot = SlotOf(id);
  // An out-of-range id ends here with every scene destroyed.
  if (!slot) return;
  std::unique_ptr<scene::Scene> created;
  try {
    created = factory_(id);
  } catch (const std::bad_alloc&) {
    created.reset();
  }
  if (!created) throw scene::SceneError(scene::kCreateError);
  scenes_[*slot] = std::move(created);
}

void SceneManager::UpdateCurrent() {
  if (scene::Scene* current = Get(globals_.CurrentScene)) current->Update();
}

void SceneManager::DestroyAll() {
  for (int id = 0; id < scene::kSceneCount; ++id) Destroy(static_cast<SceneId>(id));
}

}  // namespace vh::app
