// Lists indexed by values that come from files or from game logic answer an
// index out of range with their first element, so a damaged stage cannot read
// outside memory. That answer hides a fault, so it is never silent: every use
// is counted and logged, and the builds that run the tests stop at the first one.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace vh::base {

inline constexpr std::string_view kOutOfRangeLine =
    "||||||||||||||||||||||| 配列外参照 |||||||||||||||||||||||";

class RangeFallbacks {
 public:
  enum class Policy { kCount, kAbort };

  // kAbort in the test and fuzz builds, kCount in the builds users run.
  static Policy BuildPolicy();

  explicit RangeFallbacks(Policy policy = BuildPolicy()) : policy_(policy) {}

  // Records one fall-back to element 0; `where` names the list for the abort message.
  void Note(std::string_view where);
  std::size_t Count() const { return count_; }

  // Receives the debug-log line of every fall-back.
  void SetLog(std::function<void(std::string_view)> log) { log_ = std::move(log); }

 private:
  Policy policy_;
  std::size_t count_ = 0;
  std::function<void(std::string_view)> log_;
};

// `list[index]`, or `list[0]` (noted) when the index is outside a list that is
// not empty. An empty list has no safe answer: callers test that first.
template <class List>
auto& ElementOrFirst(List& list, std::ptrdiff_t index, RangeFallbacks& fallbacks,
                     std::string_view where) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size())
    return list[static_cast<std::size_t>(index)];
  fallbacks.Note(where);
  return list[0];
}

}  // namespace vh::base
