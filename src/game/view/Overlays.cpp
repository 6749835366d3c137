/*
 * Full-screen overlays on the play view: the stage start banner, the message window, the pause
 * menu, the clear show and the game-over sign. Most pictures and digits come from FontSP with
 * colour key 1. For the pause menu, PauseMenuOf picks one of four menus from the play mode and
 * test play, and PauseMenuRows gives its row count. DrawPauseMenu then draws that menu's window
 * and a cursor at the row clamped to that count.
 */
#include "game/view/Overlays.h"

#include <algorithm>

#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/Effects.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/SystemFont.h"
#include "game/view/MessageText.h"

namespace vh::game::view {
namespace {

using base::Sjis;

constexpr int kColorKey = 1;
// The cells of the digit zero passed to DDDrawNumber: the stage and timer digits, and the
// clear-rate digits one row lower.
constexpr draw::Rect kDigitZero{192, 288, 32, 32};
constexpr draw::Rect kRateDigitZero{192, 320, 32, 32};
// The clear show spins for waits 0 to 99. The rate appears from wait 200.
constexpr int kSpinFrames = 100;
constexpr int kRateShownFrom = 200;

const draw::SurfaceDesc& FontSP(const draw::DrawDevice& dd) { return dd.SurfaceTable[draw::kBmpFontSP]; }

void Picture(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Rect from, draw::Point to) {
  draw::DDBlt(dd, dst, to, FontSP(dd), from, kColorKey);
}

struct MenuLayout {
  std::string_view text;
  draw::Rect window;
};

// The retry menus are 48 tall, for three 16-pixel rows, and the others 32, for two. A value
// outside the four cases gets the title layout.
MenuLayout LayoutOf(const lang::Catalogue& texts, PauseMenu menu) {
  using lang::TextId;
  switch (menu) {
    case PauseMenu::kTitleRetry:
      return {texts.Sjis(TextId::kPauseTitleRetry), {240, 216, 160, 48}};
    case PauseMenu::kEditorRetry:
      return {texts.Sjis(TextId::kPauseEditorRetry), {224, 216, 192, 48}};
    case PauseMenu::kTitle:
      return {texts.Sjis(TextId::kPauseTitle), {240, 224, 160, 32}};
    case PauseMenu::kEditor:
      return {texts.Sjis(TextId::kPauseEditor), {224, 224, 192, 32}};
  }
  return {texts.Sjis(TextId::kPauseTitle), {240, 224, 160, 32}};
}

}  // namespace

void DrawStageStartBanner(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, base::PlayMode playMode,
                          int stage) {
  // A negative stage number is drawn as 0.
  const auto value = static_cast<uint32_t>(std::max(stage, 0));
  // The edit menu adds a second picture and puts the number further right; other modes centre one
  // picture and the number.
  if (playMode == base::PlayMode::kEditMenu) {
    Picture(dd, dst, {192, 128, 128, 32}, {210, 224});
    Picture(dd, dst, {320, 128, 64, 32}, {322, 224});
    draw::DDDrawNumber(dd, dst, {402, 224}, FontSP(dd), kDigitZero, kColorKey, value, 1, 0);
    return;
  }
  Picture(dd, dst, {192, 128, 128, 32}, {256, 224});
  draw::DDDrawNumber(dd, dst, {384, 224}, FontSP(dd), kDigitZero, kColorKey, value, 1, 0);
}

void DrawMessageWindow(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::SystemFont* font,
                       std::string_view sjis, draw::Size size) {
  // Nothing is drawn without a font or without text.
  if (font == nullptr || sjis.empty()) return;
  // The text sits two rows down, so the window is a row taller than the
  // measured size to hold the text's last row (the tails of its letters)
  // inside the frame.
  const draw::Rect window{320 - size.w / 2, 240 - size.h / 2, size.w + 2, size.h + 1};
  DrawMessage(dd, dst, *font, sjis, window, {1, 2});
}

PauseMenu PauseMenuOf(base::PlayMode playMode, bool testPlay) {
  // Menus from the edit menu offer a retry; test play returns to the editor instead of the title.
  if (playMode == base::PlayMode::kEditMenu) return testPlay ? PauseMenu::kEditorRetry : PauseMenu::kTitleRetry;
  return testPlay ? PauseMenu::kEditor : PauseMenu::kTitle;
}

int PauseMenuRows(PauseMenu menu) {
  return menu == PauseMenu::kTitleRetry || menu == PauseMenu::kEditorRetry ? 3 : 2;
}

void DrawPauseMenu(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const lang::Catalogue& texts, PauseMenu menu,
                   int row) {
  const MenuLayout layout = LayoutOf(texts, menu);
  draw::DDDrawWindowText(dd, dst, layout.window, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame,
                         dd.SurfaceTable[draw::kBmpFont16], {16, 16}, layout.text, 0);
  // The cursor goes at the window's left, 16 pixels per row. Row 5 in a two-row menu is clamped to
  // 1, which is y + 16.
  const int shown = std::clamp(row, 0, PauseMenuRows(menu) - 1);
  draw::DDBlt(dd, dst, {layout.window.x, layout.window.y + 16 * shown}, dd.SurfaceTable[draw::kBmpAccessory],
              {112, 0, 16, 16}, kColorKey);
}

void DrawClearShow(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, int waitCount, int clearRate) {
  if (waitCount < kSpinFrames) {
    // The phase grows by 15.36 per wait, truncated; wait 50 gives 768. It stays below 1536 because
    // waitCount stays below 100 here.
    const int phase = static_cast<int>(waitCount * 0.01 * 1536);
    draw::DDBltSpin(dd, dst, {256, 224, 128, 32}, FontSP(dd), {192, 192}, FontSP(dd), {320, 192}, {128, 32},
                    kColorKey, phase, 0);
    return;
  }
  // Once the spin ends, the picture stands still. From wait 200 the rate label and a three-digit
  // rate follow, with a negative rate drawn as 0.
  Picture(dd, dst, {192, 192, 128, 32}, {256, 224});
  if (waitCount < kRateShownFrom) return;
  Picture(dd, dst, {192, 224, 96, 32}, {256, 256});
  draw::DDDrawNumber(dd, dst, {368, 256}, FontSP(dd), kRateDigitZero, kColorKey,
                     static_cast<uint32_t>(std::max(clearRate, 0)), 3, 0);
}

void DrawGameOver(const draw::DrawDevice& dd, draw::SurfaceDesc& dst) {
  Picture(dd, dst, {192, 256, 144, 32}, {248, 224});
}

}  // namespace vh::game::view
