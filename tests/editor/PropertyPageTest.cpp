/*
 * Checks how a PropertyPage opens, moves and enables buttons. A page opens on a palette entry from
 * 1 to 64, or on a map cell holding an object of the chosen layer, and a failed open leaves it
 * closed. Once open it steps through entries or action pages and moves to the cell's next occupied
 * layer. ButtonLive tells which buttons respond for the page's mode, layer and action page.
 */
#include "editor/PropertyPage.h"

#include <gtest/gtest.h>

#include "editor/PageFixture.h"

namespace vh::editor {
namespace {

TEST(PropertyPage, OpeningTakesEntries1To64AndCellsWithAnObjectOfTheLayer) {
  PageFixture f;
  PropertyPage page;
  for (int refused : {0, 65, -1}) EXPECT_FALSE(page.OpenEntry(refused, Layer::kBlock)) << refused;
  EXPECT_FALSE(page.IsOpen());
  ASSERT_TRUE(page.OpenEntry(64, Layer::kItem));
  EXPECT_EQ(page.Mode(), PageMode::kEntry);
  EXPECT_TRUE(page.Shows());

  const int cell = f.map.Shape().IndexOf(3, 4);
  f.map.Block(cell) = f.Entry(5).block;
  // A failed OpenCell closes the page even though it was open on entry 64.
  EXPECT_FALSE(page.OpenCell(f.map, cell, Layer::kItem)) << "the cell holds no item";
  EXPECT_EQ(page.Mode(), PageMode::kClosed);
  ASSERT_TRUE(page.OpenCell(f.map, cell, Layer::kBlock));
  EXPECT_EQ(page.Mode(), PageMode::kCell);
  EXPECT_EQ(page.Cell(), cell);
}

TEST(PropertyPage, TheLayerButtonMovesToTheNextLayerTheCellHolds) {
  PageFixture f;
  const int blockAndItem = f.map.Shape().IndexOf(1, 1);
  f.map.Block(blockAndItem) = f.Entry(5).block;
  f.map.Items().Set(blockAndItem, f.Entry(5).item, {});
  const int onlyChar = f.map.Shape().IndexOf(2, 1);
  f.map.Characters().Set(onlyChar, f.Entry(5).chara);

  PropertyPage page;
  ASSERT_TRUE(page.OpenCell(f.map, blockAndItem, Layer::kBlock));
  // From blocks the next layer held is items, and from items it wraps back to blocks.
  EXPECT_EQ(page.NextCellLayer(f.map), Layer::kItem) << "the character layer is skipped";
  EXPECT_EQ(page.NextCellLayer(f.map), Layer::kBlock);
  ASSERT_TRUE(page.OpenCell(f.map, onlyChar, Layer::kCharacter));
  EXPECT_EQ(page.NextCellLayer(f.map), Layer::kCharacter) << "nothing else to move to";

  // IsOpen and Shows part here: the page stays open on the cell but has nothing to show for a
  // layer without an object.
  page.SetLayer(f.map, Layer::kBlock);
  EXPECT_TRUE(page.IsOpen());
  EXPECT_FALSE(page.Shows()) << "a tool forced a layer the cell lacks";
}

struct WrapCase {
  int from;
  int step;
  int expected;
};

TEST(PropertyPage, EntriesStepOver1To64WrappingOnlyFromTheEnds) {
  // Steps stop at 1 and 64 unless they start on an end, where they wrap. So 60 + 10 stops at 64,
  // while 64 + 10 gives 1.
  const WrapCase cases[] = {{1, -1, 64}, {1, -10, 64}, {64, 1, 1}, {64, 10, 1},
                            {60, 10, 64}, {5, -10, 1},  {10, 10, 20}};
  for (const WrapCase& c : cases) {
    PropertyPage page;
    ASSERT_TRUE(page.OpenEntry(c.from, Layer::kCharacter));
    // Moving to action page 1 first lets the check show that stepping the entry keeps it.
    page.StepActionPage(1);
    EXPECT_TRUE(page.StepEntry(c.step));
    EXPECT_EQ(page.Entry(), c.expected) << c.from << " by " << c.step;
    EXPECT_EQ(page.ActionPage(), 1) << "the action page stays";
  }
  PageFixture f;
  f.map.Characters().Set(0, f.Entry(2).chara);
  PropertyPage cellPage;
  ASSERT_TRUE(cellPage.OpenCell(f.map, 0, Layer::kCharacter));
  // A cell page has no entry number to step.
  EXPECT_FALSE(cellPage.StepEntry(1));
}

TEST(PropertyPage, ActionPagesWrapBothWays) {
  // The thirteen action pages, 0 to 12, wrap at both ends.
  const WrapCase cases[] = {{0, -1, 12}, {12, 1, 0}, {5, 1, 6}, {5, -1, 4}};
  for (const WrapCase& c : cases) {
    PropertyPage page;
    ASSERT_TRUE(page.OpenEntry(2, Layer::kItem));
    for (int i = 0; i < c.from; ++i) page.StepActionPage(1);
    page.StepActionPage(c.step);
    EXPECT_EQ(page.ActionPage(), c.expected) << c.from << " by " << c.step;
  }
}

TEST(PropertyPage, ButtonsRespondByPageLayerAndMode) {
  PageFixture f;
  f.map.Items().Set(0, f.Entry(3).item, {});
  PropertyPage closed;
  PropertyPage block = f.EntryPage(3, Layer::kBlock);
  PropertyPage chara = f.EntryPage(3, Layer::kCharacter);
  PropertyPage action = f.EntryPage(3, Layer::kCharacter, 4);
  PropertyPage cellItem;
  ASSERT_TRUE(cellItem.OpenCell(f.map, 0, Layer::kItem));
  struct Case {
    const char* what;
    const PropertyPage& page;
    std::initializer_list<int> live;
    std::initializer_list<int> dead;
  };
  // A closed page still answers 0, 13, 18 and 19 but no row buttons. The block page has row
  // buttons up to 48, its eighth row. Buttons 23 and 24 respond on the block entry page but not on
  // the item cell page. Buttons 79 to 82 respond only on the action page.
  const Case cases[] = {
      {"closed", closed, {0, 13, 18, 19}, {20, 21, 23, 25, 33, 82}},
      {"block entry", block, {0, 18, 20, 23, 24, 25, 28, 33, 48}, {19, 21, 22, 29, 32, 49, 82}},
      {"character page 0", chara, {20, 21, 22, 23, 78}, {19, 79, 82}},
      {"character action page", action, {21, 22, 23, 79, 82}, {19, 20, 83}},
      {"item cell", cellItem, {20, 21, 22, 25, 78}, {19, 23, 24, 79}},
  };
  for (const Case& c : cases) {
    for (int b : c.live) EXPECT_TRUE(c.page.ButtonLive(b)) << c.what << " button " << b;
    for (int b : c.dead) EXPECT_FALSE(c.page.ButtonLive(b)) << c.what << " button " << b;
  }
}

}  // namespace
}  // namespace vh::editor
