#include "stage/CharacterCells.h"

#include <utility>

namespace vh::stage {
namespace {

constexpr CharDef kNoChar{};

}  // namespace

const CharDef& CharacterCells::At(int index) const {
  const int cells = static_cast<int>(pool_.CellCount());
  if (cells == 0) {
    fallbacks_.NoteEmpty();
    return kNoChar;
  }
  const CharDef* chara = pool_.Find(fallbacks_.Checked(index, cells));
  return chara == nullptr ? kNoChar : *chara;
}

CharDef& CharacterCells::Mutable(int index) {
  const int cells = static_cast<int>(pool_.CellCount());
  if (cells == 0) {
    fallbacks_.NoteEmpty();
    return scratch_ = CharDef{};
  }
  return pool_.Obtain(fallbacks_.Checked(index, cells));
}

void CharacterCells::Set(int index, const CharDef& chara) {
  // An all-zero record frees the cell instead of storing it.
  if (IsAllZero(chara)) {
    Clear(index);
    return;
  }
  Mutable(index) = chara;
}

void CharacterCells::Clear(int index) {
  const int cells = static_cast<int>(pool_.CellCount());
  if (cells == 0) return fallbacks_.NoteEmpty();
  pool_.Free(fallbacks_.Checked(index, cells));
}

void CharacterCells::ReplaceCells(CharacterCells&& other) {
  pool_ = std::move(other.pool_);
  // fallbacks_ is not taken from other, so reports keep their target.
  scratch_ = other.scratch_;
}

}  // namespace vh::stage
