#include "ViewDevice.h"

namespace vh::game::view::test {
namespace {

// The game's own pictures, as the scene loads them on entry.
constexpr int kGameBitmaps[] = {draw::kBmpWindow,
                                draw::kBmpFont32,
                                draw::kBmpFont16,
                                draw::kBmpFont10,
                                draw::kBmpBlock,
                                draw::kBmpCharacter1,
                                draw::kBmpCharacter1Mirror,
                                draw::kBmpCharacter2,
                                draw::kBmpCharacter2Mirror,
                                draw::kBmpCharacter3,
                                draw::kBmpCharacter3Mirror,
                                draw::kBmpCharacter4,
                                draw::kBmpCharacter4Mirror,
                                draw::kBmpShot,
                                draw::kBmpItem,
                                draw::kBmpAccessory,
                                draw::kBmpFontSP};

}  // namespace

ViewDevice::ViewDevice(int colorBits, int direct3D)
    : dd(std::make_unique<draw::DrawDevice>(diag, VH_GAME_DIR)) {
  draw::DDInitParams params;
  params.direct3D = direct3D;
  params.colorBits = colorBits;
  const std::string palette = dd->bitmapList[draw::kBmpPalette].fileName;
  ready = draw::DDInit(*dd, params) && draw::DDLoadPaletteFromFile(*dd, dd->TruePalette, palette) &&
          draw::DDSetTransmit(*dd, palette);
  dd->ShownPalette = dd->TruePalette;
  ready = ready && draw::DDCreateSurfaceFromBitmapList(*dd, kGameBitmaps);
}

ViewDevice::~ViewDevice() { draw::DDRelease(*dd); }

}  // namespace vh::game::view::test
