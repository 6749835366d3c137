#include "objects/Trunc.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vh::objects {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Toward zero in range, saturating outside it, and 0 for NaN, including the
// values next to the edges where the fast conversion hands over; the plain
// C++ version answers the same.
TEST(Trunc, IsDefinedForEveryDouble) {
  const struct {
    double v;
    int32_t expected;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {31.99, 31},
      {-31.99, -31},
      {-0.5, 0},
      {2147483646.9, 2147483646},
      {2147483647.0, kMax},
      {2147483647.9, kMax},
      {2147483648.0, kMax},
      {1e300, kMax},
      {std::numeric_limits<double>::infinity(), kMax},
      {-2147483647.9, -2147483647},
      {-2147483648.0, kMin},
      {-2147483648.9, kMin},
      {-2147483649.0, kMin},
      {-1e300, kMin},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::nan(""), 0},
      {-std::nan(""), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trunc(c.v), c.expected) << c.v;
    EXPECT_EQ(TruncChecked(c.v), c.expected) << c.v;
  }
}

}  // namespace
}  // namespace vh::objects
