/*
 * Works out what the property page panel draws: the rows and their y positions, which row and
 * direction a screen button stands for, the page title, and each row's label and value text.
 * FormatRow goes through RowStateOf, which finds the shown record again on every call through the
 * PageRecords lookups, pairs the row's descriptor with its stored value, and then formats that
 * value. A page that shows nothing gives an empty row list, an empty title and empty texts.
 */
#include "editor/PageText.h"

#include <string_view>

#include "editor/DialogText.h"
#include "lang/Catalogue.h"
#include "stage/ParamDesc.h"
#include "stage/ValueNames.h"

namespace vh::editor {

namespace {


// Row r's buttons sit at 109 + 16r, so row 0 is at 109 and row 22 at 461; the text is drawn 3
// pixels lower than the buttons.
constexpr int kFirstRowY = 109;
constexpr int kRowPitch = 16;
constexpr int kTextBelowButton = 3;
// The two action-only rows sit one pitch apart, at 77 and 93, which places the second one exactly
// one pitch above row 0.
constexpr int kActionTypeRowY = 77;
constexpr int kUseKeyRowY = 93;
constexpr std::size_t kMessagePreviewBytes = 16;

PageRow RowAt(int param, int buttonY) { return {param, buttonY, buttonY + kTextBelowButton}; }

// A row's descriptor and stored value on the page as it is now.
struct RowState {
  stage::RecordKind record;
  stage::ParamDesc desc;
  int value;
};

template <class Record, class Describe>
RowState StateOf(stage::RecordKind kind, Record& record, int row, Describe describe) {
  // The descriptor is built by calling `describe` with the record itself, while the value is read
  // through ParamField on the same record.
  return {kind, describe(record, row), stage::ParamField(record, row).Get()};
}

// Order matters here: a shown action record is checked first, so it takes the place of the page's
// own record. Each kind bounds the row by its own count: kActionParamCount for actions,
// kBlockParamCount for blocks, and kRecordParamCount for characters and items.
std::optional<RowState> RowStateOf(const PropertyPage& page, const PageTarget& target, int row) {
  if (row < 0) return std::nullopt;
  if (stage::ActionDef* action = ShownAction(page, target)) {
    if (row >= stage::kActionParamCount) return std::nullopt;
    const int owner = ShownActionOwnerKind(page, target);
    const auto describe = [owner](const stage::ActionDef& a, int i) { return stage::DescribeActionParam(owner, a, i); };
    return StateOf(stage::RecordKind::Action, *action, row, describe);
  }
  // An action page with no action to show gives no row, rather than falling back to the record's
  // own parameters.
  if (page.ActionPage() != 0) return std::nullopt;
  if (stage::BlockDef* block = ShownBlock(page, target); block != nullptr && row < stage::kBlockParamCount)
    return StateOf(stage::RecordKind::Block, *block, row, stage::DescribeBlockParam);
  if (row >= stage::kRecordParamCount) return std::nullopt;
  if (stage::CharDef* chara = ShownChar(page, target))
    return StateOf(stage::RecordKind::Character, *chara, row, stage::DescribeCharParam);
  if (stage::ItemDef* item = ShownItem(page, target))
    return StateOf(stage::RecordKind::Item, *item, row, stage::DescribeItemParam);
  return std::nullopt;
}

std::string MessagePreview(std::string_view message) {
  // The explicit length of 3 puts the NUL into the search set instead of letting it end the
  // literal. When none of the three is found, find gives npos and substr keeps the whole message;
  // CutSjis then trims the result to kMessagePreviewBytes.
  const std::size_t lineEnd = message.find_first_of(std::string_view("\r\n\0", 3));
  return std::string(CutSjis(message.substr(0, lineEnd), kMessagePreviewBytes));
}

}  // namespace

PageRowList RowsOf(const PropertyPage& page) {
  PageRowList list;
  if (!page.Shows()) return list;
  // Add writes into a fixed array of kActionParamCount slots, so the rows added here must never
  // outnumber it.
  int count = stage::kRecordParamCount;
  if (page.PageLayer() == Layer::kBlock) {
    count = stage::kBlockParamCount;
  } else if (page.ActionPage() != 0) {
    // Action pages add the rows for parameters kRecordParamCount and kRecordParamCount + 1 first,
    // at their own fixed y positions.
    list.Add(RowAt(stage::kRecordParamCount, kActionTypeRowY));
    list.Add(RowAt(stage::kRecordParamCount + 1, kUseKeyRowY));
  }
  for (int r = 0; r < count; ++r) list.Add(RowAt(r, kFirstRowY + kRowPitch * r));
  return list;
}

// Worked examples: button 33 gives offset 0, which is row 0 with -1; button 36 gives offset 3,
// which is row 1 with +1; button 82 gives offset 49, which is row 24 with +1.
std::optional<RowButton> RowButtonOf(int button) {
  if (button < kFirstRowButton || button > kLastRowButton) return std::nullopt;
  const int offset = button - kFirstRowButton;
  return RowButton{offset / 2, offset % 2 == 0 ? -1 : 1};
}

std::string PageTitle(const lang::Catalogue& texts, const PropertyPage& page) {
  if (!page.Shows()) return {};
  const int actionPage = page.ActionPage();
  if (actionPage == 0) {
    switch (page.PageLayer()) {
      case Layer::kBlock: return std::string(texts.Sjis(lang::TextId::kPageBlock));
      case Layer::kCharacter: return std::string(texts.Sjis(lang::TextId::kPageCharacter));
      case Layer::kItem: return std::string(texts.Sjis(lang::TextId::kPageItem));
    }
  }
  const std::string number = std::to_string(actionPage);
  const std::string head(texts.Sjis(lang::TextId::kPageAction));
  // On action pages the page number goes before the "@" for characters and after it for items.
  return page.PageLayer() == Layer::kCharacter ? head + number + "@" : head + "@" + number;
}

RowText FormatRow(const PropertyPage& page, const PageTarget& target, int row) {
  const std::optional<RowState> state = RowStateOf(page, target, row);
  if (!state) return {};
  RowText text{std::string(state->desc.label), {}};
  // The message row shows a preview of the item's message text, while every other row's value,
  // including one that does not apply, goes through FormatParamValue.
  if (state->desc.IsMessage())
    text.value = MessagePreview(ShownMessage(page, target));
  else
    text.value = stage::FormatParamValue(state->record, row, state->desc, state->value);
  return text;
}

}  // namespace vh::editor
