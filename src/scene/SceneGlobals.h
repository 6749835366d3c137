// The scene-change state every scene reads and writes.
#pragma once

namespace vh::scene {

// An id outside these four is allowed and means "no scene".
enum class SceneId : int { kTitle = 0, kSelect = 1, kGame = 2, kEdit = 3 };
inline constexpr int kSceneCount = 4;

// What the title menu chose.
enum class PlayModeId : int {
  kNormal = 0,
  kHell = 1,
  kEditMenu = 2,
  kReplay = 3,
  kQuit = 4,
};

struct SceneGlobals {
  SceneId CurrentScene = SceneId::kTitle;
  SceneId NextScene = SceneId::kTitle;
  SceneId PreviousScene = SceneId::kTitle;
  PlayModeId PlayMode = PlayModeId::kNormal;
};

}  // namespace vh::scene
