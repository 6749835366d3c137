// Pieces the title and select screens share: the menu cursor picture, the
// 32 x 32 bitmap-font texts and the fades of their first and last state.
#pragma once

#include <string_view>

#include "draw/SurfaceDesc.h"
#include "scene/MenuSteps.h"
#include "scene/SceneContext.h"

namespace vh::app {

// A picture the scene loaded, by bitmap id.
const draw::SurfaceDesc& MenuSurface(const scene::SceneContext& ctx, int id);

// The 32 x 32 cursor from (0, 0) of the accessory picture, with colour key.
void DrawMenuCursor(scene::SceneContext& ctx, int x, int y);

// Shift-JIS text in the 32 x 32 font.
void DrawText32(scene::SceneContext& ctx, int x, int y, std::string_view sjis);

// The fades and the decide and cancel presses of every menu screen.
using scene::CancelPressed;
using scene::DecidePressed;
using scene::FadeInStep;
using scene::FadeOutStep;

}  // namespace vh::app
