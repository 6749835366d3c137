/*
 * Checks ElementOrFirst with a RangeFallbacks tracker. An index inside the list returns its
 * element. An index below zero, or at or past the size, returns element zero, is counted and goes
 * to the log. Under the abort policy the first fall back ends the process with output naming the
 * list.
 */
#include "base/RangeFallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vh::base {
namespace {

TEST(RangeFallbacks, OutOfRangeIndexesAnswerElementZeroAndAreCountedAndLogged) {
  RangeFallbacks fallbacks(RangeFallbacks::Policy::kCount);
  std::vector<std::string> lines;
  fallbacks.SetLog([&](std::string_view line) { lines.emplace_back(line); });
  std::vector<int> list{7, 8, 9};

  EXPECT_EQ(ElementOrFirst(list, 2, fallbacks, "list"), 9);
  EXPECT_EQ(fallbacks.Count(), 0u);
  // -1, the size 3 and a far index each fall back to element zero, which is 7.
  for (std::ptrdiff_t index : {-1, 3, 1'000'000}) EXPECT_EQ(ElementOrFirst(list, index, fallbacks, "list"), 7);
  EXPECT_EQ(fallbacks.Count(), 3u);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], kOutOfRangeLine);
}

TEST(RangeFallbacksDeathTest, StrictPolicyStopsAtTheFirstFallBack) {
  RangeFallbacks fallbacks(RangeFallbacks::Policy::kAbort);
  std::vector<int> list{1};
  EXPECT_DEATH(ElementOrFirst(list, 5, fallbacks, "the shot list"), "the shot list");
}

}  // namespace
}  // namespace vh::base
