/*
 * Checks where formations place spawned objects around an owner sprite, and with what velocity:
 * lines, bursts, rings, fans, lanes and columns. Place collects every placement RunFormation hands
 * to its sink. The sink's return value decides whether creation goes on. The last test sweeps rule
 * and shape values, including invalid formations and directions, to check that output stays finite
 * and the object count bounded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "objects/Formations.h"

namespace vh::objects {
namespace {

// An owner whose 32 x 32 sprite stands at (400, 300) of the map.
SpawnOrigin Owner() {
  SpawnOrigin o;
  o.left = 400;
  o.top = 300;
  o.right = 431;
  o.bottom = 331;
  o.centreX = 416;
  o.centreY = 316;
  o.feet = 331;
  return o;
}

// The sink always returns true, so every placement the formation yields is kept.
std::vector<Placement> Place(const SpawnRule& rule, const SpawnShape& shape, const SpawnOrigin& o = Owner()) {
  std::vector<Placement> out;
  RunFormation(rule, o, shape, [&](const Placement& p) {
    out.push_back(p);
    return true;
  });
  return out;
}

TEST(Formations, ThreeInALineWithNoIntervalTouchAndAreCentredOnTheOwner) {
  const auto right = Place({kLineAcross, 3, 0, 5}, {16, 16, kSpawnRight});
  ASSERT_EQ(right.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Facing right, each body starts at 432, just past the owner's right edge 431.
    EXPECT_EQ(right[i].x, 432);
    // Three 16-pixel bodies span 48, so the first starts 24 above the centre 316.
    EXPECT_EQ(right[i].y, 316 - 24 + 16 * i);
    EXPECT_EQ(right[i].vx, 5);
    EXPECT_EQ(right[i].vy, 0);
  }
  const auto up = Place({kLineAcross, 3, 0, 5}, {16, 16, kSpawnUp});
  ASSERT_EQ(up.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(up[i].x, 416 - 24 + 16 * i);
    // Upwards, y is 300 - 16 - 1 = 283, the same size-plus-one offset the left side uses.
    EXPECT_EQ(up[i].y, 300 - 16 - 1);
    EXPECT_EQ(up[i].vy, -5);
  }
}

TEST(Formations, FrontPointIsOnePixelOutsideTheSpriteOnEachSide) {
  struct Case {
    int direction, at, sign;
  } cases[] = {{kSpawnLeft, 400 - 1 - 16, -1}, {kSpawnRight, 432, 1}, {kSpawnUp, 300 - 16 - 1, -1}, {kSpawnDown, 332, 1}};
  for (const Case& c : cases) {
    const FrontPoint f = FrontPointOf(Owner(), {16, 16, c.direction});
    EXPECT_EQ(f.at, c.at) << c.direction;
    EXPECT_EQ(f.sign, c.sign) << c.direction;
  }
}

TEST(Formations, ABurstOfFourFacingRightFiresRightUpLeftDown) {
  const auto p = Place({kBurst, 4, 0, 6}, {16, 16, kSpawnRight});
  ASSERT_EQ(p.size(), 4u);
  // From the facing direction, each next object turns a quarter to the right, up, left, down in
  // screen terms, where y grows downwards.
  const double expected[4][2] = {{6, 0}, {0, -6}, {-6, 0}, {0, 6}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p[i].vx, expected[i][0]) << i;
    EXPECT_EQ(p[i].vy, expected[i][1]) << i;
    // All four start centred on the owner: 416 - 8 and 316 - 8 for a 16-pixel body.
    EXPECT_EQ(p[i].x, 416 - 8);
    EXPECT_EQ(p[i].y, 316 - 8);
  }
}

// Positive speed: every object's velocity points at the centre; negative:
// away from it.
TEST(Formations, ARingConvergesForPositiveSpeedAndFliesOutForNegative) {
  for (const int speed : {4, -4}) {
    // With value 4, every body centre lies within 1.5 of 64 pixels from the owner's centre.
    const auto p = Place({kRing, 8, 4, speed}, {16, 16, kSpawnRight});
    ASSERT_EQ(p.size(), 8u);
    for (const Placement& q : p) {
      const double dx = 416 - (q.x + 8), dy = 316 - (q.y + 8);
      EXPECT_NEAR(std::hypot(dx, dy), 64, 1.5);
      // The dot product of the offset to the centre with the velocity is positive exactly when a
      // body moves towards it.
      const double towards = dx * q.vx + dy * q.vy;
      EXPECT_EQ(towards > 0, speed > 0);
    }
  }
}

TEST(Formations, ARingClosesAroundTheOtherCharacterWhenThereIsOne) {
  SpawnOrigin o = Owner();
  o.hasOther = true;
  o.otherCentreX = 1000;
  o.otherCentreY = 500;
  const auto p = Place({kRing, 1, 2, 3}, {16, 16, kSpawnLeft}, o);
  ASSERT_EQ(p.size(), 1u);
  // With value 2, the single body is placed 32 pixels left of the other's centre, less half its
  // size, and centred vertically. Its positive vx carries it towards that centre.
  EXPECT_EQ(p[0].x, 1000 - 32 - 8);
  EXPECT_EQ(p[0].y, 500 - 8);
  EXPECT_EQ(p[0].vx, 3);
}

TEST(Formations, AFanSpreadsOneStepApartAroundItsCentre) {
  // Value 30 is the step in degrees. Angles are read with -vy, so up is positive. With fanCentre
  // 0, three shots fly at -30, 0 and 30 degrees, and two at -15 and 15.
  SpawnRule rule{kFan, 3, 30, 6};
  rule.fanOfShots = true;
  rule.fanCentre = 0;
  const auto odd = Place(rule, {16, 16, kSpawnRight});
  ASSERT_EQ(odd.size(), 3u);
  EXPECT_NEAR(std::atan2(-odd[0].vy, odd[0].vx) * 180 / std::numbers::pi, -30, 1e-9);
  EXPECT_NEAR(odd[1].vy, 0, 1e-12);
  EXPECT_NEAR(std::atan2(-odd[2].vy, odd[2].vx) * 180 / std::numbers::pi, 30, 1e-9);
  rule.count = 2;
  const auto even = Place(rule, {16, 16, kSpawnRight});
  ASSERT_EQ(even.size(), 2u);
  EXPECT_NEAR(std::atan2(-even[0].vy, even[0].vx) * 180 / std::numbers::pi, -15, 1e-9);
  EXPECT_NEAR(std::atan2(-even[1].vy, even[1].vx) * 180 / std::numbers::pi, 15, 1e-9);
}

TEST(Formations, LanesAre128PixelsApartAndCentredOnTheOwner) {
  struct Case {
    int rows;
    std::vector<int> offsets;
  } cases[] = {{1, {0}}, {2, {-64, 64}}, {3, {-128, 0, 128}}, {0, {0}}, {9, {-384, -256, -128, 0, 128, 256, 384}}};
  for (const Case& c : cases) {
    const auto p = Place({kLanes, 2, c.rows, 4}, {16, 16, kSpawnRight});
    ASSERT_EQ(p.size(), 2 * c.offsets.size()) << c.rows;
    for (std::size_t j = 0; j < c.offsets.size(); ++j) {
      EXPECT_EQ(p[2 * j].y, 316 - 8 + c.offsets[j]) << c.rows;
      EXPECT_EQ(p[2 * j].x, 432);
      EXPECT_EQ(p[2 * j + 1].x, 432 + 16) << "one body length further";
    }
  }
}

TEST(Formations, AColumnStacksUpwardsFromTheFeet) {
  const auto p = Place({kColumnFromFeet, 3, 1, 2}, {16, 16, kSpawnLeft});
  ASSERT_EQ(p.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The first body's bottom pixel is on the feet row 331; each next one sits 32 higher, twice
    // its height.
    EXPECT_EQ(p[i].y, 331 + 1 - 16 - i * 32);
    EXPECT_EQ(p[i].x, 400 - 1 - 16);
    EXPECT_EQ(p[i].vx, -2);
  }
}

TEST(Formations, CreationStopsWhenTheSinkRefuses) {
  int made = 0;
  // The sink refuses on its fifth call, so five of the hundred placements are made.
  RunFormation({kBurst, 100, 0, 3}, Owner(), {16, 16, kSpawnRight}, [&](const Placement&) { return ++made < 5; });
  EXPECT_EQ(made, 5);
}

// Definitions of any value: nothing divides by zero, overflows or yields a
// position or speed that is not a number, and no formation makes more than
// count x 7 objects.
TEST(Formations, HostileDefinitionsStayFiniteAndBounded) {
  // Formations include -1 and kFormationCount, directions include 4 to 6 and -7, and sizes include
  // 0 and 2032.
  for (int formation = -1; formation <= kFormationCount; ++formation)
    for (const int count : {-128, -1, 0, 1, 127})
      for (const int value : {-128, 0, 127})
        for (const int speed : {-128, 0, 127})
          for (const int direction : {0, 1, 2, 3, 4, 5, 6, -7})
            for (const int size : {0, 16, 2032}) {
              SpawnRule rule{formation, count, value, speed};
              rule.fanOfShots = formation == kFan && speed != 0;
              int made = 0;
              RunFormation(rule, Owner(), {size, size, direction}, [&](const Placement& p) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy));
                ++made;
                return true;
              });
              // A negative count must make nothing.
              EXPECT_LE(made, std::max(count, 0) * 7);
            }
}

}  // namespace
}  // namespace vh::objects
