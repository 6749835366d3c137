#include "ViewDevice.h"

#include "game/view/GamePictures.h"

namespace vh::game::view::test {
namespace {

// The game's pictures without the system-memory copies of the sheets, so the
// tests choose when the plain kind has those to fall back on.
constexpr int kVideoSheets[] = {
    draw::kBmpWindow,     draw::kBmpFont32,     draw::kBmpFont16,           draw::kBmpFont10,
    draw::kBmpBlock,      draw::kBmpCharacter1, draw::kBmpCharacter1Mirror, draw::kBmpCharacter2,
    draw::kBmpCharacter2Mirror, draw::kBmpCharacter3, draw::kBmpCharacter3Mirror, draw::kBmpCharacter4,
    draw::kBmpCharacter4Mirror, draw::kBmpShot, draw::kBmpItem, draw::kBmpAccessory, draw::kBmpFontSP};

}  // namespace

ViewDevice::ViewDevice(int colorBits, int direct3D)
    : dd(std::make_unique<draw::DrawDevice>(diag, VH_GAME_DIR)) {
  draw::DDInitParams params;
  params.direct3D = direct3D;
  params.colorBits = colorBits;
  ready = draw::DDInit(*dd, params) && LoadGamePictures(*dd, kVideoSheets);
}

ViewDevice::~ViewDevice() { draw::DDRelease(*dd); }

}  // namespace vh::game::view::test
