#include "EditorObjectArt.h"

#include <algorithm>
#include <utility>

#include "IconKit.h"
#include "PixelArt.h"

namespace vh::assetgen::icon {
namespace {

using pal::Ramp;
using pal::Shade;

// A diskette body with its metal shutter; the label is left to the caller.
IndexedImage DiskBody(Ramp ramp) {
  const Tone tone = RampTone(ramp);
  IndexedImage c = Canvas();
  c.FillRect(2, 2, 12, 12, tone.face);
  c.Set(13, 2, pal::kTransmit);
  Emboss(c, tone);
  c.FillRect(5, 2, 6, 4, pal::Grey(11));
  c.FillRect(8, 3, 2, 2, Shade(ramp, 1));
  return c;
}

}  // namespace

IndexedImage SaveDisk() {
  IndexedImage c = DiskBody(Ramp::Blue);
  c.FillRect(4, 8, 8, 5, pal::kWhite);
  for (int y : {9, 11}) c.FillRect(5, y, 6, 1, pal::Grey(9));
  return Outlined(std::move(c));
}

IndexedImage PaletteDisk() {
  IndexedImage c = DiskBody(Ramp::Violet);
  c.FillRect(3, 8, 10, 5, pal::kWhite);
  const uint8_t dots[] = {Shade(Ramp::Red, 4), Shade(Ramp::Yellow, 4), Shade(Ramp::Green, 4)};
  for (int i = 0; i < 3; ++i) c.FillRect(4 + 3 * i, 9, 2, 3, dots[i]);
  return Outlined(std::move(c));
}

// A return arrow: the head points left along the top, the shaft bends round
// on the right and comes back along the bottom.
IndexedImage UndoArrow() {
  const Tone tone = RampTone(Ramp::Orange);
  IndexedImage c = Canvas();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 10; x < kSize; ++x) {
      const double dx = x + 0.5 - 10.0, dy = y + 0.5 - 8.5, d = dx * dx + dy * dy;
      if (d >= 4.0 && d <= 25.0) c.Set(x, y, tone.face);
    }
  }
  c.FillRect(6, 4, 4, 3, tone.face);
  c.FillRect(5, 11, 5, 3, tone.face);
  art::FillTriangle(c, 1, 5, 6, 1, 6, 9, tone.face);
  Emboss(c, tone);
  return Outlined(std::move(c));
}

// Pointing down to the left: lead, wooden cone, body, ferrule, eraser.
IndexedImage Pencil() {
  const Tone body = RampTone(Ramp::Gold);
  IndexedImage c = Canvas();
  Quad(c, 3, 9, 8, 4, 11, 7, 6, 12, body.face);
  Emboss(c, body);
  art::FillTriangle(c, 1, 14, 3, 9, 6, 12, Shade(Ramp::Sand, 6));
  art::FillTriangle(c, 1, 14, 2, 12, 3, 13, pal::Grey(4));
  Quad(c, 8, 4, 10, 2, 13, 5, 11, 7, Shade(Ramp::Pink, 5));
  c.Line(8, 4, 11, 7, pal::Grey(12));
  return Outlined(std::move(c));
}

// A tapered pail on a bail handle, brimming with paint that runs down its
// front.
IndexedImage PaintBucket() {
  const Tone metal = RampTone(Ramp::Stone);
  const Tone paint = RampTone(Ramp::Cyan);
  IndexedImage c = Canvas();
  for (int y = 1; y <= 7; ++y) {
    for (int x = 2; x <= 13; ++x) {
      const double dx = (x - 7.5) / 5.5, dy = (y - 7.0) / 6.0, d = dx * dx + dy * dy;
      if (d >= 0.8 && d <= 1.05) c.Set(x, y, pal::Grey(12));
    }
  }
  Quad(c, 2, 7, 13, 7, 11, 14, 4, 14, metal.face);
  Emboss(c, metal);
  c.FillEllipse(2, 5, 12, 4, paint.face);
  c.FillRect(4, 6, 8, 1, paint.light);
  c.FillRect(5, 8, 2, 4, paint.face);
  c.FillRect(9, 8, 2, 2, paint.face);
  c.FillRect(5, 12, 2, 1, paint.dark);
  c.FillRect(9, 10, 2, 1, paint.dark);
  return Outlined(std::move(c));
}

// An open-ended spanner lying from lower left to upper right.
IndexedImage Wrench() {
  const Tone tone = RampTone(Ramp::Stone);
  IndexedImage c = Canvas();
  Quad(c, 1, 12, 7, 6, 9, 8, 3, 14, tone.face);
  art::Disc(c, 10, 5, 4, tone.face);
  Quad(c, 9, 4, 13, 0, 15, 2, 11, 6, pal::kTransmit);
  Emboss(c, tone);
  return Outlined(std::move(c));
}

// A name field: the letter A in a white box with the text caret after it.
IndexedImage RenameMark() {
  IndexedImage c = Canvas();
  c.FillRect(1, 2, 14, 12, pal::kWhite);
  c.FillRect(1, 2, 14, 1, pal::Grey(10));
  const uint8_t letter = pal::Grey(2);
  for (int d = 0; d < 2; ++d) {
    c.Line(2 + d, 12, 5 + d, 4, letter);
    c.Line(5 + d, 4, 8 + d, 12, letter);
  }
  c.FillRect(4, 9, 5, 1, letter);
  c.FillRect(12, 4, 1, 9, Shade(Ramp::Red, 4));
  return Outlined(std::move(c));
}

// Two written sheets, the front one lower right of the back one.
IndexedImage CopySheets() {
  IndexedImage c = Canvas();
  c.FillRect(2, 1, 8, 10, kPaper.face);
  c.FillRect(5, 4, 10, 12, pal::kTransmit);
  c.FillRect(6, 5, 8, 10, kPaper.face);
  Emboss(c, kPaper);
  for (int y : {3, 5}) c.FillRect(3, y, 3, 1, pal::Grey(8));
  for (int y : {8, 10, 12}) c.FillRect(8, y, 4, 1, pal::Grey(8));
  return Outlined(std::move(c));
}

IndexedImage Clipboard() {
  const Tone board = RampTone(Ramp::Brown);
  IndexedImage c = Canvas();
  c.FillRect(2, 2, 12, 13, board.face);
  Emboss(c, board);
  c.FillRect(4, 5, 8, 8, pal::kWhite);
  for (int y : {7, 9, 11}) c.FillRect(5, y, 6, 1, pal::Grey(8));
  c.FillRect(5, 1, 6, 3, pal::Grey(11));
  c.FillRect(7, 2, 2, 1, pal::Grey(5));
  return Outlined(std::move(c));
}

// A brick block: three courses with staggered joints.
IndexedImage BrickMark() {
  IndexedImage c = Canvas();
  c.FillRect(2, 2, 12, 12, Shade(Ramp::Sand, 5));
  for (int course = 0; course < 3; ++course) {
    const int y = 2 + 4 * course;
    const bool offset = course == 1;
    for (int x = 2; x < 14;) {
      const int end = (offset && x == 2) ? 5 : std::min(x + 5, 14);
      c.FillRect(x, y, end - x, 3, Shade(Ramp::Red, 4));
      c.FillRect(x, y, end - x, 1, Shade(Ramp::Red, 6));
      x = end + 1;
    }
  }
  return Outlined(std::move(c));
}

// A round-headed little figure in a blue tunic.
IndexedImage CharacterMark() {
  IndexedImage c = Canvas();
  c.FillEllipse(3, 9, 10, 6, Shade(Ramp::Blue, 4));
  c.FillRect(4, 10, 8, 1, Shade(Ramp::Blue, 6));
  c.FillEllipse(4, 1, 8, 8, Shade(Ramp::Skin, 5));
  c.FillRect(5, 3, 2, 2, Shade(Ramp::Skin, 7));
  c.FillRect(6, 5, 1, 2, pal::kBlack);
  c.FillRect(9, 5, 1, 2, pal::kBlack);
  return Outlined(std::move(c));
}

// A cut gem: a light crown over a darker pavilion.
IndexedImage ItemMark() {
  IndexedImage c = Canvas();
  Quad(c, 4, 2, 11, 2, 14, 6, 1, 6, Shade(Ramp::Cyan, 6));
  art::FillTriangle(c, 1, 7, 14, 7, 8, 14, Shade(Ramp::Cyan, 4));
  art::FillTriangle(c, 5, 7, 10, 7, 8, 13, Shade(Ramp::Cyan, 3));
  c.FillRect(5, 3, 2, 1, pal::kWhite);
  return Outlined(std::move(c));
}

}  // namespace vh::assetgen::icon
