// The scene-change state every scene reads and writes.
#pragma once

#include "base/PlayMode.h"

namespace vh::scene {

// An id outside these four is allowed and means "no scene".
enum class SceneId : int { kTitle = 0, kSelect = 1, kGame = 2, kEdit = 3 };
inline constexpr int kSceneCount = 4;

struct SceneGlobals {
  SceneId CurrentScene = SceneId::kTitle;
  SceneId NextScene = SceneId::kTitle;
  SceneId PreviousScene = SceneId::kTitle;
  base::PlayMode PlayMode = base::PlayMode::kNormal;
};

}  // namespace vh::scene
