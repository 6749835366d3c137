#include <gtest/gtest.h>

#include <algorithm>

#include "TestStage.h"
#include "objects/Trunc.h"

namespace vh::game {
namespace {

using objects::Trunc;
using test::Play;
using test::TestStage;

constexpr int kFloorTop = (14 + 10) * 32;

const objects::Enemy& ById(const Play& play, int id) {
  const auto& list = play.session.Characters();
  const auto it = std::find_if(list.begin(), list.end(), [id](const objects::Enemy& e) { return e.id == id; });
  EXPECT_NE(it, list.end());
  return *it;
}

TEST(Characters, OnlyCharactersInViewWakeAndFall) {
  TestStage t;
  std::string air(64, ' ');
  air[10] = 'E';  // in view
  air[60] = 'E';  // two screens away
  Play play(t.Build({"", "", "", "", "", air, "", "", "", "", "", "", "", "  P", std::string(64, '#')}));
  const double farY = ById(play, 2).y;
  play.Frames(120);
  EXPECT_EQ(Trunc(ById(play, 1).bottom), kFloorTop - 1);
  EXPECT_EQ(ById(play, 1).awake, 1);
  EXPECT_EQ(ById(play, 2).y, farY);
  EXPECT_EQ(ById(play, 2).awake, 0);
}

TEST(Characters, ACharacterFallingOutOfTheStageIsDefeatedAndLeavesAfterItsAnimation) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[5] = "      E";
  rows[13] = "  P";
  rows[14] = "#####  #########################";
  Play play(t.Build(rows));
  int frames = 0;
  while (frames < 200 && !play.session.Characters().front().dead) {
    play.Frames(1);
    ++frames;
  }
  ASSERT_EQ(play.session.Characters().front().dead, 1);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), objects::kSoundDefeat), 1);
  play.Frames(kEnemyDeathFrames - 1);  // the frame of the defeat was the first
  EXPECT_EQ(play.session.Characters().size(), 1u);
  play.Frames(1);
  EXPECT_TRUE(play.session.Characters().empty());
  EXPECT_TRUE(play.session.ObjectsByFaction()[1].empty());
}

TEST(Characters, DefeatWithACarriedGoalClearsTheStageAtOnce) {
  TestStage t;
  t.Legend('G', [](stage::StageMap& m, int i) {
    m.SetChar(i, test::EnemyDef());
    stage::ItemDef goal = test::ItemDef();
    goal.stageClear = 0;
    m.SetItem(i, goal, {});
  });
  std::vector<std::string> rows(15);
  rows[5] = "      G";
  rows[13] = "  P";
  rows[14] = "#####  #########################";
  Play play(t.Build(rows));
  FrameResult r;
  for (int i = 0; i < 200 && r.result == kResultNone; ++i) r = play.Frames(1);
  EXPECT_EQ(r.result, kResultClear);
  EXPECT_EQ(r.next, NextState::kClear);
  EXPECT_TRUE(play.session.Characters().empty());
}

TEST(Characters, ABodyDestroyedByBlocksIsDefeatedOnTouchingOne) {
  TestStage t;
  t.Legend('D', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.flight = 3;
    m.SetChar(i, d);
  });
  std::vector<std::string> rows(15);
  rows[12] = "        D";
  rows[13] = "  P     #";
  rows[14] = std::string(32, '#');
  Play play(t.Build(rows));
  play.Frames(1);
  EXPECT_EQ(play.session.Characters().front().dead, 0);  // flying, not touching yet
  stage::Stage& stage = t.stage;
  stage.map.Block(stage.map.IndexOf(8, 12)) = test::Block();
  play.session.SetStage(stage);
  play.Frames(1);
  EXPECT_EQ(play.session.Characters().front().dead, 1);
}

TEST(Jump, APressWithinSixFramesOfLeavingALedgeStillJumps) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[13] = "  P";
  rows[14] = "####                            ";
  rows[14].resize(32, ' ');
  Play play(t.Build(rows));
  play.Frames(30);
  // Walk off the ledge, then press jump at once.
  int frames = 0;
  while (frames < 60 && Trunc(play.session.Player().x) < (4 + 16) * 32) {
    play.Frames(1, input::kRight);
    ++frames;
  }
  play.Frames(1, input::kRight, 1);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), objects::kSoundJump), 1);
  EXPECT_LT(play.session.Player().vy, 0);
}

}  // namespace
}  // namespace vh::game
