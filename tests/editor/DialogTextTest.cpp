/*
 * Checks the dialog text helpers. CutMessageLines trims each line of a message to 80 bytes and
 * ends the text at its first NUL. CutName trims a name to 31 bytes. Neither splits a double-byte
 * character. ApplyMessage stores the cut message with a trailing NUL, its stored length and the
 * pause flag, through an entry page or a cell page. Rename writes the name held in the name slot
 * of the character's graphic.
 */
#include "editor/DialogText.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/PageDialogs.h"
#include "editor/PageFixture.h"

namespace vh::editor {
namespace {

using namespace std::string_literals;

const std::string kDoubleByte = "\x82\xa0";  // one double-byte character

// Both CRLF and bare LF breaks pass through unchanged, and on each line only the bytes past the
// 80th are dropped.
TEST(DialogText, LinesAreCutTo80BytesWithoutHalfCharacters) {
  const std::string a80(80, 'a');
  // In the second case the character would take bytes 80 and 81, so it is dropped whole along with
  // the rest of its line. In the last case a lead byte on byte 80 is kept, and the newline after
  // it is not read as its second byte.
  const struct {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"the second of three lines has 90 bytes", "one\r\n" + std::string(90, 'b') + "\r\nthree",
       "one\r\n" + std::string(80, 'b') + "\r\nthree"},
      {"a character across byte 80 goes whole", std::string(79, 'a') + kDoubleByte + "xyz\nz",
       std::string(79, 'a') + "\nz"},
      {"a character ending on byte 80 stays", std::string(78, 'a') + kDoubleByte + "x",
       std::string(78, 'a') + kDoubleByte},
      {"every line is cut", a80 + "x\n" + a80 + "y\n\n" + a80 + "z", a80 + "\n" + a80 + "\n\n" + a80},
      {"the text ends at a NUL", "ab\0"s + std::string(100, 'c'), "ab"},
      {"a lead byte before a break stands alone", std::string(79, 'a') + "\x82\nq", std::string(79, 'a') + "\x82\nq"},
  };
  for (const auto& c : cases) EXPECT_EQ(CutMessageLines(c.text), c.expected) << c.what;
}

TEST(DialogText, NamesAreCutTo31Bytes) {
  EXPECT_EQ(CutName(std::string(40, 'n')), std::string(31, 'n'));
  // 30 bytes plus a two-byte character make 32, over the limit, so the character goes. With 29
  // bytes the total is exactly 31, so it stays.
  EXPECT_EQ(CutName(std::string(30, 'n') + kDoubleByte), std::string(30, 'n'));
  EXPECT_EQ(CutName(std::string(29, 'n') + kDoubleByte), std::string(29, 'n') + kDoubleByte);
}

TEST(DialogText, TheMessageIsStoredWithItsNulAndThePauseBox) {
  PageFixture f;
  const int cell = f.map.Shape().IndexOf(2, 2);
  f.map.Items().Set(cell, f.Entry(6).item, {});
  PropertyPage entryPage = f.EntryPage(6, Layer::kItem);
  PropertyPage cellPage;
  ASSERT_TRUE(cellPage.OpenCell(f.map, cell, Layer::kItem));

  ASSERT_TRUE(ApplyMessage(entryPage, f.Target(), "hi\r\n" + std::string(85, 'x'), true));
  // The stored text is "hi\r\n" (4 bytes) plus 80 kept bytes plus the NUL, 85 bytes in all.
  // messageLength matches that stored size, not the 89 bytes passed in, and true is stored as
  // pause 1.
  EXPECT_EQ(f.palette->messages[6], "hi\r\n" + std::string(80, 'x') + '\0');
  EXPECT_EQ(f.Entry(6).item.messageLength, 85);
  EXPECT_EQ(f.Entry(6).item.messagePause, 1);
  // MessageDialogText returns the stored text without its trailing NUL.
  EXPECT_EQ(MessageDialogText(entryPage, f.Target()), "hi\r\n" + std::string(80, 'x'));

  // Through a cell page the message goes to the map cell's item, not the palette. An empty message
  // still stores one NUL byte, so its length is 1.
  ASSERT_TRUE(ApplyMessage(cellPage, f.Target(), "", false));
  EXPECT_EQ(f.map.Items().Message(cell), "\0"s);
  EXPECT_EQ(f.map.Items().At(cell).messageLength, 1);
  EXPECT_EQ(f.map.Items().At(cell).messagePause, 0);

  PropertyPage blockPage = f.EntryPage(6, Layer::kBlock);
  // A block page has no message, so ApplyMessage refuses.
  EXPECT_FALSE(ApplyMessage(blockPage, f.Target(), "x", true));
}

TEST(DialogText, RenamingWritesThePicturesNameSharedByItsUsers) {
  PageFixture f;
  f.Entry(8).chara.graphic = 5;
  PropertyPage page = f.EntryPage(8, Layer::kCharacter);
  // Entry 8's character uses graphic 5, so the rename goes to picture 5's name slot. The 40 bytes
  // are cut to 31, and byte 31 of the slot holds the terminator.
  ASSERT_TRUE(Rename(page, f.Target(), std::string(40, 'k')));
  EXPECT_EQ(ShownName(page, f.Target()), std::string(31, 'k'));
  EXPECT_EQ(f.palette->charNames[5][31], '\0');
  EXPECT_EQ(ShownName(f.EntryPage(5, Layer::kCharacter), f.Target()), std::string(31, 'k'))
      << "entry 5 shows picture 5 too";
  EXPECT_TRUE(ShownName(f.EntryPage(5, Layer::kBlock), f.Target()).empty()) << "block names are apart";

  ASSERT_TRUE(Rename(page, f.Target(), "ab"));
  EXPECT_EQ(ShownName(page, f.Target()), "ab") << "the longer old name is gone";

  f.Entry(8).chara.graphic = -3;
  EXPECT_FALSE(Rename(page, f.Target(), "x")) << "no name slot for a damaged graphic";
}

}  // namespace
}  // namespace vh::editor
