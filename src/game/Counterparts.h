// Copying lists of objects that other lists point into: each object of the
// original paired with the same object in the copy, to point the copy's
// lists at its own objects.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace vh::game {

// Pairs of (object of the original, the same object in the copy), sorted by
// the original's address to look them up.
template <typename T>
class Counterparts {
 public:
  void Add(const T& original, T& copy) { pairs_.emplace_back(&original, &copy); }
  void Seal() { std::sort(pairs_.begin(), pairs_.end()); }
  T* Of(const T* original) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair<const T*, T*>{original, nullptr});
    return it != pairs_.end() && it->first == original ? it->second : nullptr;
  }
  template <typename List>
  void Translate(std::vector<List*>& pointers) const {
    for (List*& p : pointers) p = Of(p);
  }

 private:
  std::vector<std::pair<const T*, T*>> pairs_;
};

// Walks two lists of the same length side by side.
template <typename List, typename Visit>
void Pair(const List& original, List& copy, Visit visit) {
  auto c = copy.begin();
  for (const auto& o : original) visit(o, *c++);
}

}  // namespace vh::game
