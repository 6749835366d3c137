// Steps every menu screen takes: the fades of its first and last state and
// the decide and cancel presses.
#pragma once

#include "scene/SceneContext.h"

namespace vh::scene {

// One frame of the fade from black, or to black; true when it completes.
bool FadeInStep(SceneContext& ctx);
bool FadeOutStep(SceneContext& ctx);

// A decision counts only in a frame without a direction.
bool DecidePressed(const SceneContext& ctx);
bool CancelPressed(const SceneContext& ctx);

}  // namespace vh::scene
