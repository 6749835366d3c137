/*
 * Opens its own FreeType library and face for this one query, scales the face's design descender
 * to the requested size and rounds it up to whole pixel rows. The handles close themselves on
 * every return.
 */
#include "platform/fonts/FaceDescent.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <type_traits>

namespace vh::platform {
namespace {

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using FaceHandle = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

constexpr FT_Pos kOnePixel = 64;  // FreeType sizes are 26.6 fixed point

}  // namespace

std::optional<int> DesignDescent(const FaceLocation& location, int pixelSize) {
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0) return std::nullopt;
  const LibraryHandle library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Face(library.get(), location.file.c_str(), location.index, &rawFace) != 0) return std::nullopt;
  const FaceHandle face(rawFace);
  if (!FT_IS_SCALABLE(face.get())) return std::nullopt;
  // The size is given in 26.6 points at 72 dpi, so one point is one pixel and the scaled metrics
  // come out in 26.6 pixels.
  if (FT_Set_Char_Size(face.get(), 0, pixelSize * kOnePixel, 72, 72) != 0) return std::nullopt;
  const FT_Pos below = -FT_MulFix(face->descender, face->size->metrics.y_scale);
  if (below <= 0) return 0;
  // The descender is negative, so its negation is the depth below the baseline, and this division
  // rounds it up: 200 (3.125 pixels) gives (200 + 63) / 64 = 4 rows.
  return static_cast<int>((below + kOnePixel - 1) / kOnePixel);
}

}  // namespace vh::platform
