// Drawing of the runtime objects at their screen positions: characters and
// the player, defeat animations, hit-point bars, shots, items and the marks
// of carried items. Cells are read from the animation cursors, which the
// play frame has already advanced for this drawing.
#pragma once

#include "draw/DrawDevice.h"
#include "objects/Enemy.h"
#include "objects/Item.h"
#include "objects/Player.h"
#include "objects/Shot.h"

namespace vh::game::view {

void DrawPlayer(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Player& p,
                objects::ScreenPos at);
void DrawEnemy(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Enemy& e, objects::ScreenPos at);

// The picture burst into four quarters flying apart, `deathTimer` frames
// into the defeat (the play frame counts that frame before it is drawn).
void DrawDeath(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Character& c,
               objects::ScreenPos at, bool isPlayer);

// The bar above the sprite: frame, remaining hit points, and the part just
// lost (right of the remaining part) or gained (its last pixels).
void DrawHpBar(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Character& c,
               objects::ScreenPos at);

void DrawShot(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Shot& s, objects::ScreenPos at);
void DrawItem(draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Item& item, objects::ScreenPos at);

// The 16 x 16 mark of an item graphic centred above a sprite of `width`
// whose top-left is `at`.
void DrawItemMark(draw::DrawDevice& dd, draw::SurfaceDesc& dst, int graphic, int picture,
                  objects::ScreenPos at, int width);

}  // namespace vh::game::view
