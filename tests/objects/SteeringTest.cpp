#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "objects/Aiming.h"
#include "objects/CosineMemo.h"
#include "objects/Enemy.h"
#include "objects/Oscillators.h"

namespace vh::objects {
namespace {

Units UnitsOf(int n) {
  Units u;
  u.n = n;
  u.nd = n;
  u.n2 = static_cast<double>(n) * n;
  return u;
}

// Summing the velocity times speed / n follows range × 32 × sin θ, θ
// advancing k × speed degrees a frame, at any sub-step count.
TEST(WaveVelocity, FollowsTheSineOfItsAmplitude) {
  CosineMemo memo;
  for (const int n : {1, 4, 10}) {
    const Units u = UnitsOf(n);
    const int range = 2, speed = 3, k = 2;
    int32_t phase = 0;
    double pos = 0;
    for (int step = 1; step <= 30 * n; ++step) {
      pos += WaveVelocity(u, memo, range * 32.0 * n, k, phase, speed, 0) * speed / n;
      if (step % n != 0) continue;
      const double theta = step / n * k * speed * 0.017453292519943295;
      // Stepping errs by at most about one sub-step's turn of the amplitude.
      const double turn = k * speed * 0.017453292519943295 / n;
      ASSERT_NEAR(pos, range * 32 * std::sin(theta), range * 32 * turn + 0.5)
          << "n " << n << " step " << step;
    }
  }
}

TEST(WaveVelocity, PhaseStaysWithinOneTurnForAnyStep) {
  CosineMemo memo;
  const Units u = UnitsOf(10);
  for (const int32_t step : {1, 359, 3600, -1, -3601, INT_MAX, INT_MIN}) {
    int32_t phase = 3599;
    for (int i = 0; i < 5; ++i) {
      WaveVelocity(u, memo, 64, 1, phase, step, 0);
      ASSERT_GE(phase, 0) << step;
      ASSERT_LT(phase, 3600) << step;
    }
  }
}

TEST(WaveVelocity, ZeroAmplitudeAndNoSubStepsGiveZero) {
  CosineMemo memo;
  int32_t phase = 0;
  EXPECT_EQ(WaveVelocity(UnitsOf(1), memo, 0, 2, phase, 5, 0), 0.0);
  Units none = UnitsOf(1);
  none.n = 0;
  phase = 0;
  EXPECT_TRUE(std::isfinite(WaveVelocity(none, memo, 64, 1, phase, 5, 0)));
  EXPECT_TRUE(std::isfinite(WaveAcceleration(none, 64, 1, phase, 5, 0)));
}

// The second oscillator is the derivative of the first.
TEST(WaveAcceleration, IsTheChangeOfTheVelocity) {
  CosineMemo memo;
  const Units u = UnitsOf(1);
  int32_t p1 = 40, p2 = 40, p3 = 41;
  const double v0 = WaveVelocity(u, memo, 64, 1, p1, 1, 0);
  const double v1 = WaveVelocity(u, memo, 64, 1, p3, 1, 0);
  EXPECT_NEAR(WaveAcceleration(u, 64, 1, p2, 1, 0), v1 - v0, 1e-3);
}

// A remembered cosine is the one std::cos gives for the same bits, also when
// angles share a slot, for signed zeros and for angles far outside one turn.
TEST(CosineMemo, GivesExactlyTheCosineOfEachAngle) {
  CosineMemo memo;
  std::vector<double> angles = {0.0, -0.0, 1e-300, 3.141592653589793, -2.5, 1e6, 0.017453292519943295};
  for (int i = 0; i < 2000; ++i) angles.push_back(i * 0.0349065850398866);
  for (int pass = 0; pass < 2; ++pass)
    for (const double a : angles) ASSERT_EQ(std::bit_cast<uint64_t>(memo.Cos(a)), std::bit_cast<uint64_t>(std::cos(a))) << a;
}

class Aim : public testing::Test {
 protected:
  static void Place(Enemy& e, double x, double y) {
    e.x = x;
    e.y = y;
    e.width = e.height = 16;
  }
  World world;
  Enemy self, target;
};

TEST_F(Aim, TowardTheTargetAtTheGivenSpeed) {
  Place(self, 100, 100);
  Place(target, 130, 140);
  AimAt(self, target, 5, world, {});
  EXPECT_NEAR(self.vx, 3, 1e-9);
  EXPECT_NEAR(self.vy, 4, 1e-9);
  EXPECT_EQ(self.facing, 1);
}

TEST_F(Aim, OnTheTargetGivesNoVelocityAndNoNaN) {
  Place(self, 100, 100);
  Place(target, 100, 100);
  AimAt(self, target, 5, world, {});
  EXPECT_EQ(self.vx, 0);
  EXPECT_EQ(self.vy, 0);
}

TEST_F(Aim, ANegativeSpeedFleesDiagonally) {
  Place(self, 100, 100);
  Place(target, 130, 90);
  AimAt(self, target, -std::sqrt(2.0), world, {});
  EXPECT_NEAR(self.vx, -1, 1e-9);
  EXPECT_NEAR(self.vy, 1, 1e-9);
  EXPECT_EQ(self.facing, 0);
}

TEST_F(Aim, ScrollIsAddedOnTheAxesThatScroll) {
  Place(self, 100, 100);
  Place(target, 100, 200);
  world.cameraX.speed = 2;
  world.cameraY.speed = 1;
  world.cameraY.fixed = 1;
  AimAt(self, target, 3, world, {.withScroll = true});
  EXPECT_NEAR(self.vx, 0, 1e-9);  // no horizontal difference: x scroll scaled away
  EXPECT_NEAR(self.vy, 3, 1e-9);  // fixed axis adds nothing
}

TEST_F(Aim, HorizontallyBySide) {
  Place(self, 100, 0);
  for (const auto& [targetX, vx, facing] : {std::tuple{50.0, -2.0, 0}, std::tuple{150.0, 2.0, 1}}) {
    Place(target, targetX, 300);
    AimHorizontally(self, target, 2);
    EXPECT_EQ(self.vx, vx);
    EXPECT_EQ(self.facing, facing);
  }
}

}  // namespace
}  // namespace vh::objects
