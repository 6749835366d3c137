/*
 * Keeps three views of the non-player characters in step: the owning list, a vector of its
 * iterators in list order, and per-side pointer lists that also hold the player. Appending adds to
 * the list and the order but to no side; JoinSide or RebuildSides puts it there. Erasing removes
 * the character from all three views before it is destroyed.
 */
#include "game/Population.h"

#include <algorithm>

namespace vh::game {

objects::Enemy& Population::Append() {
  objects::Enemy& e = characters_.emplace_back();
  // Last() is read after emplace_back, so the stored handle is the new element's.
  order_.push_back(Last());
  return e;
}

void Population::DropLast() {
  order_.pop_back();
  characters_.pop_back();
}

void Population::JoinSide(objects::Character& c, base::RangeFallbacks& fallbacks) {
  base::ElementOrFirst(sides_, c.faction, fallbacks, "objectsByFaction").push_back(&c);
}

void Population::Erase(Handle it) {
  // The side lists and the order hold pointers and iterators to the element, so they drop it
  // before the list erase frees it.
  for (auto& side : sides_) std::erase(side, &*it);
  std::erase(order_, it);
  characters_.erase(it);
}

void Population::Clear() {
  characters_.clear();
  order_.clear();
  for (auto& side : sides_) side.clear();
}

void Population::RebuildSides(objects::Character& player, base::RangeFallbacks& fallbacks) {
  for (auto& side : sides_) side.clear();
  JoinSide(player, fallbacks);
  for (objects::Enemy& e : characters_) JoinSide(e, fallbacks);
}

Counterparts<objects::Enemy> Population::CopyFrom(const Population& other, const objects::Character& otherPlayer,
                                                  objects::Character& player) {
  characters_ = other.characters_;
  order_.clear();
  // Iterators of one list cannot stand for another's elements, so the order is rebuilt by walking
  // the new list.
  for (auto it = characters_.begin(); it != characters_.end(); ++it) order_.push_back(it);
  Counterparts<objects::Character> bodies;
  Counterparts<objects::Enemy> enemies;
  bodies.Add(otherPlayer, player);
  Pair(other.characters_, characters_, [&](const objects::Enemy& from, objects::Enemy& to) {
    bodies.Add(from, to);
    enemies.Add(from, to);
  });
  bodies.Seal();
  enemies.Seal();
  sides_ = other.sides_;
  // The copied side lists still point into `other` and its player; Translate swaps each pointer
  // for its counterpart, the player through the first Add.
  for (auto& side : sides_) bodies.Translate(side);
  return enemies;
}

void EraseCharacter(Population& population, objects::PlatformSet& platforms, Population::Handle it) {
  // The platform set holds the block character's address, so it is removed there before the erase
  // destroys it.
  if (it->IsBlock()) platforms.Remove(&*it);
  population.Erase(it);
}

}  // namespace vh::game
