/*
 * Tests CopyBuffers, which copies one property page of a palette entry or map cell and pastes it
 * onto another, using the palette and map of PageFixture. Mark stamps an entry with a value so a
 * paste can be seen. Do opens an entry's page for a layer and action page and runs one of the four
 * operations. Pastes must fail on an empty buffer or a page of another kind, leaving the palette
 * unchanged. The tests also cover which fields short and full pastes carry, and what changes when
 * the target is a map cell.
 */
#include "editor/CopyBuffers.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/PageFixture.h"

namespace vh::editor {
namespace {

using namespace std::string_literals;

// Entry `entry` made recognisable: its parameters and actions carry `mark`.
void Mark(PageFixture& f, int entry, int mark) {
  stage::CellRecord& e = f.Entry(entry);
  // Every field the tests read is stamped, including the damage of every action.
  e.block.appearFlag = static_cast<int8_t>(mark);
  e.chara.hp = static_cast<uint8_t>(mark);
  // Facing 1 shows whether facing survives a paste.
  e.chara.facing = 1;
  e.item.score = static_cast<int8_t>(mark);
  for (auto& a : e.chara.actions) a.damage = static_cast<uint8_t>(mark);
  for (auto& a : e.item.actions) a.damage = static_cast<uint8_t>(mark);
  // The message includes its trailing NUL, so "m40" has a length of 4.
  stage::SetEntryMessage(*f.palette, entry, "m"s + std::to_string(mark) + '\0');
}

enum class Op { kShortCopy, kShortPaste, kFullCopy, kFullPaste };

// actionPage goes to EntryPage; the cases use 0 for the entry's own page and other values for its
// action pages.
bool Do(CopyBuffers& buffers, PageFixture& f, Op op, int entry, Layer layer, int actionPage = 0) {
  const PropertyPage page = f.EntryPage(entry, layer, actionPage);
  switch (op) {
    case Op::kShortCopy: return buffers.ShortCopy(page, f.Target());
    case Op::kShortPaste: return buffers.ShortPaste(page, f.Target());
    case Op::kFullCopy: return buffers.FullCopy(page, f.Target());
    case Op::kFullPaste: return buffers.FullPaste(page, f.Target());
  }
  // Reached only for a value outside the enum.
  return false;
}

TEST(CopyBuffers, PastesRefuseEmptyBuffersAndOtherKinds) {
  struct Case {
    const char* what;
    Op copy;  // from entry 1 (the player) or 3 (an enemy) or 5
    int from;
    int fromPage;
    Op paste;
    int to;
    int toPage;
    Layer layer;
  };
  const Case cases[] = {
      {"short paste of the player onto an enemy", Op::kShortCopy, 1, 0, Op::kShortPaste, 2, 0, Layer::kCharacter},
      {"full paste of an enemy onto the player", Op::kFullCopy, 3, 0, Op::kFullPaste, 1, 0, Layer::kCharacter},
      {"an enemy's action onto the player", Op::kShortCopy, 3, 2, Op::kShortPaste, 1, 4, Layer::kCharacter},
      {"a short copy is not a full one", Op::kShortCopy, 3, 0, Op::kFullPaste, 2, 0, Layer::kBlock},
      {"a character's action is not a character", Op::kShortCopy, 3, 2, Op::kShortPaste, 2, 0, Layer::kCharacter},
  };
  for (const Case& c : cases) {
    PageFixture f;
    Mark(f, c.from, 40);
    CopyBuffers buffers;
    // Before any copy, the paste must fail.
    EXPECT_FALSE(Do(buffers, f, c.paste, c.to, c.layer, c.toPage)) << c.what << ": empty buffer";
    ASSERT_TRUE(Do(buffers, f, c.copy, c.from, c.layer, c.fromPage)) << c.what;
    const stage::Palette before = *f.palette;
    // After a copy of another kind, the paste must still fail and leave the whole palette
    // unchanged.
    EXPECT_FALSE(Do(buffers, f, c.paste, c.to, c.layer, c.toPage)) << c.what;
    EXPECT_EQ(*f.palette, before) << c.what;
  }
}

TEST(CopyBuffers, ShortPastesKeepTheTargetsActionsAndFullPastesTakeThem) {
  PageFixture f;
  Mark(f, 3, 40);
  Mark(f, 4, 7);
  CopyBuffers buffers;
  ASSERT_TRUE(Do(buffers, f, Op::kShortCopy, 3, Layer::kCharacter));
  ASSERT_TRUE(Do(buffers, f, Op::kShortCopy, 3, Layer::kItem));
  // The short paste takes hp, score and the message from entry 3 but keeps entry 4's own actions
  // (damage 7).
  ASSERT_TRUE(Do(buffers, f, Op::kShortPaste, 4, Layer::kCharacter));
  ASSERT_TRUE(Do(buffers, f, Op::kShortPaste, 4, Layer::kItem));
  EXPECT_EQ(f.Entry(4).chara.hp, 40);
  // Both entries had facing 1, yet it reads 0 after the paste into a palette entry.
  EXPECT_EQ(f.Entry(4).chara.facing, 0) << "pasted into a palette entry";
  EXPECT_EQ(f.Entry(4).chara.actions[5].damage, 7);
  EXPECT_EQ(f.Entry(4).item.score, 40);
  EXPECT_EQ(f.palette->messages[4], "m40\0"s);
  EXPECT_EQ(f.Entry(4).item.messageLength, 4);
  EXPECT_EQ(f.Entry(4).item.actions[5].damage, 7);

  ASSERT_TRUE(Do(buffers, f, Op::kFullCopy, 3, Layer::kCharacter));
  ASSERT_TRUE(Do(buffers, f, Op::kFullCopy, 3, Layer::kItem));
  // Entry 5 was never marked, so damage 40 in its actions can only come from the full paste.
  ASSERT_TRUE(Do(buffers, f, Op::kFullPaste, 5, Layer::kCharacter));
  ASSERT_TRUE(Do(buffers, f, Op::kFullPaste, 5, Layer::kItem));
  EXPECT_EQ(f.Entry(5).chara.actions[5].damage, 40);
  EXPECT_EQ(f.Entry(5).item.actions[5].damage, 40);
  EXPECT_EQ(f.palette->messages[5], "m40\0"s);
}

TEST(CopyBuffers, ActionsPasteBetweenOwnersOfTheSameKind) {
  struct Case {
    const char* what;
    int from;
    Layer fromLayer;
    int to;
    Layer toLayer;
    bool pasted;
  };
  const Case cases[] = {
      {"enemy to enemy", 3, Layer::kCharacter, 4, Layer::kCharacter, true},
      {"item to item", 3, Layer::kItem, 4, Layer::kItem, true},
      {"item to the player (same kind)", 3, Layer::kItem, 1, Layer::kCharacter, true},
      {"item to an enemy", 3, Layer::kItem, 4, Layer::kCharacter, false},
      {"the player to an item", 1, Layer::kCharacter, 4, Layer::kItem, false},
  };
  for (const Case& c : cases) {
    PageFixture f;
    Mark(f, c.from, 40);
    CopyBuffers buffers;
    // An action page is copied from page 3 and pasted onto page 6; whether it sticks depends on
    // the owner kinds, as the case names give them.
    ASSERT_TRUE(Do(buffers, f, Op::kShortCopy, c.from, c.fromLayer, 3)) << c.what;
    EXPECT_EQ(Do(buffers, f, Op::kShortPaste, c.to, c.toLayer, 6), c.pasted) << c.what;
    const stage::CellRecord& to = f.Entry(c.to);
    const stage::ActionDef& slot = c.toLayer == Layer::kItem ? to.item.actions[5] : to.chara.actions[5];
    EXPECT_EQ(slot.damage == 40, c.pasted) << c.what;
  }
}

TEST(CopyBuffers, PastesIntoACellKeepTheFacingAndTheMessage) {
  PageFixture f;
  Mark(f, 3, 40);
  const int cell = f.map.Shape().IndexOf(4, 4);
  // Cell (4, 4) starts as a copy of entry 2, so every pasted value can be told apart.
  f.map.Characters().Set(cell, f.Entry(2).chara);
  f.map.Items().Set(cell, f.Entry(2).item, {});
  f.map.Block(cell) = f.Entry(2).block;
  CopyBuffers buffers;
  for (Layer layer : {Layer::kBlock, Layer::kCharacter, Layer::kItem}) {
    ASSERT_TRUE(Do(buffers, f, Op::kFullCopy, 3, layer));
    PropertyPage page;
    // OpenCell gives the cell's own page for each layer instead of a palette entry's page.
    ASSERT_TRUE(page.OpenCell(f.map, cell, layer));
    ASSERT_TRUE(buffers.FullPaste(page, f.Target()));
  }
  EXPECT_EQ(f.map.Block(cell), f.Entry(3).block);
  // Unlike the palette paste, the cell takes facing 1 from entry 3 along with its hp and message.
  EXPECT_EQ(f.map.Characters().At(cell).facing, 1);
  EXPECT_EQ(f.map.Characters().At(cell).hp, 40);
  EXPECT_EQ(f.map.Items().Message(cell), "m40\0"s);
  EXPECT_EQ(f.map.Items().At(cell).messageLength, 4);
}

}  // namespace
}  // namespace vh::editor
