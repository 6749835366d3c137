// Where the editor's drawing finds its pictures: the loaded sheets, the
// picture of a definition by layer, and the small bitmap-font text.
#pragma once

#include <optional>
#include <string_view>

#include "draw/DrawDevice.h"
#include "draw/Geometry.h"
#include "editor/Pen.h"

namespace vh::editor {

const draw::SurfaceDesc& Sheet(const draw::DrawDevice& dd, int bitmapId);

// A 32 x 32 picture: the sheet slot and the rectangle in it.
struct SheetPicture {
  int slot = 0;
  draw::Rect from;
};

// The standing picture of a definition of `layer` with `graphic`, a
// character facing `facing`; nothing for graphic 0. `scaled` chooses the
// slot the plain renderer draws scaled pictures from.
std::optional<SheetPicture> PictureOf(const draw::DrawDevice& dd, Layer layer, int graphic, int facing, bool scaled);

// Shift-JIS text in the 10-pixel bitmap font.
void Text10(draw::DrawDevice& dd, draw::Point at, std::string_view sjis);

}  // namespace vh::editor
