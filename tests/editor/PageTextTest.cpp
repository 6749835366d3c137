/*
 * Checks the text and layout of property pages. Titles for each layer or action page come from the
 * Japanese source catalogue. Each page lists its rows with their screen positions, button numbers
 * map to a row and a direction, and single rows give their label and value text. A closed page has
 * an empty title and no rows.
 */
#include "editor/PageText.h"

#include <gtest/gtest.h>

#include <string>

#include "Catalogues.h"
#include "base/ShiftJis.h"
#include "editor/PageFixture.h"
#include "stage/ParamDesc.h"

namespace vh::editor {
namespace {

using base::Sjis;
using namespace std::string_literals;

// Copies the Shift-JIS view into a std::string so it compares directly with the results.
std::string S(std::string_view sjis) { return std::string(sjis); }

TEST(PageText, TitlesNameTheLayerOrTheActionPage) {
  PageFixture f;
  const struct {
    Layer layer;
    int actionPage;
    std::string expected;
  } cases[] = {
      {Layer::kBlock, 0, S(Sjis("^ﾌﾞﾛｯｸﾍﾟｰｼﾞ@"))},
      {Layer::kCharacter, 0, S(Sjis("^ｷｬﾗﾍﾟｰｼﾞ@"))},
      {Layer::kItem, 0, S(Sjis("^ｱｲﾃﾑﾍﾟｰｼﾞ@"))},
      {Layer::kCharacter, 3, S(Sjis("^ｱｸｼｮﾝﾍﾟｰｼﾞ3@"))},
      {Layer::kItem, 12, S(Sjis("^ｱｸｼｮﾝﾍﾟｰｼﾞ@12"))},
  };
  const lang::Catalogue japanese = vh::test::SourceCatalogue(lang::Language::kJapanese);
  for (const auto& c : cases) EXPECT_EQ(PageTitle(japanese, f.EntryPage(2, c.layer, c.actionPage)), c.expected);
  EXPECT_EQ(PageTitle(japanese, PropertyPage{}), "");
}

TEST(PageText, RowsAreLaidOutPerPage) {
  PageFixture f;
  const PageRowList block = RowsOf(f.EntryPage(2, Layer::kBlock));
  ASSERT_EQ(block.Rows().size(), 8u);
  EXPECT_EQ(block.Rows()[7].param, 7);
  // Rows sit 16 pixels apart, with text from y 112 and buttons 3 pixels higher. Row 7 therefore
  // has text at 224 and its button at 221.
  EXPECT_EQ(block.Rows()[7].textY, 112 + 16 * 7);
  EXPECT_EQ(block.Rows()[7].buttonY, 109 + 16 * 7);

  EXPECT_EQ(RowsOf(f.EntryPage(2, Layer::kItem)).Rows().size(), 23u);
  const PageRowList action = RowsOf(f.EntryPage(2, Layer::kItem, 1));
  ASSERT_EQ(action.Rows().size(), 25u);
  // An action page lists parameters 23 and 24 first, from y 77. The shared parameters follow from
  // 0, so row 2's button sits at 109, where row 0 starts on the block page.
  EXPECT_EQ(action.Rows()[0].param, 23);
  EXPECT_EQ(action.Rows()[0].buttonY, 77);
  EXPECT_EQ(action.Rows()[1].param, 24);
  EXPECT_EQ(action.Rows()[1].buttonY, 93);
  EXPECT_EQ(action.Rows()[2].param, 0);
  EXPECT_EQ(action.Rows()[2].buttonY, 109);
  EXPECT_TRUE(RowsOf(PropertyPage{}).Rows().empty());
}

TEST(PageText, RowButtonsAlternateMinusAndPlus) {
  const struct {
    int button;
    int row;
    int direction;
  } cases[] = {{33, 0, -1}, {34, 0, 1}, {48, 7, 1}, {81, 24, -1}, {82, 24, 1}};
  for (const auto& c : cases) {
    const std::optional<RowButton> b = RowButtonOf(c.button);
    ASSERT_TRUE(b.has_value()) << c.button;
    EXPECT_EQ(b->row, c.row) << c.button;
    EXPECT_EQ(b->direction, c.direction) << c.button;
  }
  EXPECT_FALSE(RowButtonOf(32));
  EXPECT_FALSE(RowButtonOf(83));
}

TEST(PageText, RowsShowTheirLabelAndValue) {
  PageFixture f;
  stage::CellRecord& e = f.Entry(2);
  e.chara.moveType = 0;
  e.chara.hp = 5;
  e.item.scrollX = stage::kKeepsPlayerValue;
  stage::SetEntryMessage(*f.palette, 2, "0123456789abcdefgh\r\nsecond\0"s);
  // With moveType 0 the speed row does not apply and shows dashes. hp 5 is padded to two
  // characters, and the message row shows only the start of the stored text's first line.
  const struct {
    const char* what;
    Layer layer;
    int row;
    std::string label;
    std::string value;
  } cases[] = {
      {"number", Layer::kCharacter, 8, "HP", " 5"},
      {"value name", Layer::kCharacter, 12, S(Sjis("ｲﾄﾞｳ^ﾀｲﾌﾟ@")), S(Sjis("ｾｲｼ"))},
      {"not applicable", Layer::kCharacter, 14, S(Sjis("^ｽﾋﾟｰﾄﾞ@")), "----"},
      {"keeps the player's value", Layer::kItem, 19, S(Sjis("ﾖｺ^ｽｸﾛｰﾙ@")), S(Sjis("ｿﾉﾏﾏ"))},
      {"message: first line, 16 bytes", Layer::kItem, 21, S(Sjis("^ﾒｯｾｰｼﾞ@")), "0123456789abcdef"},
      {"no such row", Layer::kBlock, 8, "", ""},
  };
  for (const auto& c : cases) {
    const RowText text = FormatRow(f.EntryPage(2, c.layer), f.Target(), c.row);
    EXPECT_EQ(text.label, c.label) << c.what;
    EXPECT_EQ(text.value, c.value) << c.what;
  }
}

}  // namespace
}  // namespace vh::editor
