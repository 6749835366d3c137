/*
 * Exercises the map editing tools on a fresh default stage: painting a pen onto a layer, copying a
 * rectangle into a pen, flood filling blocks, one-level undo, and toggling a character's facing or
 * a stage's initial flags. EditorStage fills the palette first and then builds the stage from it.
 * PenOf loads one palette entry into a one-cell pen, which most tests paint with. Painting keeps
 * exactly one player start: painting a player moves it, and covering it pushes it to the first
 * cell without a character.
 */
#include "editor/MapTools.h"

#include <gtest/gtest.h>

#include <memory>

namespace vh::editor {
namespace {

// A 32 x 15 stage with the default palette; its player start at (1, 13).
struct EditorStage {
  // NewStage is given the palette, so the palette is filled before it.
  EditorStage() {
    stage::BuildDefaultPalette(*palette);
    stage::NewStage(*stage, *palette);
  }
  stage::StageMap& Map() { return stage->map; }
  int CharKindAt(int x, int y) { return Map().Characters().At(Map().Shape().IndexOf(x, y)).kind; }
  int PlayerCount() {
    int count = 0;
    // Each comparison adds 0 or 1, so the sum counts the player cells.
    for (int i = 0; i < Map().Shape().CellCount(); ++i) count += Map().Characters().At(i).kind == stage::kCharPlayer;
    return count;
  }
  // A 1 x 1 pen holding palette entry `entry` of `layer`.
  Pen PenOf(int entry, Layer layer) {
    Pen pen;
    EXPECT_TRUE(TakeEntry(pen, *palette, entry, layer));
    return pen;
  }

  std::unique_ptr<stage::Palette> palette = std::make_unique<stage::Palette>();
  std::unique_ptr<stage::Stage> stage = std::make_unique<stage::Stage>();
};

// Returns a zeroed block with only its graphic set, cast to the field's own type.
stage::BlockDef BlockOf(int graphic) {
  stage::BlockDef block{};
  block.graphic = static_cast<decltype(block.graphic)>(graphic);
  return block;
}

TEST(MapTools, ThereIsAlwaysExactlyOnePlayerStart) {
  EditorStage s;
  const stage::ChipPosition start = stage::FindPlayerStart(s.Map());
  ASSERT_EQ(s.CharKindAt(start.x, start.y), stage::kCharPlayer);

  // Here character entry 1 paints a player and entry 2 an enemy.
  PaintPen(s.Map(), *s.palette, s.PenOf(1, Layer::kCharacter), 10, 5, Layer::kCharacter, Parts::kLayer);
  EXPECT_EQ(s.CharKindAt(10, 5), stage::kCharPlayer) << "painting the player moves the start";
  EXPECT_FALSE(s.Map().Characters().Has(s.Map().Shape().IndexOf(start.x, start.y))) << "the old cell loses its character";
  EXPECT_EQ(s.PlayerCount(), 1);

  PaintPen(s.Map(), *s.palette, s.PenOf(2, Layer::kCharacter), 10, 5, Layer::kCharacter, Parts::kLayer);
  EXPECT_EQ(s.CharKindAt(10, 5), stage::kCharEnemy);
  // An enemy painted over the player at (10, 5) sends the start to (0, 0), the first cell without
  // a character.
  EXPECT_EQ(s.CharKindAt(0, 0), stage::kCharPlayer) << "the first cell without a character";
  EXPECT_EQ(s.PlayerCount(), 1);

  // Covering (0, 0) as well moves the start on to (1, 0), the next free cell in row order.
  PaintPen(s.Map(), *s.palette, s.PenOf(2, Layer::kCharacter), 0, 0, Layer::kCharacter, Parts::kLayer);
  EXPECT_EQ(s.CharKindAt(1, 0), stage::kCharPlayer) << "(0, 0) itself is now the target";
  EXPECT_EQ(s.PlayerCount(), 1);
}

TEST(MapTools, APenPaintsItsRectangleInsideTheMap) {
  EditorStage s;
  Pen pen;
  pen.width = 3;
  pen.height = 2;
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) pen.At(column, row).block = BlockOf(10 + row * 3 + column);
  // A 3 x 2 pen at (30, 13) spans columns 30 to 32 and rows 13 to 14 of a 32-wide map. Column 32
  // lies off the map, so only four cells change. (31, 14) is pen row 1, column 1, and gets 10 + 3
  // + 1 = 14.
  PaintPen(s.Map(), *s.palette, pen, 30, 13, Layer::kBlock, Parts::kLayer);
  EXPECT_EQ(s.Map().Block(s.Map().Shape().IndexOf(30, 13)).graphic, 10);
  EXPECT_EQ(s.Map().Block(s.Map().Shape().IndexOf(31, 14)).graphic, 14);
  EXPECT_EQ(s.Map().Block(s.Map().Shape().IndexOf(0, 14)).graphic, s.palette->entries[1].block.graphic)
      << "the column right of the map is skipped, not wrapped";

  // Ctrl paints all three parts: the item goes in with its message.
  Pen all = s.PenOf(3, Layer::kItem);
  // Six bytes: "hello" plus its NUL, the form in which messages are stored.
  all.At(0, 0).message = std::string("hello", 6);
  all.At(0, 0).block = BlockOf(7);
  // With Parts::kAll the pen cell's block and its item both land, even though the active layer is
  // blocks.
  PaintPen(s.Map(), *s.palette, all, 5, 5, Layer::kBlock, Parts::kAll);
  const int cell = s.Map().Shape().IndexOf(5, 5);
  EXPECT_EQ(s.Map().Block(cell).graphic, 7);
  EXPECT_EQ(s.Map().Items().At(cell).graphic, s.palette->entries[3].item.graphic);
  EXPECT_EQ(s.Map().Items().Message(cell), std::string_view("hello", 6));
}

TEST(MapTools, ARectangleCopyStartsAtItsTopLeftCorner) {
  EditorStage s;
  s.Map().Block(s.Map().Shape().IndexOf(3, 2)) = BlockOf(21);
  s.Map().Block(s.Map().Shape().IndexOf(10, 5)) = BlockOf(22);
  Pen pen;
  // The corners come bottom-right first, but the pen still spans columns 3 to 10 and rows 2 to 5
  // (8 x 4), with (3, 2) at its origin.
  CopyRectangle(pen, s.Map(), {10, 5}, {3, 2}, Layer::kBlock, Parts::kLayer);
  EXPECT_EQ(pen.width, 8);
  EXPECT_EQ(pen.height, 4);
  EXPECT_EQ(pen.At(0, 0).block.graphic, 21);
  EXPECT_EQ(pen.At(7, 3).block.graphic, 22);

  // Longer than the pen: the start's column is kept and 20 columns go
  // towards the end.
  CopyRectangle(pen, s.Map(), {30, 0}, {0, 0}, Layer::kBlock, Parts::kLayer);
  EXPECT_EQ(pen.width, 20);
  EXPECT_EQ(pen.At(19, 0).block, s.Map().Block(s.Map().Shape().IndexOf(30, 0)));
  EXPECT_EQ(pen.At(0, 0).block, s.Map().Block(s.Map().Shape().IndexOf(11, 0)));
}

TEST(MapTools, TheFillTilesThePenOverTheArea) {
  EditorStage s;
  // After ClearMap the fill reaches every cell. Starting at (0, 0), the 2-wide pen gives graphic 5
  // to even columns and 6 to odd ones.
  stage::ClearMap(*s.stage, *s.palette);
  Pen pen;
  pen.width = 2;
  pen.At(0, 0).block = BlockOf(5);
  pen.At(1, 0).block = BlockOf(6);
  ASSERT_TRUE(FillBlocks(s.Map(), pen, 0, 0));
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(s.Map().Block(s.Map().Shape().IndexOf(x, y)).graphic, x % 2 == 0 ? 5 : 6) << x << "," << y;
}

TEST(MapTools, TheFillStopsAtOtherBlocksAndAtItsDepthLimit) {
  EditorStage s;
  Pen pen;
  pen.At(0, 0).block = BlockOf(9);
  // The fill spreads only over matching blocks, so the wall block in column 0 stops it.
  ASSERT_TRUE(FillBlocks(s.Map(), pen, 5, 5));
  EXPECT_EQ(s.Map().Block(s.Map().Shape().IndexOf(5, 5)).graphic, 9);
  EXPECT_EQ(s.Map().Block(s.Map().Shape().IndexOf(0, 5)).graphic, s.palette->entries[1].block.graphic) << "the wall";

  // An empty 512 x 15 map holds 7,680 cells, more than the 5,000 steps a
  // chain from the first cell may take.
  stage::Stage wide;
  wide.map.Reset(512, 15);
  ASSERT_TRUE(FillBlocks(wide.map, pen, 0, 0));
  int filled = 0;
  for (int i = 0; i < wide.map.Shape().CellCount(); ++i) filled += wide.map.Block(i).graphic == 9;
  // The count must reach the 5,000-step chain but stay below the whole map, which shows the depth
  // limit cut the fill short.
  EXPECT_GE(filled, 5000);
  EXPECT_LT(filled, 7680);
}

TEST(MapTools, UndoRestoresTheMapOnce) {
  EditorStage s;
  // A copy to compare against once the undo has run.
  const stage::StageMap before = s.Map();
  UndoState undo;
  // The snapshot is taken with the block layer, yet Undo also removes the character painted after
  // it. Undo then consumes the snapshot.
  TakeSnapshot(*s.stage, undo, Layer::kBlock);
  PaintPen(s.Map(), *s.palette, s.PenOf(2, Layer::kCharacter), 4, 4, Layer::kCharacter, Parts::kLayer);
  ASSERT_FALSE(s.Map() == before);
  EXPECT_TRUE(Undo(*s.stage, undo));
  EXPECT_TRUE(s.Map() == before);
  EXPECT_FALSE(Undo(*s.stage, undo)) << "one level only";
}

TEST(MapTools, FacingAndFlagsToggle) {
  EditorStage s;
  const stage::ChipPosition start = stage::FindPlayerStart(s.Map());
  const int facing = s.Map().Characters().At(s.Map().Shape().IndexOf(start.x, start.y)).facing;
  // Facing is 0 or 1 here, so one flip gives 1 - facing.
  FlipFacing(s.Map(), start.x, start.y);
  EXPECT_EQ(s.Map().Characters().At(s.Map().Shape().IndexOf(start.x, start.y)).facing, 1 - facing);
  // Flipping an empty cell must not create a character.
  FlipFacing(s.Map(), 20, 3);
  EXPECT_FALSE(s.Map().Characters().Has(s.Map().Shape().IndexOf(20, 3)));

  stage::StageSettings settings = s.stage->settings;
  settings.initialFlags = 0;
  // Flag n toggles bit n. Bit 0 gives 1, bit 31 adds 0x80000000, and toggling bit 0 again clears
  // only that bit.
  ToggleInitialFlag(settings, 0);
  EXPECT_EQ(settings.initialFlags, 1u);
  ToggleInitialFlag(settings, 31);
  EXPECT_EQ(settings.initialFlags, 0x80000001u);
  ToggleInitialFlag(settings, 0);
  EXPECT_EQ(settings.initialFlags, 0x80000000u);
}

}  // namespace
}  // namespace vh::editor
