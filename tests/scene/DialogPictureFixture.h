// The dialog tests that look at the picture: the device with the generated
// default pictures (palette, window and bitmap font) and the Japanese system
// font, and helpers that read what a frame drew. Set VH_DIALOG_PICTURES to a
// folder to keep the pictures as PNG.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "draw/Draw.h"
#include "draw/SystemFont.h"
#include "platform/PngWriter.h"
#include "platform/fonts/FontLibrary.h"
#include "scene/DialogFixture.h"

namespace vh::scene::test {

inline constexpr int kPalBackdrop = 100;

class DialogPictureFixture : public DialogFixture {
 protected:
  void SetUp() override {
    InitDevice(VH_GAME_DIR);
    const std::string_view palette = dd->bitmapList[draw::kBmpPalette].fileName;
    ASSERT_TRUE(draw::DDLoadPaletteFromFile(*dd, dd->TruePalette, palette));
    ASSERT_TRUE(draw::DDSetTransmit(*dd, palette));
    dd->ShownPalette = dd->TruePalette;
    ASSERT_TRUE(draw::DDCreateSurfaceFromBitmapList(*dd, {draw::kBmpWindow, draw::kBmpFont16}));
    std::string error;
    library = platform::FontLibrary::Create(error);
    ASSERT_NE(library, nullptr) << error;
    fonts = draw::SystemFontSet::Create(*dd, *library, {draw::MessageFontDesc()}, error);
    ASSERT_NE(fonts, nullptr) << error;
  }

  // The back buffer cleared to the backdrop, one frame drawn by `update`
  // (which runs the dialog), and the picture as shown.
  template <typename Update>
  std::vector<uint32_t> Picture(Update update, const char* pngName) {
    draw::DDClear(*dd, dd->BackBuffer, kPalBackdrop);
    update();
    std::vector<uint32_t> picture = draw::ComposeFrame(*dd);
    if (const char* folder = std::getenv("VH_DIALOG_PICTURES")) {
      platform::WritePng(std::filesystem::path(folder) / pngName, picture.data(), draw::kScreenWidth,
                         draw::kScreenHeight, draw::kScreenWidth);
    }
    return picture;
  }

  uint32_t Pixel(int palNum) const { return draw::PalNumToPixel(*dd, palNum) & 0xFFFFFF; }

  static uint32_t At(const std::vector<uint32_t>& picture, int x, int y) {
    return picture[static_cast<size_t>(y * draw::kScreenWidth + x)] & 0xFFFFFF;
  }

  // Pixels of the rectangle that are neither of the two given colours: ink.
  static int Ink(const std::vector<uint32_t>& picture, draw::Rect r, uint32_t a, uint32_t b) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        const uint32_t p = At(picture, x, y);
        if (p != a && p != b) ++count;
      }
    return count;
  }

  std::unique_ptr<platform::FontLibrary> library;
  std::unique_ptr<draw::SystemFontSet> fonts;
};

}  // namespace vh::scene::test
