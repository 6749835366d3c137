// Descriptor tables: the base row of every parameter and the tables that
// override rows depending on another field. In an override an empty label and
// the value 127 keep the base value.
#include <array>
#include <initializer_list>
#include <utility>

#include "stage/ParamDesc.h"
#include "base/ShiftJis.h"

namespace vh::stage {

namespace {

using base::Sjis;
using base::SjisLabel;

// One descriptor: label, range and default. When used as an override, an empty label and any field
// equal to kKeep leave the base value in place.
struct Row {
  SjisLabel label;
  int min, max, def;
};

// Converts the label to Shift-JIS at compile time.
constexpr Row R(std::string_view label, int min, int max, int def) { return {Sjis(label), min, max, def}; }
// A parameter that does not apply: shown as "----", never stepped.
constexpr Row NotApplicable(std::string_view label) { return {Sjis(label), 0, 0, 0}; }

// Because 127 is the sentinel, an override can never set a bound or default of exactly 127. Base
// rows such as the warp and count rows may still use 127, since FromRow copies them as they are.
constexpr int kKeep = 127;
// Overriding with this row changes nothing.
constexpr Row kKeepRow{{}, kKeep, kKeep, kKeep};
// Keeps the base label but collapses the range to 0..0 with default 0, so the parameter is shown
// as not applicable.
constexpr Row kOffRow{{}, 0, 0, 0};

// Keeps the base label and replaces only the range and default.
constexpr Row Set(int min, int max, int def) { return {{}, min, max, def}; }
// Same as R; the name marks a row that renames the base parameter.
constexpr Row Relabel(std::string_view label, int min, int max, int def) { return R(label, min, max, def); }

// Indexed by block parameter 0..7. Entry 7 is only a placeholder that DescribeBlockParam overrides
// by blockAction.
constexpr Row kBlockRows[kBlockParamCount] = {
    R("^ｸﾞﾗﾌｨｯｸ@", 1, 51, 0),
    R("ｼｭﾂｹﾞﾝ^ﾌﾗｸﾞ@", 0, 32, 0),
    R("^ﾀｲﾌﾟ@", 0, 2, 2),
    R("ﾑｺｳｾｲﾘｮｸ", -1, 7, -1),
    R("ﾄｳﾒｲ", 0, 1, 0),
    R("ﾋｮｳｼﾞ^ﾀｲﾌﾟ@", 0, 1, 0),
    R("^ｱｸｼｮﾝ@", 0, 6, 0),
    NotApplicable("^ｱｸｼｮﾝ@ﾁ"),
};

struct PlayerEnemyRow {
  Row player, enemy;
};

// For parameters that share one row for both columns.
constexpr PlayerEnemyRow Both(std::string_view label, int min, int max, int def) {
  return {R(label, min, max, def), R(label, min, max, def)};
}

// Indexed by character parameter 0..22; Column picks the player or enemy half by the character's
// kind.
constexpr PlayerEnemyRow kCharRows[kRecordParamCount] = {
    {R("ｾｲﾘｮｸ", 0, 7, 1), R("ｾｲﾘｮｸ", 0, 7, 2)},
    {R("^ｸﾞﾗﾌｨｯｸ@", 1, 51, 1), R("^ｸﾞﾗﾌｨｯｸ@", 2, 51, 2)},
    {NotApplicable("ｼｭﾂｹﾞﾝ^ﾌﾗｸﾞ@"), R("ｼｭﾂｹﾞﾝ^ﾌﾗｸﾞ@", 0, 32, 0)},
    {NotApplicable("^ｸﾞﾙｰﾌﾟ@"), R("^ｸﾞﾙｰﾌﾟ@", 0, 126, 0)},
    {NotApplicable("^ﾌﾞﾛｯｸ@ｶ"), R("^ﾌﾞﾛｯｸ@ｶ", 0, 1, 0)},
    Both("ｷｮﾀﾞｲｶ", 1, 10, 1),
    {R("ﾄｳﾒｲ", 0, 1, 0), R("ﾄｳﾒｲ", 0, 2, 0)},
    Both("ﾋｮｳｼﾞ^ﾀｲﾌﾟ@", 0, 1, 0),
    Both("HP", 1, 255, 10),
    {R("^ﾀﾞﾒｰｼﾞ@", 0, 255, 0), R("^ﾀﾞﾒｰｼﾞ@", 0, 255, 4)},
    Both("ｼｮｳｹﾞｷ", 0, 10, 0),
    {R("ﾅﾜﾊﾞﾘ", 0, 42, 0), R("ﾅﾜﾊﾞﾘ", -2, 42, 0)},
    {NotApplicable("ｲﾄﾞｳ^ﾀｲﾌﾟ@"), R("ｲﾄﾞｳ^ﾀｲﾌﾟ@", 0, 11, 0)},
    {R("ﾋｺｳ", 0, 3, 0), R("ﾋｺｳ", 0, 4, 0)},
    {R("^ｽﾋﾟｰﾄﾞ@", 0, 20, 4), R("^ｽﾋﾟｰﾄﾞ@", -20, 20, 1)},
    {NotApplicable("^ｻﾌﾞｽﾋﾟｰﾄﾞ@"), R("^ｻﾌﾞｽﾋﾟｰﾄﾞ@", -20, 20, 0)},
    {NotApplicable("ｲﾄﾞｳﾊﾝｲ"), R("ｲﾄﾞｳﾊﾝｲ", 0, 10, 2)},
    {NotApplicable("ﾌﾞﾝｼﾝｽｳ"), R("ﾌﾞﾝｼﾝｽｳ", 0, 20, 0)},
    {NotApplicable("ﾌﾞﾝｼﾝｿｸﾄﾞ"), R("ﾌﾞﾝｼﾝｿｸﾄﾞ", -20, 20, 1)},
    {NotApplicable("ﾌﾞﾝｼﾝﾊﾝｲ"), R("ﾌﾞﾝｼﾝﾊﾝｲ", 0, 10, 0)},
    {R("ｶﾝｾｲ^ﾀｲﾌﾟ@", 0, 2, 0), NotApplicable("ｶﾝｾｲ^ﾀｲﾌﾟ")},
    Both("ﾏｻﾂ", 0, 34, 3),
    {R("^ﾏｯｸｽｽﾋﾟｰﾄﾞ@", 0, 20, 4), NotApplicable("^ﾏｯｸｽｽﾋﾟｰﾄﾞ@")},
};

// Items have a single column. Rows defaulting to kKeepsPlayerValue start out leaving the player's
// own value unchanged. The message row's range is the single value kMessageMarker.
constexpr Row kItemRows[kRecordParamCount] = {
    R("^ｸﾞﾗﾌｨｯｸ@", 1, 51, 0),
    R("ｼｭﾂｹﾞﾝ^ﾌﾗｸﾞ@", 0, 32, 0),
    R("ｼｭﾄｸ", 0, 2, 0),
    R("ﾄｳﾒｲ", 0, 1, 0),
    R("^ｽﾃｰｼﾞｸﾘｱ@", -1, 9, -1),
    R("^ｽｺｱ@", 0, 10, 0),
    R("^ﾌﾗｸﾞ@ﾉｿｳｻﾎｳ", 0, 2, 0),
    R("ｿｳｻｽﾙ^ﾌﾗｸﾞ@", 0, 32, 0),
    R("^ﾀｲﾑ@ﾍﾝｶ", -100, 100, 0),
    R("^ﾜｰﾌﾟ@ｻﾞﾋｮｳX", -1, 127, -1),
    R("^ﾜｰﾌﾟ@ｻﾞﾋｮｳY", -1, 127, -1),
    R("ｷｮﾀﾞｲｶ", 1, 10, kKeepsPlayerValue),
    R("HPﾍﾝｶ(%)", -100, 100, 0),
    R("^ﾀﾞﾒｰｼﾞ@", 0, 127, kKeepsPlayerValue),
    R("ｼｮｳｹﾞｷ", 0, 10, kKeepsPlayerValue),
    R("ﾋｺｳ", 0, 3, kKeepsPlayerValue),
    R("^ｽﾋﾟｰﾄﾞ@", 0, 20, kKeepsPlayerValue),
    R("ｶﾝｾｲ^ﾀｲﾌﾟ@", 0, 2, kKeepsPlayerValue),
    R("^ﾏｯｸｽｽﾋﾟｰﾄﾞ@", 0, 20, kKeepsPlayerValue),
    R("ﾖｺ^ｽｸﾛｰﾙ@", -120, 121, kKeepsPlayerValue),
    R("ﾀﾃ^ｽｸﾛｰﾙ@", -120, 121, kKeepsPlayerValue),
    R("^ﾒｯｾｰｼﾞ@", kMessageMarker, kMessageMarker, 0),
    R("ｺｳｶｵﾝ", 0, 16, 0),
};

// Player and item actions use the player column.
constexpr PlayerEnemyRow kActionRows[kActionParamCount] = {
    {NotApplicable("ﾅﾜﾊﾞﾘ"), R("ﾅﾜﾊﾞﾘ", -2, 42, 0)},
    Both("^ﾀｲﾐﾝｸﾞ@", 0, 120, 0),
    {R("ｼﾖｳｶﾝｶｸ", 0, 120, 6), R("ｼﾖｳｶﾝｶｸ", 0, 120, 20)},
    Both("ｼﾖｳｼﾞｶﾝ", 1, 120, 1),
    Both("ｼｮｳﾋHP", 0, 255, 0),
    Both("ｾｲﾘｮｸ", -1, 7, -1),
    Both("^ｸﾞﾗﾌｨｯｸ@", 0, 26, 0),
    Both("ｷｮﾀﾞｲｶ", 1, 10, 1),
    Both("^ﾀﾞﾒｰｼﾞ@", 0, 255, 3),
    Both("ｼｮｳｹﾞｷ", 0, 10, 0),
    Both("ｼｭﾄｸ^ｱｲﾃﾑ@", 0, 64, 0),
    Both("ｲﾄﾞｳ^ﾀｲﾌﾟ@", 0, 4, 0),
    Both("ｶﾝﾂｳ", 0, 3, 0),
    Both("^ｷｬﾗ@ｶﾝﾂｳ", 0, 1, 0),
    {R("^ｽﾋﾟｰﾄﾞ@", -20, 20, 8), R("^ｽﾋﾟｰﾄﾞ@", -20, 20, 3)},
    Both("ﾋｷｮﾘ", 0, 80, 0),
    Both("ｶｽﾞ", 1, 127, 1),
    Both("^ﾌｫｰﾒｰｼｮﾝ@", 0, 5, 0),
    {NotApplicable("Fｼﾞｮｳﾎｳ"), NotApplicable("Fｼﾞｮｳﾎｳ")},
    Both("ﾑｷ", 0, 5, 0),
    Both("ﾌﾞﾝｼﾝｽｳ", 0, 20, 0),
    Both("ﾌﾞﾝｼﾝｿｸﾄﾞ", 1, 20, 1),
    Both("^ﾏｯｸｽｽﾋﾟｰﾄﾞ@", 0, 20, 20),
    {R("^ｱｸｼｮﾝ@", 0, 13, 0), R("^ｱｸｼｮﾝ@", 0, 10, 0)},
    {R("ｼﾖｳ^ｷｰ@", -2, 8, 0), R("ｼﾖｳ^ｷｰ@", -1, -1, -1)},
};

// blockActionValue (block parameter 7) by blockAction.
constexpr Row kBlockActionValueRows[7] = {
    kOffRow,
    Relabel("^ｼﾞｬﾝﾌﾟ@ﾘｮｸ", 1, 20, 7),
    kOffRow,
    Relabel("^ｽﾋﾟｰﾄﾞ@X", 2, 5, 2),
    Relabel("^ｽﾋﾟｰﾄﾞ@/", 2, 5, 2),
    Relabel("^ｽﾋﾟｰﾄﾞ@", 1, 20, 3),
    Relabel("^ｽﾋﾟｰﾄﾞ@", 1, 20, 3),
};

// Enemy parameters 13..19 (flight, speed, subSpeed, moveRange, cloneCount,
// cloneSpeed, cloneRange) by moveType.
constexpr Row K = kKeepRow;
// Inside kMoveTypeRows, K leaves the enemy base row as it is and X switches the parameter off.
constexpr Row X = kOffRow;
// Row is moveType 0..11, and column is parameter minus 13. Example: moveType 3, parameter 16 gives
// Set(-1, 10, 3), so the range becomes -1..10 with default 3 under the base label.
constexpr Row kMoveTypeRows[12][7] = {
    {K, X, X, X, X, X, X},
    {X, K, X, X, K, K, X},
    {K, K, K, X, K, K, X},
    {K, K, K, Set(-1, 10, 3), K, K, K},
    {K, Set(-1, 1, 1), K, K, K, X, Set(0, 10, 1)},
    {Set(1, 4, 1), K, K, X, K, K, X},
    {Set(1, 4, 1), K, K, Set(-1, 10, 3), K, K, K},
    {Set(1, 4, 1), Set(-1, 1, 1), K, K, K, X, Set(0, 10, 1)},
    {Set(1, 4, 1), K, K, K, K, K, K},
    {K, K, X, X, K, K, X},
    {K, K, X, X, K, K, X},
    {K, K, Set(-20, 20, 1), Set(0, 10, 4), K, K, K},
};

// Action parameters 0..22 by actionType. Every type but 0 keeps territory,
// timing and hpCost; everything a type does not list does not apply.
using ActionTypeRow = std::array<Row, kRecordParamCount>;

// Starts with every parameter off, then keeps parameters 0, 1 and 4 from the base row. The listed
// pairs are applied last, so a pair for index 1 or 4 replaces the kept row.
constexpr ActionTypeRow TypeRow(std::initializer_list<std::pair<int, Row>> rows) {
  ActionTypeRow out{};
  for (Row& row : out) row = kOffRow;
  out[0] = out[1] = out[4] = kKeepRow;
  for (const auto& [index, row] : rows) out[index] = row;
  return out;
}

// Action type 0 has no parameters; even territory, timing and cost are off.
constexpr ActionTypeRow AllOff() {
  ActionTypeRow out{};
  for (Row& row : out) row = kOffRow;
  return out;
}

// Indexed by actionType 0..13 and covers only parameters 0..22. Parameters 23 and 24, the type and
// key themselves, are never overridden here.
constexpr ActionTypeRow kActionTypeRows[14] = {
    AllOff(),
    // 1 shot
    TypeRow({{2, K}, {3, K}, {5, K}, {6, K}, {7, K}, {8, K}, {9, K}, {10, K}, {11, K}, {12, K},
             {13, K}, {14, K}, {15, K}, {16, K}, {17, K}, {18, K}, {19, K}, {20, K}, {21, K}}),
    // 2 jump
    TypeRow({{2, Set(0, 120, 0)}, {3, Relabel("^ｼﾞｬﾝﾌﾟ@ﾘｮｸ", 1, 20, 7)}}),
    // 3 character summon
    TypeRow({{2, K}, {3, K}, {6, Relabel("ｼｮｳｶﾝ^ｷｬﾗ@", 2, 64, 2)}, {16, K}, {17, K}, {18, K}, {19, K}}),
    // 4 item summon
    TypeRow({{2, K}, {3, K}, {6, Relabel("ｼｮｳｶﾝ^ｱｲﾃﾑ@", 1, 64, 1)}, {16, K}, {17, K}, {18, K}, {19, K}}),
    // 5 move A
    TypeRow({{2, K}, {3, K}, {9, Relabel("ｲﾄﾞｳﾘｮｳ", 1, 20, 2)}, {19, K}}),
    // 6 move B
    TypeRow({{2, K}, {3, K}, {14, Set(0, 20, 8)}, {19, K}}),
    // 7 accelerating move
    TypeRow({{2, K}, {3, K}, {14, Set(0, 20, 4)}, {19, K}, {22, K}}),
    // 8 warp
    TypeRow({{2, K}, {3, Relabel("ｲﾄﾞｳﾘｮｳ", 1, 120, 1)}, {19, Set(0, 11, 0)}}),
    // 9 transparency
    TypeRow({{1, Set(0, 120, 30)}, {2, Set(0, 120, 60)}, {3, Set(1, 120, 30)}}),
    // 10 turn round
    TypeRow({{2, K}, {3, K}}),
    // 11 sword
    TypeRow({{2, Set(0, 120, 6)}, {3, Set(4, 4, 4)}, {5, K}, {7, K}, {8, Set(0, 255, 10)}, {9, K},
             {10, K}}),
    // 12 and 13: keys ignored
    TypeRow({{2, Set(0, 120, 0)}, {3, K}}),
    TypeRow({{2, Set(0, 120, 0)}, {3, K}}),
};

// formationValue (action parameter 18) by formation, for shot and summon types.
constexpr Row kFormationRows[6] = {
    Relabel("ｶﾝｶｸ", 0, 20, 0), Relabel("ｶﾝｶｸ", 0, 20, 0), Relabel("ｶｸﾄﾞ", 0, 120, 30),
    Relabel("ﾚﾂﾉｶｽﾞ", 1, 7, 1), kOffRow,                    Relabel("ｷｮﾘ", 0, 20, 10),
};

constexpr int kTimingParam = 1;
constexpr int kFormationValueParam = 18;

ParamDesc FromRow(const Row& row) { return {row.label.view(), row.min, row.max, row.def}; }

// Each of the four fields is replaced independently. A row can therefore change only the range and
// keep the label, or the reverse.
void Override(ParamDesc& desc, const Row& row) {
  if (!row.label.empty()) desc.label = row.label.view();
  if (row.min != kKeep) desc.min = row.min;
  if (row.max != kKeep) desc.max = row.max;
  if (row.def != kKeep) desc.def = row.def;
}

// Guards every table lookup. A record byte outside the table, such as a damaged moveType, simply
// leaves the base row unchanged.
bool InRange(int value, int size) { return value >= 0 && value < size; }

// Only enemies (kind 2) use the enemy column; an entry without a character
// (kind 0) reads like the player, so its empty slots keep key 0.
const Row& Column(const PlayerEnemyRow& row, int kind) { return kind == kCharEnemy ? row.enemy : row.player; }

}  // namespace

// An index outside 0..7 yields an empty ParamDesc. Example: blockAction 1 and index 7 relabel
// parameter 7 with range 1..20 and default 7.
ParamDesc DescribeBlockParam(const BlockDef& block, int index) {
  if (!InRange(index, kBlockParamCount)) return {};
  ParamDesc desc = FromRow(kBlockRows[index]);
  if (index == 7 && InRange(block.blockAction, 7)) Override(desc, kBlockActionValueRows[block.blockAction]);
  return desc;
}

// The moveType override applies only to enemies, for parameters 13..19. Example: enemy moveType 0,
// index 14 hits X and reads 0..0. For a player, index 22 is switched off while inertiaType is 0.
ParamDesc DescribeCharParam(const CharDef& chara, int index) {
  if (!InRange(index, kRecordParamCount)) return {};
  ParamDesc desc = FromRow(Column(kCharRows[index], chara.kind));
  if (chara.kind == kCharEnemy && index >= 13 && index <= 19 && InRange(chara.moveType, 12))
    Override(desc, kMoveTypeRows[chara.moveType][index - 13]);
  if (chara.kind == kCharPlayer && index == 22 && chara.inertiaType == 0) Override(desc, kOffRow);
  return desc;
}

// Item descriptors do not depend on the record's other values, so the record is ignored.
ParamDesc DescribeItemParam(const ItemDef&, int index) {
  if (!InRange(index, kRecordParamCount)) return {};
  return FromRow(kItemRows[index]);
}

// Order matters. The base column comes first, then the type row, then the formation row, and the
// player timing rule runs last so it wins. Example: a player action with useKey 3 gets parameter 1
// off; with useKey -1 the type row's value stays.
ParamDesc DescribeActionParam(int ownerKind, const ActionDef& action, int index) {
  if (!InRange(index, kActionParamCount)) return {};
  ParamDesc desc = FromRow(Column(kActionRows[index], ownerKind));
  const int type = action.actionType;
  if (index < kRecordParamCount && InRange(type, 14)) Override(desc, kActionTypeRows[type][index]);
  // The formation row applies only to shot and summon types (1, 3, 4).
  if ((type == 1 || type == 3 || type == 4) && index == kFormationValueParam &&
      InRange(action.formation, 6))
    Override(desc, kFormationRows[action.formation]);
  // Timing only applies to automatic use (keys -1 and -2).
  if (ownerKind == kCharPlayer && index == kTimingParam && action.useKey >= 0 && action.useKey <= 8)
    Override(desc, kOffRow);
  return desc;
}

// Slot 0 describes the record's own parameters. Any other slot describes a parameter of the given
// action. Blocks have no actions and so return empty. Item actions use the player column. A page
// not handled by the switch also returns empty.
ParamDesc DescribeParam(ParamPage page, int index, int slot, const BlockDef& block,
                        const CharDef& chara, const ItemDef& item, const ActionDef& action) {
  if (slot == 0) {
    switch (page) {
      case ParamPage::Block: return DescribeBlockParam(block, index);
      case ParamPage::Character: return DescribeCharParam(chara, index);
      case ParamPage::Item: return DescribeItemParam(item, index);
    }
    return {};
  }
  if (page == ParamPage::Block) return {};
  // A character's kind selects the action column. A kind other than 2, including 0, therefore
  // reads like the player.
  const int ownerKind = page == ParamPage::Character ? static_cast<int>(chara.kind) : static_cast<int>(kCharPlayer);
  return DescribeActionParam(ownerKind, action, index);
}

}  // namespace vh::stage
