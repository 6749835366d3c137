// What the property page panel shows, worked out so that the scene only
// draws: the rows of the page with their places, the title, and each row's
// label and value text (Shift-JIS).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"
#include "lang/Catalogue.h"
#include "stage/Definitions.h"

namespace vh::editor {

inline constexpr int kRowLabelX = 384;
inline constexpr int kRowMinusX = 484;
inline constexpr int kRowPlusX = 500;
inline constexpr int kRowValueX = 524;
inline constexpr int kRowButtonSize = 16;

// One row: the parameter it shows (the row number is the parameter index),
// the y of its minus / plus buttons and of its text.
struct PageRow {
  int param;
  int buttonY;
  int textY;
};

// The rows in the order they are shown: block parameters 0..7, record
// parameters 0..22 on page 0, and on action pages parameters 23 and 24
// first, then 0..22. Empty when the page shows nothing.
class PageRowList {
 public:
  std::span<const PageRow> Rows() const { return std::span(rows_).first(static_cast<std::size_t>(count_)); }
  void Add(const PageRow& row) { rows_[static_cast<std::size_t>(count_++)] = row; }

 private:
  std::array<PageRow, stage::kActionParamCount> rows_{};
  int count_ = 0;
};

PageRowList RowsOf(const PropertyPage& page);

// Buttons 33..82: row r's minus is 33 + 2r, its plus 34 + 2r.
struct RowButton {
  int row;
  int direction;  // -1 minus, +1 plus
};
std::optional<RowButton> RowButtonOf(int button);

// "^ﾌﾞﾛｯｸﾍﾟｰｼﾞ@", "^ｷｬﾗﾍﾟｰｼﾞ@", "^ｱｲﾃﾑﾍﾟｰｼﾞ@" on page 0; "^ｱｸｼｮﾝﾍﾟｰｼﾞ%d@"
// (characters) or "^ｱｸｼｮﾝﾍﾟｰｼﾞ@%d" (items) on action pages. Empty when the
// page shows nothing.
std::string PageTitle(const lang::Catalogue& texts, const PropertyPage& page);

struct RowText {
  std::string label;
  std::string value;
};

// The label of row `row` and its value: "----" when it does not apply, the
// value name, or the number; the message row shows the first line of the
// message, at most 16 bytes. Empty texts for a row the page does not have.
RowText FormatRow(const PropertyPage& page, const PageTarget& target, int row);

}  // namespace vh::editor
