/*
 * Splits the text once, at construction, to size the window: lines_ counts the lines and columns_
 * keeps the widest line in text columns. Update moves the cursor over the choice lines only, which
 * are the lines after the title lines. Draw centres the window on the screen and puts the cursor
 * marker beside row titleLines_ + cursor_.
 */
#include "editor/scene/TextMenu.h"

#include <algorithm>

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/TextOut.h"
#include "input/FrameInput.h"
#include "scene/MenuSteps.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::editor {

namespace {

constexpr int kCell = 16;

}  // namespace

TextMenu::TextMenu(std::string_view sjis, int titleLines, int cursor)
    : text_(sjis), titleLines_(titleLines), cursor_(cursor) {
  lines_ = 0;
  columns_ = 1;
  size_t begin = 0;
  // Every '\n' starts a new line, so "A\nB\n" gives 3 lines, the last one empty, and an empty text
  // gives 1. columns_ starts at 1, so the window never has zero width.
  while (true) {
    const size_t end = text_.find('\n', begin);
    const std::string_view line = std::string_view(text_).substr(begin, end == std::string::npos ? end : end - begin);
    columns_ = std::max(columns_, draw::TextColumns(line));
    ++lines_;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
}

TextMenu::Outcome TextMenu::Update(scene::SceneContext& ctx) {
  const uint16_t directions = ctx.input.state.directions;
  const int choices = Choices();
  if (choices > 0 && (directions & (input::kUp | input::kDown)) != 0) {
    // Up adds choices − 1, which steps back one without taking the modulo of a negative number.
    // With 3 choices, up from 0 gives 2 and down from 2 gives 0. If both are held, up wins.
    cursor_ = (cursor_ + ((directions & input::kUp) != 0 ? choices - 1 : 1)) % choices;
    sound::PlaySound(ctx.sound, base::SoundId::kCursor);
  }
  // Decide is tested first, so a frame with both presses reports kDecided.
  if (scene::DecidePressed(ctx)) return Outcome::kDecided;
  if (scene::CancelPressed(ctx)) return Outcome::kCancelled;
  return Outcome::kNone;
}

void TextMenu::Draw(scene::SceneContext& ctx, bool withCursor) const {
  draw::DrawDevice& dd = ctx.draw;
  // The width is one cell wider than the widest line: 10 columns give 176 pixels, and 4 lines give
  // 64 pixels of height.
  const int w = (columns_ + 1) * kCell, h = lines_ * kCell;
  const draw::Rect window{(draw::kScreenWidth - w) / 2, (draw::kScreenHeight - h) / 2, w, h};
  draw::DDDrawWindowText(dd, dd.BackBuffer, window, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame,
                         dd.SurfaceTable[draw::kBmpFont16], {kCell, kCell}, text_, 0);
  if (!withCursor || Choices() <= 0) return;
  // The marker sits in the window's left column; with 3 title lines and cursor 0, it is 48 pixels
  // below the window's top.
  draw::DDBlt(dd, dd.BackBuffer, {window.x, window.y + kCell * (titleLines_ + cursor_)},
              dd.SurfaceTable[draw::kBmpAccessory], {112, 0, kCell, kCell}, 1);
}

}  // namespace vh::editor
