/*
 * Builds kSoundTable, the file, buffer count and volume of each sound-effect group, from rows that
 * each carry their SoundId. A compile-time check makes row i the row of the id whose index is i.
 * RowsOf then copies the rows without their ids, so kSoundTable indexed by SoundIndex(id) gives
 * the row for that id.
 */
#include "sound/SoundTable.h"

#include <cstddef>

namespace vh::sound {

namespace {

using base::SoundId;

struct NamedRow {
  SoundId id;
  SoundTableRow row;
};

// Each row names the id it belongs to, so that the table and the ids cannot
// drift apart: the array refuses an extra row and the check below a missing or
// misplaced one.
constexpr std::array<NamedRow, kSoundGroupCount> kNamedRows = {{
    {SoundId::kCursor, {"wave\\カーソル移動.wav", 1, 0}},
    {SoundId::kDecide, {"wave\\決定.wav", 1, 0}},
    {SoundId::kCancel, {"wave\\キャンセル.wav", 1, 0}},
    {SoundId::kError, {"wave\\エラー.wav", 1, 0}},
    {SoundId::kClear, {"wave\\クリア.wav", 1, 0}},
    {SoundId::kCountdown, {"wave\\カウント.wav", 1, 0}},
    {SoundId::kSword, {"wave\\ソード.wav", 1, 0}},
    {SoundId::kJump, {"wave\\ジャンプ.wav", 1, 0}},
    {SoundId::kScream, {"wave\\悲鳴.wav", 1, 0}},
    {SoundId::kDamage, {"wave\\ダメージ.wav", 1, 0}},
    {SoundId::kDefeat, {"wave\\死.wav", 1, 0}},
    {SoundId::kShot, {"wave\\ショット.wav", 1, 0}},
    {SoundId::kFire, {"wave\\火.wav", 1, 0}},
    {SoundId::kLight, {"wave\\光.wav", 1, 0}},
    {SoundId::kWind, {"wave\\風.wav", 1, 0}},
    {SoundId::kThunder, {"wave\\雷.wav", 1, 0}},
    {SoundId::kDark, {"wave\\闇.wav", 1, 0}},
    {SoundId::kVanish, {"wave\\透明化.wav", 1, 0}},
    {SoundId::kWarCry, {"wave\\雄叫び.wav", 1, 0}},
    {SoundId::kUp, {"wave\\アップ.wav", 1, 0}},
    {SoundId::kUp2, {"wave\\アップ2.wav", 1, 0}},
    {SoundId::kDown, {"wave\\ダウン.wav", 1, 0}},
    {SoundId::kDown2, {"wave\\ダウン2.wav", 1, 0}},
    {SoundId::kHeal, {"wave\\回復.wav", 1, 0}},
    {SoundId::kGem, {"wave\\ジェム.wav", 1, 0}},
    {SoundId::kGem2, {"wave\\ジェム2.wav", 1, 0}},
    {SoundId::kSwitch, {"wave\\スイッチ.wav", 1, 0}},
    {SoundId::kMessage, {"wave\\メッセージ.wav", 1, 0}},
    {SoundId::kEquip, {"wave\\装備.wav", 1, 0}},
    {SoundId::kEquip2, {"wave\\装備2.wav", 1, 0}},
    {SoundId::kScroll, {"wave\\スクロール.wav", 1, 0}},
}};

// For example, swapping the first two rows gives row 0 an id of index 1, so this returns false and
// the static_assert stops the build.
constexpr bool RowsInIdOrder() {
  for (std::size_t i = 0; i < kNamedRows.size(); ++i) {
    if (base::SoundIndex(kNamedRows[i].id) != static_cast<int>(i)) return false;
  }
  return true;
}

static_assert(RowsInIdOrder(), "the sound table's rows must follow the SoundId order");

// The rows are copied in their checked order, so the order of the ids carries over to kSoundTable.
constexpr std::array<SoundTableRow, kSoundGroupCount> RowsOf() {
  std::array<SoundTableRow, kSoundGroupCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = kNamedRows[i].row;
  return rows;
}

}  // namespace

// Every row loads one buffer at volume 0, full volume.
const std::array<SoundTableRow, kSoundGroupCount> kSoundTable = RowsOf();

}  // namespace vh::sound
