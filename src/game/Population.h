// The stage's characters other than the player: their list, the list's
// order as a vector, and each side's list of bodies (the player's included)
// that contacts and shots are tested against. Adding and erasing keep the
// three in step.
#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <vector>

#include "base/RangeFallbacks.h"
#include "game/Counterparts.h"
#include "objects/Enemy.h"
#include "objects/PlatformSet.h"

namespace vh::game {

inline constexpr std::size_t kListCap = 50000;
inline constexpr int kFactionCount = 8;

class Population {
 public:
  using Handle = std::list<objects::Enemy>::iterator;
  using Sides = std::array<std::vector<objects::Character*>, kFactionCount>;

  Population() = default;
  Population(const Population&) = delete;
  Population& operator=(const Population&) = delete;

  const std::list<objects::Enemy>& Characters() const { return characters_; }
  std::list<objects::Enemy>& Characters() { return characters_; }
  // The list in its order: walking it loads many characters at once where
  // following the list's links loads one at a time.
  const std::vector<Handle>& Order() const { return order_; }
  const Sides& BySide() const { return sides_; }
  bool Full() const { return characters_.size() >= kListCap; }

  // A new character at the end of the list, on no side's list yet.
  objects::Enemy& Append();
  // Takes back the character just appended, before anything points at it.
  void DropLast();
  // Puts `c` on its side's list (the first side for a side out of range).
  void JoinSide(objects::Character& c, base::RangeFallbacks& fallbacks);
  // The last character appended.
  Handle Last() { return std::prev(characters_.end()); }
  void Erase(Handle it);
  void Clear();
  // Every side's list from scratch: the player first, then the list.
  void RebuildSides(objects::Character& player, base::RangeFallbacks& fallbacks);

  // Copies `other`, whose player is `otherPlayer`, with this copy's lists
  // pointing at its own characters and `player`; returns each character of
  // `other` paired with its copy.
  Counterparts<objects::Enemy> CopyFrom(const Population& other, const objects::Character& otherPlayer,
                                        objects::Character& player);

 private:
  std::list<objects::Enemy> characters_;
  std::vector<Handle> order_;
  Sides sides_;
};

// Removes a character from the stage and, if it is one, from the platforms.
void EraseCharacter(Population& population, objects::PlatformSet& platforms, Population::Handle it);

}  // namespace vh::game
