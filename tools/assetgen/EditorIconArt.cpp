// Each face is drawn flat in a few parts, embossed and ringed in black, so it
// reads on the grey buttons: gold arrows move the view, white marks step
// values and pages, and the tools keep the colours of the things they show.
#include "EditorIconArt.h"

#include <utility>

#include "EditorObjectArt.h"
#include "IconKit.h"
#include "PixelArt.h"

namespace vh::assetgen {
namespace {

using draw::EditorIcon;
using icon::Canvas;
using icon::Emboss;
using icon::Outlined;
using icon::Tone;
using pal::Ramp;
using pal::Shade;

// All single and double arrows share this gold tone.
constexpr Tone kArrowTone = icon::RampTone(Ramp::Gold);

enum class Heading { Left, Right, Up, Down };

// A shape drawn pointing left, turned to face `to`.
IndexedImage Turned(const IndexedImage& left, Heading to) {
  // Transposing swaps x and y, so a left-pointing shape points up; flipping that vertically makes
  // it point down.
  switch (to) {
    case Heading::Left: return left;
    case Heading::Right: return icon::FlippedH(left);
    case Heading::Up: return icon::Transposed(left);
    case Heading::Down: return icon::FlippedV(icon::Transposed(left));
  }
  // Reached only for a value outside the enum.
  return left;
}

// Emboss runs before Outlined because it looks for transmit-coloured neighbours, and after
// outlining the edges would border black, leaving nothing lit or shaded.
IndexedImage Finished(IndexedImage c, Tone tone) {
  Emboss(c, tone);
  return Outlined(std::move(c));
}

IndexedImage Arrow(Heading to) {
  IndexedImage c = Canvas();
  // The head's tip is at (2, 8) and its base runs along x = 8 from y = 2 to 14; the shaft fills x
  // 9..13, y 6..10.
  art::FillTriangle(c, 2, 8, 8, 2, 8, 14, kArrowTone.face);
  c.FillRect(9, 6, 5, 5, kArrowTone.face);
  // The shape is turned before shading so the light edge stays at the top left whatever the
  // heading.
  return Finished(Turned(c, to), kArrowTone);
}

// Two heads with a gap between them, which the outline fills.
IndexedImage DoubleArrow(Heading to) {
  IndexedImage c = Canvas();
  // The tips are at x = 1 and x = 8 and the bases at x = 6 and x = 13.
  art::FillTriangle(c, 1, 8, 6, 3, 6, 13, kArrowTone.face);
  art::FillTriangle(c, 8, 8, 13, 3, 13, 13, kArrowTone.face);
  return Finished(Turned(c, to), kArrowTone);
}

IndexedImage PageTriangle(Heading to) {
  IndexedImage c = Canvas();
  art::FillTriangle(c, 5, 8, 10, 3, 10, 13, icon::kPaper.face);
  return Finished(Turned(c, to), icon::kPaper);
}

IndexedImage MenuLines() {
  IndexedImage c = Canvas();
  // The bars cover rows 3-5, 7-9 and 11-13, leaving one-row gaps at 6 and 10.
  for (int y : {3, 7, 11}) c.FillRect(2, y, 12, 3, icon::kPaper.face);
  return Finished(std::move(c), icon::kPaper);
}

IndexedImage PlayTriangle() {
  const Tone tone = icon::RampTone(Ramp::Green);
  IndexedImage c = Canvas();
  // This points right, with its tip at (13, 8).
  art::FillTriangle(c, 4, 2, 13, 8, 4, 14, tone.face);
  return Finished(std::move(c), tone);
}

IndexedImage TwoWayArrow() {
  const Tone tone = icon::RampTone(Ramp::Cyan);
  IndexedImage c = Canvas();
  art::FillTriangle(c, 1, 8, 6, 3, 6, 13, tone.face);
  art::FillTriangle(c, 14, 8, 9, 3, 9, 13, tone.face);
  // The heads point outward with tips at x = 1 and x = 14, and this bar joins their bases.
  c.FillRect(6, 6, 4, 5, tone.face);
  return Finished(std::move(c), tone);
}

IndexedImage Sign(bool plus) {
  const Tone tone = icon::RampTone(plus ? Ramp::Green : Ramp::Red);
  IndexedImage c = Canvas();
  // The bar covers x 3..12 and y 6..9; the plus adds x 6..9 and y 3..12, so both strokes cross at
  // the centre.
  c.FillRect(3, 6, 10, 4, tone.face);
  if (plus) c.FillRect(6, 3, 4, 10, tone.face);
  return Finished(std::move(c), tone);
}

// The map as a white lattice over dark chips.
IndexedImage GridLattice() {
  IndexedImage c = Canvas();
  c.FillRect(2, 2, 13, 13, Shade(Ramp::Blue, 1));
  // Lines at 2, 6, 10 and 14 in each direction leave 3 x 3 blue cells.
  for (int at = 2; at <= 14; at += 4) {
    c.FillRect(at, 2, 1, 13, pal::Grey(13));
    c.FillRect(2, at, 13, 1, pal::Grey(13));
  }
  return Outlined(std::move(c));
}

// Three sheets seen from above, the lower ones peeking out below; clearing
// the row under each upper sheet leaves a black edge between them.
IndexedImage StackedSheets() {
  IndexedImage c = Canvas();
  const uint8_t colours[] = {Shade(Ramp::Blue, 2), Shade(Ramp::Blue, 4), Shade(Ramp::Sky, 5)};
  // Sheets are drawn bottom first (cy = 11, 8, 5), so each upper sheet and its cleared row
  // overwrite the one below it.
  for (int i = 0; i < 3; ++i) {
    const int cy = 11 - 3 * i;
    icon::Diamond(c, 8, cy + 1, 6, 3, pal::kTransmit);
    icon::Diamond(c, 8, cy, 6, 3, colours[i]);
  }
  return Outlined(std::move(c));
}

IndexedImage Checkbox(bool ticked) {
  IndexedImage c = Canvas();
  c.FillRect(2, 2, 12, 12, pal::kWhite);
  // The grey top and left edges make the white box look inset.
  c.FillRect(2, 2, 12, 1, pal::Grey(10));
  c.FillRect(2, 2, 1, 12, pal::Grey(10));
  if (ticked) {
    const uint8_t tick = Shade(Ramp::Green, 2);
    // Each stroke is drawn twice, one row apart, for a two-pixel tick: a short stroke down to (6,
    // 9), then a long one up to (11, 4).
    for (int d = 0; d < 2; ++d) {
      c.Line(4, 7 + d, 6, 9 + d, tick);
      c.Line(6, 9 + d, 11, 4 + d, tick);
      c.Line(5, 7 + d, 6, 8 + d, tick);
    }
  }
  return Outlined(std::move(c));
}

IndexedImage PaintEditorIcon(EditorIcon icon) {
  switch (icon) {
    case EditorIcon::ArrowLeft: return Arrow(Heading::Left);
    case EditorIcon::ArrowRight: return Arrow(Heading::Right);
    case EditorIcon::ArrowUp: return Arrow(Heading::Up);
    case EditorIcon::ArrowDown: return Arrow(Heading::Down);
    case EditorIcon::DoubleArrowLeft: return DoubleArrow(Heading::Left);
    case EditorIcon::DoubleArrowRight: return DoubleArrow(Heading::Right);
    case EditorIcon::DoubleArrowUp: return DoubleArrow(Heading::Up);
    case EditorIcon::DoubleArrowDown: return DoubleArrow(Heading::Down);
    case EditorIcon::Menu: return MenuLines();
    case EditorIcon::TestPlay: return PlayTriangle();
    case EditorIcon::Save: return icon::SaveDisk();
    case EditorIcon::Undo: return icon::UndoArrow();
    case EditorIcon::Grid: return GridLattice();
    case EditorIcon::Layer: return StackedSheets();
    case EditorIcon::Pen: return icon::Pencil();
    case EditorIcon::Bucket: return icon::PaintBucket();
    case EditorIcon::Facing: return TwoWayArrow();
    case EditorIcon::Wrench: return icon::Wrench();
    case EditorIcon::PaletteSave: return icon::PaletteDisk();
    case EditorIcon::Rename: return icon::RenameMark();
    case EditorIcon::Minus: return Sign(false);
    case EditorIcon::Plus: return Sign(true);
    case EditorIcon::Copy: return icon::CopySheets();
    case EditorIcon::Paste: return icon::Clipboard();
    case EditorIcon::CheckboxEmpty: return Checkbox(false);
    case EditorIcon::CheckboxTicked: return Checkbox(true);
    case EditorIcon::BlockLayer: return icon::BrickMark();
    case EditorIcon::CharacterLayer: return icon::CharacterMark();
    case EditorIcon::ItemLayer: return icon::ItemMark();
    case EditorIcon::PagePrevious: return PageTriangle(Heading::Left);
    case EditorIcon::PageNext: return PageTriangle(Heading::Right);
  }
  // Reached only for a value outside the enum and gives a blank canvas.
  return Canvas();
}

}  // namespace

void PaintEditorIcons(IndexedImage& sheet) {
  // The cast assumes the EditorIcon values run from 0 to kEditorIconCount - 1 with no gaps.
  for (int i = 0; i < draw::kEditorIconCount; ++i) {
    const auto icon = static_cast<EditorIcon>(i);
    const draw::Rect at = draw::EditorIconRect(icon);
    // Copies the icon's top-left at.w by at.h pixels to the sheet position that
    // draw::EditorIconRect gives.
    sheet.Blit(PaintEditorIcon(icon), 0, 0, at.w, at.h, at.x, at.y, false);
  }
}

}  // namespace vh::assetgen
