#include "app/quit/QuitView.h"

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

void DrawQuitQuestion(draw::DrawDevice& dd, const QuitQuestion& question) {
  // Rows of the box: a blank one, the question, the buttons after their
  // cursor columns, a blank one.
  constexpr std::string_view kText = "\n  Quit Vormholt+?\n    Yes    No\n";
  const draw::Rect box = QuitQuestion::kBox;
  draw::DDDrawWindowText(dd, dd.BackBuffer, box, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame,
                         dd.SurfaceTable[draw::kBmpFont16], {kCell, kCell}, kText, 0);
  const draw::Rect chosen = question.OnYes() ? QuitQuestion::kYes : QuitQuestion::kNo;
  draw::DDBlt(dd, dd.BackBuffer, {chosen.x, chosen.y}, dd.SurfaceTable[draw::kBmpAccessory], kCursorPicture,
              kColorKey);
}

}  // namespace vh::app
