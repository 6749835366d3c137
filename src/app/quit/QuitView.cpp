/*
 * Draws the quit question. A framed window of 16-pixel font text fills the box, and the cursor
 * picture is drawn at the top-left corner of the chosen button.
 */
#include "app/quit/QuitView.h"

#include <string>

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"

namespace vh::app {

namespace {

constexpr int kCell = 16;
constexpr int kColorKey = 1;
constexpr draw::Rect kCursorPicture{112, 0, 16, 16};

}  // namespace

void DrawQuitQuestion(draw::DrawDevice& dd, const QuitQuestion& question, const lang::Catalogue& texts) {
  // Rows of the box: a blank one, the question, the answers, a blank one.
  const std::string text = "\n" + std::string(texts.Sjis(lang::TextId::kQuitQuestion)) + "\n" +
                           std::string(texts.Sjis(lang::TextId::kQuitAnswers));
  // With 16-pixel rows from the box top at y 200, the leading blank row puts the answers at y 232,
  // where kYes and kNo lie.
  draw::DDDrawWindowText(dd, dd.BackBuffer, QuitQuestion::kBox, dd.SurfaceTable[draw::kBmpWindow], 1,
                         draw::kPalFrame, dd.SurfaceTable[draw::kBmpFont16], {kCell, kCell}, text, 0);
  const draw::Rect chosen = question.OnYes() ? QuitQuestion::kYes : QuitQuestion::kNo;
  // The cursor is drawn after the window so it lies on top of it.
  draw::DDBlt(dd, dd.BackBuffer, {chosen.x, chosen.y}, dd.SurfaceTable[draw::kBmpAccessory], kCursorPicture,
              kColorKey);
}

}  // namespace vh::app
