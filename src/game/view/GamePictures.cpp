/*
 * The fixed list of 27 bitmaps a game run loads, and their loading. The palette file named by the
 * palette entry fills TruePalette and sets the transmit colour. ShownPalette then starts as a copy
 * of it, and only after that are the surfaces created.
 */
#include "game/view/GamePictures.h"

#include <array>
#include <string_view>

#include "draw/BitmapList.h"
#include "draw/PaletteOps.h"
#include "draw/Surfaces.h"

namespace vh::game::view {

namespace {

using namespace vh::draw;

constexpr std::array<int, 27> kGameBitmaps{
    kBmpFont32,           kBmpFont16,           kBmpFont10,
    kBmpBlock,            kBmpCharacter1,       kBmpCharacter1Mirror,
    kBmpCharacter2,       kBmpCharacter2Mirror, kBmpCharacter3,
    kBmpCharacter3Mirror, kBmpCharacter4,       kBmpCharacter4Mirror,
    kBmpShot,             kBmpCharacter1System, kBmpCharacter1MirrorSystem,
    kBmpCharacter2System, kBmpCharacter2MirrorSystem, kBmpCharacter3System,
    kBmpCharacter3MirrorSystem, kBmpCharacter4System, kBmpCharacter4MirrorSystem,
    kBmpShotSystem,       kBmpItem,             kBmpItemSystem,
    kBmpAccessory,        kBmpWindow,           kBmpFontSP};

}  // namespace

std::span<const int> GameBitmaps() { return kGameBitmaps; }

bool LoadGamePictures(DrawDevice& dd, std::span<const int> bitmaps) {
  const std::string_view palette = dd.bitmapList[kBmpPalette].fileName;
  // Short-circuit: a palette failure returns false before any surface is created or the shown
  // palette is touched.
  if (!DDLoadPaletteFromFile(dd, dd.TruePalette, palette) || !DDSetTransmit(dd, palette)) return false;
  dd.ShownPalette = dd.TruePalette;
  // The result is false if any listed bitmap cannot be created.
  return DDCreateSurfaceFromBitmapList(dd, bitmaps);
}

}  // namespace vh::game::view
