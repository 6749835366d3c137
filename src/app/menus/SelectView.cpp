/*
 * Draws the select screen onto the back buffer: the window frame first, then either the list or
 * the edit menu, and the cursor last so it lies on top.
 */
#include "app/menus/SelectView.h"

#include <algorithm>

#include "app/menus/MenuDrawing.h"
#include "draw/BitmapList.h"
#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/TextOut.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"
#include "lang/Catalogue.h"

namespace vh::app {

namespace {

constexpr int kLabelX = 64;
constexpr int kScoreX = 352;
constexpr int kMarkX = 544;

using lang::TextId;

void DrawList(scene::SceneContext& ctx, const SelectMenu& menu) {
  draw::DrawDevice& dd = ctx.draw;
  const bool worlds = menu.Worlds();
  const stage::RecordTable& record = menu.Record();
  const lang::Catalogue& texts = ctx.texts;
  DrawText32(ctx, 128, 32, texts.Sjis(worlds ? TextId::kSelectWorlds : TextId::kSelectStages));
  DrawText32(ctx, kScoreX, 96, texts.Sjis(TextId::kSelectHighScore));
  const std::string label(texts.Sjis(worlds ? TextId::kSelectWorld : TextId::kSelectStage));
  const draw::SurfaceDesc& font = dd.SurfaceTable[draw::kBmpFont32];
  // Only rows from the scroll onward are drawn, at most ten. With 14 entries and scroll 6, entries
  // 6..13 give 8 lines, and a scroll past the end draws none.
  const int shown = std::min(SelectMenu::kVisibleRows, menu.ListLength() - menu.Scroll());
  for (int i = 0; i < shown; ++i) {
    const int entry = menu.Scroll() + i;
    const int y = SelectMenu::kFirstRowY + SelectMenu::kRowStep * i;
    // Labels number from 1, so entry 0 prints the label followed by 1.
    draw::DDPrintf(dd, dd.BackBuffer, {kLabelX, y}, {32, 32}, font, "%s%d", label.c_str(), entry + 1);
    // Worlds show the best score and hell stages the best clear rate, both three characters wide
    // before " P".
    const int best = worlds ? record.bestScore[entry] : record.bestClearRate[entry];
    draw::DDPrintf(dd, dd.BackBuffer, {kScoreX, y}, {32, 32}, font, "%3d P", best);
    const int cleared = worlds ? record.worldCleared[entry] : record.hellCleared[entry];
    if (cleared != 0) DrawText32(ctx, kMarkX, y, "#");
  }
}

void DrawEditMenu(scene::SceneContext& ctx) {
  const lang::Catalogue& texts = ctx.texts;
  // The rows sit at 128, 160 and 192, which are the model's first row and row step, so the cursor
  // lands on them. The title and the editor row share one text.
  DrawText32(ctx, 128, 32, texts.Sjis(TextId::kSelectEdit));
  DrawText32(ctx, kLabelX, 128, texts.Sjis(TextId::kSelectPlay));
  DrawText32(ctx, kLabelX, 160, texts.Sjis(TextId::kSelectEdit));
  DrawText32(ctx, kLabelX, 192, texts.Sjis(TextId::kSelectBack));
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
