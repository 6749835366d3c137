/*
 * Implements FontFace on SDL_ttf. A shared TtfSession keeps the library initialised while any face
 * holds it. Each face sets its hinting, turns kerning off and works out its line metrics once.
 * Both render paths draw white ink, and TakeCoverage turns the surface into an alpha bitmap as
 * wide as the measured advance and as high as the metrics, so glyphs and lines fill fixed cells.
 */
#include "platform/fonts/TtfFontFace.h"

#include <algorithm>
#include <string>

namespace vh::platform {

std::shared_ptr<TtfSession> TtfSession::Start(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("TTF_Init: ") + TTF_GetError();
    return nullptr;
  }
  // The constructor is private, so make_shared cannot call it; the session is built with new and
  // handed straight to the shared_ptr.
  return std::shared_ptr<TtfSession>(new TtfSession());
}

TtfSession::~TtfSession() { TTF_Quit(); }

namespace {

int HintingOf(GlyphRendering rendering) {
  switch (rendering) {
    case GlyphRendering::Mono:
      return TTF_HINTING_MONO;
    case GlyphRendering::SmoothLight:
      return TTF_HINTING_LIGHT;
    case GlyphRendering::Smooth:
      break;
  }
  return TTF_HINTING_NORMAL;
}

}  // namespace

TtfFontFace::TtfFontFace(std::shared_ptr<TtfSession> session, TTF_Font* font, int pixelSize,
                         GlyphRendering rendering, std::optional<int> designDescent)
    : session_(std::move(session)), font_(font), pixelSize_(pixelSize), rendering_(rendering) {
  TTF_SetFontHinting(font_, HintingOf(rendering_));
  TTF_SetFontKerning(font_, 0);  // fixed character cells, as the game's texts expect
  // The rasteriser puts the baseline TTF_FontAscent rows down (that ascent is
  // already rounded away from the baseline); its descent is not.
  metrics_.ascent = TTF_FontAscent(font_);
  // The deeper of the two descents wins: if the rasteriser reports 3 rows and the design descent
  // is 4, lines get 4 rows below the baseline. A missing design descent counts as 0.
  metrics_.descent = std::max(-TTF_FontDescent(font_), designDescent.value_or(0));
  metrics_.height = metrics_.ascent + metrics_.descent;
  metrics_.lineSkip = TTF_FontLineSkip(font_);
}

TtfFontFace::~TtfFontFace() { TTF_CloseFont(font_); }

bool TtfFontFace::HasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

int TtfFontFace::Advance(char32_t c) const {
  if (!HasGlyph(c)) return 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  // A failed metrics query is treated like a missing glyph, and a negative advance is clamped to
  // 0.
  if (TTF_GlyphMetrics32(font_, c, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
  return std::max(advance, 0);
}

int TtfFontFace::MeasureLine(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // Copied because the library takes a NUL-terminated string, which a string_view need not be.
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font_, text.c_str(), &w, &h) != 0) return 0;
  return std::max(w, 0);
}

AlphaBitmap TtfFontFace::TakeCoverage(SDL_Surface* surface, int width) const {
  AlphaBitmap out;
  out.width = std::max(width, 0);
  out.height = metrics_.height;
  // The bitmap starts all zero, so areas the surface does not reach stay transparent, and a null
  // or unlockable surface yields a blank bitmap of the full size.
  out.alpha.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  if (surface == nullptr) return out;
  if (SDL_LockSurface(surface) == 0) {
    // Only the overlap is copied, so a surface larger than the cell is cropped.
    const int w = std::min(surface->w, out.width), h = std::min(surface->h, out.height);
    const auto* base = static_cast<const uint8_t*>(surface->pixels);
    const int bytes = surface->format->BytesPerPixel;
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = base + static_cast<ptrdiff_t>(y) * surface->pitch;
      for (int x = 0; x < w; ++x) {
        uint8_t a = 0;
        if (bytes == 1) {
          a = row[x] != 0 ? 255 : 0;  // one-bit render: index 0 is the background
        } else {
          Uint32 pixel = 0;
          // Copies up to four bytes of the pixel into a word and lets SDL_GetRGBA decode it with
          // the surface's own format. With white ink, the alpha alone carries the coverage.
          std::copy_n(row + static_cast<ptrdiff_t>(x) * bytes, std::min(bytes, 4),
                      reinterpret_cast<uint8_t*>(&pixel));
          Uint8 r, g, b;
          SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
        }
        out.alpha[static_cast<size_t>(y) * out.width + x] = a;
      }
    }
    SDL_UnlockSurface(surface);
  }
  // The surface is freed even when locking fails: every call hands ownership of its surface to
  // this method.
  SDL_FreeSurface(surface);
  return out;
}

AlphaBitmap TtfFontFace::RenderLine(std::string_view utf8) const {
  const int width = MeasureLine(utf8);
  // Empty or unmeasurable text skips rendering and gives a 0-wide bitmap of full height.
  if (width == 0) return TakeCoverage(nullptr, 0);
  const std::string text(utf8);
  const SDL_Color ink{255, 255, 255, 255};
  SDL_Surface* s = rendering_ == GlyphRendering::Mono ? TTF_RenderUTF8_Solid(font_, text.c_str(), ink)
                                                      : TTF_RenderUTF8_Blended(font_, text.c_str(), ink);
  return TakeCoverage(s, width);
}

AlphaBitmap TtfFontFace::RenderGlyph(char32_t c) const {
  const int width = Advance(c);
  if (width == 0) return TakeCoverage(nullptr, 0);
  const SDL_Color ink{255, 255, 255, 255};
  SDL_Surface* s = rendering_ == GlyphRendering::Mono ? TTF_RenderGlyph32_Solid(font_, c, ink)
                                                      : TTF_RenderGlyph32_Blended(font_, c, ink);
  return TakeCoverage(s, width);
}

}  // namespace vh::platform
