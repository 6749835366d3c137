/*
 * Finds what the editor draws from: a loaded sheet by bitmap id, a definition's 32 x 32 cell on
 * its layer's sheet, and text in the 10-pixel font.
 */
#include "editor/scene/EditorPictures.h"

#include "draw/BitmapList.h"
#include "draw/Sprites.h"
#include "draw/TextOut.h"

namespace vh::editor {

namespace {

constexpr int kPicture = 32;

SheetPicture At(int slot, draw::Point at) { return {slot, {at.x, at.y, kPicture, kPicture}}; }

}  // namespace

const draw::SurfaceDesc& Sheet(const draw::DrawDevice& dd, int bitmapId) {
  return dd.SurfaceTable[static_cast<size_t>(bitmapId)];
}

std::optional<SheetPicture> PictureOf(const draw::DrawDevice& dd, Layer layer, int graphic, int facing, bool scaled) {
  if (graphic <= 0) return std::nullopt;
  switch (layer) {
    case Layer::kBlock: return At(draw::kBmpBlock, draw::sprites::BlockCell(graphic));
    case Layer::kItem: return At(draw::kBmpItem, draw::sprites::ItemCell(graphic, 0));
    // A character graphic with no sprite also yields nothing. Only characters let `scaled` choose
    // the slot, through SpriteSlot; blocks and items always use their own sheet.
    case Layer::kCharacter: {
      const auto sprite = draw::sprites::CharacterSprite(graphic, facing, 0, false, false);
      if (!sprite) return std::nullopt;
      return At(draw::sprites::SpriteSlot(dd, sprite->slot, scaled), sprite->at);
    }
  }
  return std::nullopt;
}

void Text10(draw::DrawDevice& dd, draw::Point at, std::string_view sjis) {
  draw::DDTextOut(dd, dd.BackBuffer, at, {10, 10}, Sheet(dd, draw::kBmpFont10), sjis);
}

}  // namespace vh::editor
