/*
 * The status bar along the top, the big timer beneath it and the popup above the player. DrawHud
 * draws a framed window from (1,1) 638 wide and 20 tall, then fills it left to right: stage label,
 * score, clear items, life bar, equipment and lives. Labels use the bitmap fonts through
 * DrawFontText, and icons come from the Accessory picture with colour key 1. Normal mode and
 * edit-menu mode split a field into two Font10 rows, while other modes use one Font16 row.
 */
#include "game/view/Hud.h"

#include <string>

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/SystemFont.h"
#include "draw/TextOut.h"
#include "game/DrawPass.h"
#include "game/view/MessageText.h"
#include "draw/Sprites.h"
#include "objects/Character.h"
#include "stage/Stage.h"

namespace vh::game::view {

using namespace draw::sprites;
namespace {

using draw::kBmpFont10;
using draw::kBmpFont16;

constexpr int kColorKey = 1;
constexpr int kBarWidth = 50;
constexpr int kShortBar = 17;

// Joins the prefix, the decimal value and the suffix. A prefix "S", value 1200 and suffix "P" give
// "S1200P"; negative values keep to_string's minus sign.
std::string Label(std::string_view prefix, int32_t value, std::string_view suffix = {}) {
  std::string text(prefix);
  text += std::to_string(value);
  text += suffix;
  return text;
}

void Icon(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Point to, draw::Rect from) {
  draw::DDBlt(dd, dst, to, dd.SurfaceTable[draw::kBmpAccessory], from, kColorKey);
}

void DrawStageLabel(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const PlayProgress& progress,
                    const RunMode& mode, const lang::Catalogue& texts) {
  // Normal play shows world and stage as two small rows at y 1 and 11. Other modes show only the
  // stage, in one larger row at y 3.
  if (mode.playMode == base::PlayMode::kNormal) {
    DrawFontText(dd, dst, {8, 1}, kBmpFont10, Label(texts.Sjis(lang::TextId::kHudWorld), progress.world));
    DrawFontText(dd, dst, {8, 11}, kBmpFont10, Label(texts.Sjis(lang::TextId::kHudStage), progress.stage));
    return;
  }
  DrawFontText(dd, dst, {8, 3}, kBmpFont16, Label(texts.Sjis(lang::TextId::kHudStage), progress.stage));
}

void DrawScore(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const PlayProgress& progress,
               const ViewContext& ctx) {
  const std::string score = Label(ctx.texts.Sjis(lang::TextId::kHudScore), progress.score, "P");
  // Only the edit menu outside test play adds the stage file's best score as a second row.
  if (ctx.mode.playMode == base::PlayMode::kEditMenu && !ctx.mode.testPlay) {
    DrawFontText(dd, dst, {152, 1}, kBmpFont10, score);
    DrawFontText(dd, dst, {152, 11}, kBmpFont10,
                 Label(ctx.texts.Sjis(lang::TextId::kHudHighScore), ctx.bestScore, "P"));
    return;
  }
  DrawFontText(dd, dst, {152, 3}, kBmpFont16, score);
}

void DrawLife(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const objects::Player& p) {
  DrawFontText(dd, dst, {456, 3}, kBmpFont16, "HP");
  Icon(dd, dst, {488, 3}, {0, 64, kBarWidth, 16});
  const int maximum = p.def.hp;
  // The bar is scaled to 50 pixels. With a maximum of 100, 37 HP gives 18 pixels and the strip at
  // y 80, while 30 HP gives 15 pixels, under 17, and the strip at y 96. A maximum of 0 or less
  // draws no bar.
  const int width = maximum > 0 ? p.hpNow * kBarWidth / maximum : 0;
  if (width > 0) Icon(dd, dst, {488, 3}, {0, width < kShortBar ? 96 : 80, width, 16});
  // The HP number is left out for characters with the invincible hit-point value.
  if (maximum != objects::kInvincibleHp) DrawFontText(dd, dst, {488, 6}, kBmpFont10, std::to_string(p.hpNow));
}

}  // namespace

void DrawFontText(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, draw::Point at, int fontId,
                  std::string_view sjis) {
  // Font10 uses 10-pixel cells and Font16 uses 16; any other id is drawn with 32-pixel cells.
  const int cell = fontId == kBmpFont10 ? 10 : fontId == kBmpFont16 ? 16 : 32;
  draw::DDTextOut(dd, dst, at, {cell, cell}, dd.SurfaceTable[fontId], sjis);
}

void DrawHud(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const PlaySession& session,
             const ViewContext& ctx) {
  const PlayProgress& progress = session.Progress();
  draw::DDDrawWindow(dd, dst, {1, 1, 638, 20}, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame);
  DrawStageLabel(dd, dst, progress, ctx.mode, ctx.texts);
  DrawScore(dd, dst, progress, ctx);
  Icon(dd, dst, {296, 3}, {112, 32, 16, 16});
  DrawFontText(dd, dst, {312, 3}, kBmpFont16,
               std::to_string(session.State().clearItemsTaken) + "/" + std::to_string(session.State().clearItemsTotal));
  DrawLife(dd, dst, session.State().player);
  // The simulation keeps no equipment value yet: the bare hand is shown.
  Icon(dd, dst, {554, 3}, {0, 32, 16, 16});
  // The lives icon and, after it, the number of lives left.
  Icon(dd, dst, {586, 3}, {96, 0, 16, 16});
  DrawFontText(dd, dst, {602, 3}, kBmpFont16, std::to_string(progress.lives));
}

void DrawTimer(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, int32_t timeLeft) {
  // The timer is not drawn for an unlimited time or a negative one. Otherwise the value is drawn
  // with the 32 x 32 digits.
  if (timeLeft == stage::kUnlimitedTime || timeLeft < 0) return;
  draw::DDDrawNumber(dd, dst, {272, 24}, dd.SurfaceTable[draw::kBmpFontSP], {192, 288, 32, 32}, kColorKey,
                     static_cast<uint32_t>(timeLeft), 3, 1);
}

void DrawPopup(const draw::DrawDevice& dd, draw::SurfaceDesc& dst, const Popup& popup,
               const objects::Player& player, objects::ScreenPos at, draw::SystemFont* font) {
  // The popup is drawn only while its timer says it shows.
  if (!ShowsPopup(popup.timer)) return;
  const int centre = at.left + player.drawWidth / 2;
  const std::string text = MessageBytes(popup.text);
  // Text wins over a picture. Text without a message font draws nothing, rather than falling back
  // to the picture.
  if (!text.empty()) {
    if (font == nullptr) return;
    const draw::Size size = MeasureMessage(*font, text);
    // Centred on the sprite. For a 60 x 18 size, centre 316 and at.top 200, the window is {286,
    // 179, 60, 18}, with its bottom at 197.
    const draw::Rect window{centre - size.w / 2, at.top - 3 - size.h, size.w, size.h};
    DrawMessage(dd, dst, *font, text, window, {1, 1});
    return;
  }
  // Only picture numbers from 1 to kLastGraphic are drawn.
  if (popup.picture <= 0 || popup.picture > kLastGraphic) return;
  const draw::Point from = ItemMark(popup.picture, 0);
  draw::DDBlt(dd, dst, {centre - 8, at.top - 19}, dd.SurfaceTable[SpriteSlot(dd, draw::kBmpItem, false)],
              {from.x, from.y, 16, 16}, kColorKey);
}

}  // namespace vh::game::view
