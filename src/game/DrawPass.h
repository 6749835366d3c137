// What the drawing pass of the game view shows, and what showing it advances.
// The play frame's bookkeeping and the view in the layer above share these
// rules, so that what is drawn and what is counted never disagree.
#pragma once

#include <cstdint>

#include "objects/Enemy.h"
#include "objects/GameObject.h"
#include "objects/Item.h"
#include "objects/Player.h"
#include "objects/Shot.h"
#include "objects/World.h"
#include "stage/StageSettings.h"

namespace vh::game {

inline constexpr int32_t kViewWidth = stage::kScreenWidthPixels;
inline constexpr int32_t kViewHeight = stage::kScreenHeightPixels;
// The frames the popup is drawn for.
inline constexpr int32_t kPopupFrames = 120;

// A sprite of the given size at `at` touches the 640 x 480 view.
bool OnScreen(objects::ScreenPos at, int32_t width, int32_t height);
// The object's sprite, placed from the current camera, touches the view.
bool OnScreen(const objects::GameObject& o, const objects::World& world);

// A character drawn as nothing this frame (transparent now or for good).
inline bool Hidden(const objects::Character& c) { return c.transparentNow != 0 || c.alwaysTransparent != 0; }

// A living character that the pass draws: present by the switch flags and on screen.
bool ShowsCharacter(const objects::Enemy& e, const objects::World& world);
// An item the pass draws: present, on screen and not transparent.
bool ShowsItem(const objects::Item& item, const objects::World& world);
// A shot the pass draws. Character shots other than lasting projectiles are
// left out while the player is dead.
bool ShowsShot(const objects::Shot& s, const objects::World& world, bool characterShot, bool playerDead);

// The play frame counts a drawing before the view draws it, so each count
// below includes the frame about to be drawn.

// The popup's timer counts its drawings, this one included.
inline bool ShowsPopup(int32_t timer) { return timer <= kPopupFrames; }

// The bar is drawn with a shown, living character while its timer runs.
inline bool ShowsHpBar(const objects::Character& c) { return c.dead == 0 && c.hpBar.timer > 0 && !Hidden(c); }

// Counted before each drawing of the bar: the first shows it as the change
// set it, each later one runs it down a frame further. The changed part
// shrinks over the first 60 drawings, the remaining part alone shows for the
// last 60.
void RunDownHpBar(objects::HpBar& bar);

}  // namespace vh::game
