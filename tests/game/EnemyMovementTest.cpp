#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "TestStage.h"
#include "objects/Trunc.h"

namespace vh::game {
namespace {

using objects::Trunc;
using test::Play;
using test::TestStage;

constexpr int kMarginCols = 16;  // a 32-column stage has 16 empty columns each side

// A stage with one enemy 'M' made by `change` from the plain enemy.
stage::Stage& WithEnemy(TestStage& t, const std::function<void(stage::CharDef&)>& change,
                        const std::vector<std::string>& rows) {
  t.Legend('M', [change](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    change(d);
    m.Characters().Set(i, d);
  });
  return t.Build(rows);
}

const objects::Enemy& Only(const Play& play) { return play.session.State().population.Characters().front(); }

int Col(double x) { return Trunc(x) / 32 - kMarginCols; }

// A ledge two columns left of the enemy's start and a wall three to the right.
std::vector<std::string> LedgeAndWallRows() {
  std::vector<std::string> rows(15);
  rows[13] = "P        M  #";
  rows[14] = "#      ######################";
  return rows;
}

struct TurnCase {
  const char* name;
  int moveType;
  int moveRange;
  bool fallsAtLedge;
};

class WalkingTurns : public testing::TestWithParam<TurnCase> {};

// A walker turns at the wall; type 1 also turns at the ledge, type 3 going
// to the wall walks off it.
TEST_P(WalkingTurns, AtWallsAndLedges) {
  const TurnCase c = GetParam();
  TestStage t;
  Play play(WithEnemy(t, [&](stage::CharDef& d) {
    d.moveType = static_cast<int8_t>(c.moveType);
    d.moveRange = static_cast<int8_t>(c.moveRange);
    d.speed = 2;
    d.facing = 1;
  }, LedgeAndWallRows()));
  int minCol = 100, maxCol = -100;
  bool fell = false;
  for (int f = 0; f < 240; ++f) {
    play.Frames(1);
    const objects::Enemy& e = Only(play);
    if (e.dead) break;
    minCol = std::min(minCol, Col(e.x));
    maxCol = std::max(maxCol, Col(e.right));
    fell = fell || e.y > (14 + 10) * 32;
  }
  EXPECT_LE(maxCol, 11) << "walked into the wall";
  EXPECT_EQ(fell, c.fallsAtLedge);
  if (!c.fallsAtLedge) {
    EXPECT_GE(minCol, 7) << "walked off the ledge";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, WalkingTurns,
    testing::Values(TurnCase{"LedgeTurner", 1, 0, false}, TurnCase{"WallToWall", 3, -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyMovement, BackAndForthCoversItsRangeAndReturns) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[13] = "P        M";
  rows[14] = std::string(32, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 3;
    d.moveRange = 2;
    d.speed = 2;
    d.facing = 1;
  }, rows));
  const double start = Only(play).x;
  double low = start, high = start;
  for (int f = 0; f < 200; ++f) {
    play.Frames(1);
    low = std::min(low, Only(play).x);
    high = std::max(high, Only(play).x);
  }
  // Two blocks out and back, a leg rounded up to whole frames.
  EXPECT_NEAR(high - start, 64, 4);
  EXPECT_NEAR(low, start, 2);
}

TEST(EnemyMovement, ACircleKeepsItsRadiusAroundTheCentre) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[7] = "          M";
  rows[13] = "P";
  rows[14] = std::string(32, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 8;
    d.moveRange = 2;
    d.speed = 2;
    d.flight = 1;
    d.facing = 1;
  }, rows));
  const objects::Enemy& e = Only(play);
  // The angle advances speed + 1 degrees a frame while the velocity scales by
  // the speed, so the radius is two blocks times 2/3; the set-up puts the
  // enemy at the bottom of the circle.
  const double radius = 64.0 * 2 / 3;
  const double cx = e.x, cy = e.y - radius;
  double worst = 0, high = e.y;
  for (int f = 0; f < 400; ++f) {
    play.Frames(1);
    worst = std::max(worst, std::fabs(std::hypot(e.x - cx, e.y - cy) - radius));
    high = std::min(high, e.y);
  }
  EXPECT_LT(worst, 3);
  EXPECT_NEAR(high, cy - radius, 3);
  EXPECT_GT(std::fabs(e.x - cx) + std::fabs(e.y - cy), 0);
}

struct HomingCase {
  const char* name;
  int moveType;
};

class Homing : public testing::TestWithParam<HomingCase> {};

// Homing and charging flyers head for the player from above and to the right.
TEST_P(Homing, FlyersCloseInOnThePlayer) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[6] = "             M";
  rows[13] = "  P";
  rows[14] = std::string(32, '#');
  Play play(WithEnemy(t, [&](stage::CharDef& d) {
    d.moveType = static_cast<int8_t>(GetParam().moveType);
    d.speed = 3;
    d.flight = 1;
    d.damage = 1;
  }, rows));
  const auto distance = [&] {
    const objects::Enemy& e = Only(play);
    const objects::Player& p = play.session.State().player;
    return std::hypot(e.x - p.x, e.y - p.y);
  };
  const double before = distance();
  play.Frames(20);
  EXPECT_LT(distance(), before - 20 * 3 * 0.8);
  EXPECT_EQ(Only(play).facing, 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, Homing,
                         testing::Values(HomingCase{"Homing", 10}, HomingCase{"Charging", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyMovement, AChargeKeepsItsFirstVelocity) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[6] = "             M";
  rows[13] = "  P";
  rows[14] = std::string(32, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 9;
    d.speed = 3;
    d.flight = 1;
  }, rows));
  play.Frames(1);
  const double vx = Only(play).vx, vy = Only(play).vy;
  play.Frames(5, input::kRight);  // the player moves; the charge does not follow
  EXPECT_EQ(Only(play).vx, vx);
  EXPECT_EQ(Only(play).vy, vy);
}

TEST(EnemyMovement, StraightMoversGoTheirWay) {
  struct Case {
    int moveType;
    int facing;
    double dx, dy;  // expected signs of travel
  };
  for (const Case c : {Case{2, 1, 1, 0}, Case{2, 0, -1, 0}, Case{5, 1, 0, 1}, Case{5, 0, 0, -1}}) {
    TestStage t;
    std::vector<std::string> rows(15);
    rows[7] = "          M";
    rows[13] = "P";
    rows[14] = std::string(32, '#');
    Play play(WithEnemy(t, [&](stage::CharDef& d) {
      d.moveType = static_cast<int8_t>(c.moveType);
      d.speed = 2;
      d.flight = 1;
      d.facing = static_cast<int8_t>(c.facing);
    }, rows));
    const double x = Only(play).x, y = Only(play).y;
    play.Frames(10);
    EXPECT_NEAR(Only(play).x - x, c.dx * 20, 1e-6) << c.moveType << " facing " << c.facing;
    EXPECT_NEAR(Only(play).y - y, c.dy * 20, 1e-6) << c.moveType << " facing " << c.facing;
  }
}

// A flyer going up and down between blocks turns at each of them.
TEST(EnemyMovement, UpAndDownToTheBlocksTurnsAtBoth) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[5] = "          #";
  rows[8] = "          M";
  rows[11] = "          #";
  rows[13] = "P";
  rows[14] = std::string(32, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 6;
    d.moveRange = -1;
    d.speed = 3;
    d.flight = 2;
    d.facing = 1;
  }, rows));
  const objects::Enemy& e = Only(play);
  double top = e.y, bottom = e.bottom;
  for (int f = 0; f < 120; ++f) {
    play.Frames(1);
    top = std::min(top, e.y);
    bottom = std::max(bottom, e.bottom);
  }
  EXPECT_GE(top, (5 + 10 + 1) * 32 - 4);
  EXPECT_LT(top, (5 + 10 + 1) * 32 + 4);
  EXPECT_LE(bottom, (11 + 10) * 32 + 3);
  EXPECT_GT(bottom, (11 + 10) * 32 - 5);
}

// The boss rises first, turns back after its range, and pushes toward the
// right edge of the screen while facing left.
TEST(EnemyMovement, TheBossRisesFirstAndKeepsToItsSideOfTheScreen) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[8] = "          M";
  rows[13] = "P";
  rows[14] = std::string(32, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 11;
    d.moveRange = 2;
    d.speed = 2;
    d.subSpeed = 2;
    d.flight = 1;
    d.facing = 0;
  }, rows));
  const objects::Enemy& e = Only(play);
  const double startY = e.y;
  play.Frames(1);
  EXPECT_LT(e.y, startY);
  double top = e.y;
  for (int f = 0; f < 200; ++f) {
    play.Frames(1);
    top = std::min(top, e.y);
  }
  EXPECT_NEAR(top, startY - 64, 4);
  EXPECT_GE(e.screenLeft, 606);
  EXPECT_LE(e.screenLeft, 640);
}

struct GroupCase {
  const char* name;
  int group;
  bool keepsMoving;
};

class Groups : public testing::TestWithParam<GroupCase> {};

// Flying out of the view stops a group-A enemy; group B stays awake.
TEST_P(Groups, LeavingTheView) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[8] = "              M";
  rows[13] = "P";
  rows[14] = std::string(64, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 2;
    d.speed = 4;
    d.flight = 1;
    d.facing = 1;
    d.group = static_cast<int8_t>(GetParam().group);
  }, rows));
  const double start = Only(play).x;
  play.Frames(100);
  if (GetParam().keepsMoving) {
    EXPECT_NEAR(Only(play).x - start, 400, 1e-6);
  } else {
    EXPECT_LT(Only(play).x, (20 + 32 + 1) * 32);
  }
}

INSTANTIATE_TEST_SUITE_P(Enemies, Groups,
                         testing::Values(GroupCase{"A", 0, false}, GroupCase{"B", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A member of a group in view wakes the others of its group, out of view too.
TEST(EnemyMovement, AGroupMemberInViewWakesTheOthers) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[8] = "          M                              M";
  rows[13] = "P";
  rows[14] = std::string(64, '#');
  Play play(WithEnemy(t, [](stage::CharDef& d) {
    d.moveType = 2;
    d.speed = -2;
    d.flight = 1;
    d.facing = 1;
    d.group = 6;
  }, rows));
  const double far = play.session.State().population.Characters().back().x;
  play.Frames(10);
  EXPECT_NEAR(play.session.State().population.Characters().back().x, far - 20, 1e-6);
}

// Whatever the definition says, movement stays finite and defined.
TEST(EnemyMovement, ExtremeDefinitionsStayFinite) {
  for (int type = 0; type < 12; ++type)
    for (const int speed : {-128, 0, 127})
      for (const int range : {-1, 0, 127})
        for (const int flight : {0, 1}) {
          TestStage t;
          std::vector<std::string> rows(15);
          rows[7] = "          M";
          rows[13] = "P";
          rows[14] = std::string(32, '#');
          Play play(WithEnemy(t, [&](stage::CharDef& d) {
            d.moveType = static_cast<int8_t>(type);
            d.speed = d.subSpeed = static_cast<int8_t>(speed);
            d.moveRange = static_cast<int8_t>(range);
            d.flight = static_cast<int8_t>(flight);
          }, rows));
          play.Frames(30);
          for (const objects::Enemy& e : play.session.State().population.Characters()) {
            EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.y)) << type << " " << speed;
            EXPECT_GE(e.phase, 0);
          }
        }
}

}  // namespace
}  // namespace vh::game
