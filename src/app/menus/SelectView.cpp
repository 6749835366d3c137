#include "app/menus/SelectView.h"

#include <algorithm>

#include "app/menus/MenuDrawing.h"
#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/TextOut.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"

namespace vh::app {

namespace {

constexpr int kLabelX = 64;
constexpr int kScoreX = 352;
constexpr int kMarkX = 544;

constexpr auto kWorldSelect = base::Sjis("^ﾜｰﾙﾄﾞｾﾚｸﾄ@");
constexpr auto kStageSelect = base::Sjis("^ｽﾃｰｼﾞｾﾚｸﾄ@");
constexpr auto kHighScore = base::Sjis("^ﾊｲｽｺｱ@");
constexpr auto kWorldLabel = base::Sjis("^ﾜｰﾙﾄﾞ@");
constexpr auto kStageLabel = base::Sjis("^ｽﾃｰｼﾞ@");
constexpr auto kEditTitle = base::Sjis("^ｴﾃﾞｨｯﾄ@");
constexpr auto kPlayText = base::Sjis("ｱｿﾌﾞ");
constexpr auto kBackText = base::Sjis("ﾓﾄﾞﾙ");

void DrawList(scene::SceneContext& ctx, const SelectMenu& menu) {
  draw::DrawDevice& dd = ctx.draw;
  const bool worlds = menu.Worlds();
  const stage::RecordTable& record = menu.Record();
  DrawText32(ctx, 128, 32, worlds ? kWorldSelect.view() : kStageSelect.view());
  DrawText32(ctx, kScoreX, 96, kHighScore);
  const char* label = worlds ? kWorldLabel.c_str() : kStageLabel.c_str();
  const draw::SurfaceDesc& font = dd.SurfaceTable[draw::kBmpFont32];
  const int shown = std::min(SelectMenu::kVisibleRows, menu.ListLength() - menu.Scroll());
  for (int i = 0; i < shown; ++i) {
    const int entry = menu.Scroll() + i;
    const int y = SelectMenu::kFirstRowY + SelectMenu::kRowStep * i;
    draw::DDPrintf(dd, dd.BackBuffer, {kLabelX, y}, {32, 32}, font, "%s%d", label, entry + 1);
    const int best = worlds ? record.bestScore[entry] : record.bestClearRate[entry];
    draw::DDPrintf(dd, dd.BackBuffer, {kScoreX, y}, {32, 32}, font, "%3d P", best);
    const int cleared = worlds ? record.worldCleared[entry] : record.hellCleared[entry];
    if (cleared != 0) DrawText32(ctx, kMarkX, y, "#");
  }
}

void DrawEditMenu(scene::SceneContext& ctx) {
  DrawText32(ctx, 128, 32, kEditTitle);
  DrawText32(ctx, kLabelX, 128, kPlayText);
  DrawText32(ctx, kLabelX, 160, kEditTitle);
  DrawText32(ctx, kLabelX, 192, kBackText);
}

}  // namespace

void DrawSelect(scene::SceneContext& ctx, const SelectMenu& menu, bool withCursor) {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDDrawWindow(dd, dd.BackBuffer, {1, 1, 638, 478}, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame);
  if (menu.ListMode()) DrawList(ctx, menu);
  else if (menu.EditMenu()) DrawEditMenu(ctx);
  if (withCursor) DrawMenuCursor(ctx, ctx.menuCursor.x, ctx.menuCursor.y);
}

}  // namespace vh::app
