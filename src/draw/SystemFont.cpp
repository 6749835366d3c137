/*
 * Renders Shift-JIS text with system fonts. Each SystemFont renders lines into a 640 x 480
 * one-byte coverage work area and then blends that coverage into the destination in the text
 * colour. Lines are rendered glyph by glyph through a cache when the font has one, or whole
 * through the face otherwise. In Draw, Measure sizes the block, the covered part of the work area
 * is cleared, each line is rendered lineStep below the last, and Compose blends. SystemFontSet
 * owns one SystemFont per description, each with a face sized by OpenSystemFace.
 */
#include "draw/SystemFont.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/PaletteNumbers.h"
#include "platform/Diagnostics.h"
#include "platform/TextEncoding.h"

namespace vh::draw {
namespace {

constexpr int kWorkWidth = kScreenWidth;
constexpr int kWorkHeight = kScreenHeight;

// The result always has at least one line. "a\n" gives "a" and "", so a trailing line feed adds a
// line step to Measure's height.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

uint8_t Blend(uint8_t under, uint8_t over, uint8_t alpha) {
  // The blend is rounded. Alpha 255 gives over and alpha 0 gives under. Example: under 0, over
  // 255, alpha 128 gives (32640 + 127) / 255 = 128.
  return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
}

}  // namespace

SystemFontDesc MessageFontDesc() {
  SystemFontDesc d{};
  const std::string face = platform::Utf8ToShiftJis("ＭＳ ゴシック");
  // d is zero-initialised and at most size - 1 bytes are copied, so the name stays terminated even
  // when truncated.
  std::memcpy(d.faceName, face.data(), std::min(face.size(), sizeof(d.faceName) - 1));
  // With charStep 0 the constructor logs and builds no cache, even though cacheSwitch is nonzero.
  d.charWidth = 0;
  d.charHeight = 16;
  d.charStep = 0;
  d.lineStep = 16;
  d.textColor = kPalWhite;
  d.auxBitmapId = kBmpWindow;
  d.option = 1;
  d.secondColor = kPalWhite;
  d.secondAuxBitmapId = kBmpPalette;
  d.cacheSwitch = 2;
  return d;
}

std::vector<uint16_t> SplitShiftJis(std::string_view sjis) {
  std::vector<uint16_t> codes;
  for (size_t i = 0; i < sjis.size(); ++i) {
    const auto b = static_cast<uint8_t>(sjis[i]);
    // A lead byte at the very end, with no trail byte, is kept as a single-byte code.
    if (base::IsSjisLeadByte(b) && i + 1 < sjis.size()) {
      // Example: bytes 0x82 0xA0 give the code 0x82A0.
      codes.push_back(static_cast<uint16_t>(b << 8 | static_cast<uint8_t>(sjis[i + 1])));
      ++i;
    } else {
      codes.push_back(b);
    }
  }
  return codes;
}

SystemFont::SystemFont(DrawDevice& dd, const SystemFontDesc& desc,
                       std::unique_ptr<platform::FontFace> face)
    : dd_(dd), desc_(desc), face_(std::move(face)) {
  try {
    // If the work area cannot be allocated, or there is no face, the constructor returns with
    // usable_ still false, so Draw does nothing.
    work_.assign(static_cast<size_t>(kWorkWidth) * kWorkHeight, 0);
  } catch (const std::bad_alloc&) {
    dd_.diag.ReportError("DDCreateSurface Font::Work");
    return;
  }
  if (!face_) return;
  glyphRows_ = face_->Metrics().height;
  if (desc_.cacheSwitch != 0) {
    if (desc_.charStep > 0 && desc_.lineStep > 0) {
      // The cache grid is capped at 32 columns, and at 32 rows on Direct3D or 30 otherwise. It is
      // sized from 1024 pixels on Direct3D or 640 x 480 otherwise. Example: plain drawing with
      // charStep 8 and lineStep 16 gives min(80, 32) = 32 columns and min(30, 30) = 30 rows.
      const int columns = dd_.Direct3D ? std::min(1024 / desc_.charStep, 32)
                                       : std::min(640 / desc_.charStep, 32);
      const int rows = dd_.Direct3D ? std::min(1024 / desc_.lineStep, 32)
                                    : std::min(480 / desc_.lineStep, 30);
      cache_ = std::make_unique<SystemFontCache>(*face_, columns, rows);
    } else {
      dd_.diag.DebugLog("※フォントクラスで文字間が未設定！");
    }
  }
  usable_ = true;
}

int SystemFont::LineWidth(std::string_view line) const {
  // A cached width is the byte count times charStep, so a two-byte character counts two steps,
  // just as DrawLineCached advances the pen.
  if (cache_) return static_cast<int>(line.size()) * desc_.charStep;
  return face_ ? face_->MeasureLine(platform::ShiftJisToUtf8(line)) : 0;
}

TextExtent SystemFont::Measure(std::string_view sjis) const {
  const auto lines = SplitLines(sjis);
  TextExtent extent;
  for (std::string_view line : lines) extent.width = std::max(extent.width, LineWidth(line));
  // Example: three lines with lineStep 16 and glyphRows 18 give 2 * 16 + 18 = 50.
  extent.height = static_cast<int>(lines.size() - 1) * desc_.lineStep + std::max(desc_.lineStep, glyphRows_);
  return extent;
}

void SystemFont::PutCoverage(const platform::AlphaBitmap& glyph, int x, int y) {
  for (int gy = 0; gy < glyph.height; ++gy) {
    const int wy = y + gy;
    if (wy < 0 || wy >= kWorkHeight) continue;
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int wx = x + gx;
      if (wx < 0 || wx >= kWorkWidth) continue;
      uint8_t& cell = work_[static_cast<size_t>(wy) * kWorkWidth + wx];
      // Taking the maximum means overlapping glyphs keep the stronger coverage instead of adding
      // up past 255.
      cell = std::max(cell, glyph.At(gx, gy));
    }
  }
}

void SystemFont::DrawLineUncached(int top, std::string_view line) {
  if (line.empty()) return;
  PutCoverage(face_->RenderLine(platform::ShiftJisToUtf8(line)), 0, top);
}

void SystemFont::DrawLineCached(int top, std::string_view line) {
  int pen = 0;
  for (uint16_t code : SplitShiftJis(line)) {
    PutCoverage(cache_->Glyph(code), pen, top);
    // Single-byte codes advance the pen one step; two-byte codes advance it two.
    pen += (code < 0x100 ? 1 : 2) * desc_.charStep;
  }
}

void SystemFont::Compose(SurfaceDesc& dst, int x, int y, int w, int h) const {
  if (!dst.Exists()) return;
  const int colour = std::clamp(desc_.textColor, 0, 255);
  const PaletteEntry& ink = dd_.TruePalette[colour];
  for (int wy = 0; wy < h; ++wy) {
    const int dy = y + wy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int wx = 0; wx < w; ++wx) {
      const int dx = x + wx;
      // The work area is read from its own top-left corner at its own stride, which is the area
      // Draw cleared and rendered into.
      const uint8_t a = work_[static_cast<size_t>(wy) * kWorkWidth + wx];
      if (a == 0 || dx < 0 || dx >= dst.width) continue;
      if (dst.bytesPerPixel == 1) {
        // An indexed picture cannot blend: half coverage or more takes the ink.
        if (a >= 128) dst.Row<uint8_t>(dy)[dx] = static_cast<uint8_t>(colour);
      } else if (dst.bytesPerPixel == 2) {
        uint16_t& p = dst.Row<uint16_t>(dy)[dx];
        // Each 5- or 6-bit channel is widened to 8 bits, blended, and narrowed again by dropping
        // its low bits.
        const uint8_t r = Blend(static_cast<uint8_t>((p >> 11) * 255 / 31), ink.red, a);
        const uint8_t g = Blend(static_cast<uint8_t>(((p >> 5) & 63) * 255 / 63), ink.green, a);
        const uint8_t b = Blend(static_cast<uint8_t>((p & 31) * 255 / 31), ink.blue, a);
        p = static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
      } else {
        uint32_t& p = dst.Row<uint32_t>(dy)[dx];
        const uint8_t r = Blend(static_cast<uint8_t>(p >> 16), ink.red, a);
        const uint8_t g = Blend(static_cast<uint8_t>(p >> 8), ink.green, a);
        const uint8_t b = Blend(static_cast<uint8_t>(p), ink.blue, a);
        // The top byte of the 32-bit pixel is written as zero.
        p = static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
      }
    }
  }
}

void SystemFont::Draw(SurfaceDesc& dst, int x, int y, std::string_view sjis) {
  if (!usable_) return;
  const TextExtent block = Measure(sjis);
  // The block is clipped to the work area, so text beyond 640 x 480 is not drawn.
  const int w = std::min(block.width, kWorkWidth), h = std::min(block.height, kWorkHeight);
  if (w <= 0 || h <= 0) return;
  // Only the w x h area that Compose reads is cleared.
  for (int row = 0; row < h; ++row) {
    std::fill_n(work_.begin() + static_cast<ptrdiff_t>(row) * kWorkWidth, w, 0);
  }
  int top = 0;
  for (std::string_view line : SplitLines(sjis)) {
    if (cache_) {
      DrawLineCached(top, line);
    } else {
      DrawLineUncached(top, line);
    }
    top += desc_.lineStep;
  }
  Compose(dst, x, y, w, h);
}

std::unique_ptr<SystemFontSet> SystemFontSet::Create(DrawDevice& dd, platform::FontLibrary& library,
                                                     const std::vector<SystemFontDesc>& descs,
                                                     std::string& error) {
  if (descs.empty()) {
    error = "no system font described";
    return nullptr;
  }
  auto set = std::unique_ptr<SystemFontSet>(new SystemFontSet());
  for (const SystemFontDesc& desc : descs) {
    auto face = OpenSystemFace(library, desc.charHeight, error);
    // Any face that cannot be opened abandons the whole set, with error set by OpenSystemFace.
    if (!face) return nullptr;
    set->fonts_.push_back(std::make_unique<SystemFont>(dd, desc, std::move(face)));
  }
  return set;
}

std::unique_ptr<platform::FontFace> OpenSystemFace(platform::FontLibrary& library, int cellHeight,
                                                   std::string& error) {
  // The largest size whose lines, at the face's own distance, fit the cell.
  // Descents are rounded away from the baseline, so the glyphs may reach a
  // row below the cell; Measure counts it.
  const int cell = std::max(cellHeight, 1);
  std::unique_ptr<platform::FontFace> face;
  // The size counts down from the cell height to the first face whose lineSkip fits. Example: cell
  // 16 tries 16, then 15, and so on. A failed open returns null. If no size down to 1 fits, the
  // size-1 face is returned anyway.
  for (int size = cell; size >= 1; --size) {
    face = platform::OpenJapaneseGothic(library, size, platform::GlyphRendering::SmoothLight, error);
    if (!face || face->Metrics().lineSkip <= cell) break;
  }
  return face;
}

std::optional<std::string> SystemFontSet::ShutdownReport() const {
  for (const auto& font : fonts_) {
    // The report comes from the first 16-pixel font that has a cache.
    if (font->Desc().charHeight == 16 && font->Cache() != nullptr) {
      char line[64];
      std::snprintf(line, sizeof line, "Font16 : %d", font->Cache()->FullWidthCount());
      return std::string(line);
    }
  }
  return std::nullopt;
}

}  // namespace vh::draw
