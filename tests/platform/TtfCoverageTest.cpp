// The faces of the fonts library against the rasteriser they drive: a
// rendered line keeps every pixel the rasteriser inks for the same text, the
// rows the tails of g, j, p, q, y and the underscore reach below the
// baseline included.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "base/ShiftJis.h"
#include "platform/TextEncoding.h"
#include "platform/fonts/FontLibrary.h"

namespace vh::platform {
namespace {

long Coverage(const AlphaBitmap& b) { return std::accumulate(b.alpha.begin(), b.alpha.end(), 0L); }

// The coverage of a rasteriser's surface: alpha of a blended one, 255 for
// every pixel of a one-bit one other than the background index.
long Coverage(SDL_Surface* s) {
  long sum = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (s->format->BytesPerPixel == 1) {
        sum += row[x] != 0 ? 255 : 0;
      } else {
        sum += reinterpret_cast<const uint32_t*>(row)[x] >> 24;
      }
    }
  }
  SDL_UnlockSurface(s);
  return sum;
}

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct Rendering {
  GlyphRendering rendering;
  int hinting;  // what the face sets for it
  int size;
};

// Every line in `utf8Lines` has the same coverage from the face as from the
// rasteriser driven directly.
void ExpectWholeLines(FontLibrary& library, const Rendering& r,
                      const std::vector<std::string>& utf8Lines) {
  const auto location = library.FindJapaneseGothic();
  ASSERT_TRUE(location.has_value());
  std::string error;
  const auto face = library.OpenFace(*location, r.size, r.rendering, error);
  ASSERT_NE(face, nullptr) << error;
  const std::unique_ptr<TTF_Font, FontCloser> raw(
      TTF_OpenFontIndex(location->file.c_str(), r.size, location->index));
  ASSERT_NE(raw, nullptr) << TTF_GetError();
  TTF_SetFontHinting(raw.get(), r.hinting);
  TTF_SetFontKerning(raw.get(), 0);
  const SDL_Color ink{255, 255, 255, 255};
  for (const std::string& text : utf8Lines) {
    SDL_Surface* s = r.rendering == GlyphRendering::Mono
                         ? TTF_RenderUTF8_Solid(raw.get(), text.c_str(), ink)
                         : TTF_RenderUTF8_Blended(raw.get(), text.c_str(), ink);
    ASSERT_NE(s, nullptr) << TTF_GetError();
    EXPECT_EQ(Coverage(face->RenderLine(text)), Coverage(s))
        << text << " at " << r.size << " px, rendering " << static_cast<int>(r.rendering);
    SDL_FreeSurface(s);
  }
}

// Every double-byte Shift-JIS code, 64 to a line (unmapped ones come out as '?').
std::vector<std::string> ShiftJisRepertoire() {
  std::vector<std::string> lines;
  std::string sjis;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!base::IsSjisLeadByte(static_cast<uint8_t>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      sjis += static_cast<char>(lead);
      sjis += static_cast<char>(trail);
      if (sjis.size() == 128) {
        lines.push_back(ShiftJisToUtf8(sjis));
        sjis.clear();
      }
    }
  }
  if (!sjis.empty()) lines.push_back(ShiftJisToUtf8(sjis));
  return lines;
}

class TtfCoverage : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library_ = FontLibrary::Create(error);  // keeps the rasteriser started
    ASSERT_NE(library_, nullptr) << error;
  }
  std::unique_ptr<FontLibrary> library_;
};

TEST_F(TtfCoverage, RenderedLinesKeepAllTheInkOfTheRasteriser) {
  // Light hinting can lift a stroke a row above the face's ascent at a few
  // small sizes ('|' and '/' at 10 pixels); it serves the 16-pixel system font.
  const Rendering renderings[] = {
      {GlyphRendering::Smooth, TTF_HINTING_NORMAL, 10},     {GlyphRendering::Smooth, TTF_HINTING_NORMAL, 16},
      {GlyphRendering::Smooth, TTF_HINTING_NORMAL, 32},     {GlyphRendering::Mono, TTF_HINTING_MONO, 10},
      {GlyphRendering::Mono, TTF_HINTING_MONO, 16},         {GlyphRendering::Mono, TTF_HINTING_MONO, 32},
      {GlyphRendering::SmoothLight, TTF_HINTING_LIGHT, 16}, {GlyphRendering::SmoothLight, TTF_HINTING_LIGHT, 32},
  };
  for (const Rendering& r : renderings) {
    ExpectWholeLines(*library_, r, {"a_b gy", "jpq,;|", "user_data/通常1-1_00.rpl3p432"});
  }
}

// The system font draws Shift-JIS texts with the light-hinted face at 16
// pixels: no character of them reaches outside the line.
TEST_F(TtfCoverage, EveryShiftJisCharacterIsWholeInTheSystemFontsLine) {
  ExpectWholeLines(*library_, {GlyphRendering::SmoothLight, TTF_HINTING_LIGHT, 16},
                   ShiftJisRepertoire());
}

}  // namespace
}  // namespace vh::platform
