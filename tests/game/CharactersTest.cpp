/*
 * Plays small stages built from rows of text and checks the effects frame by frame. The stages
 * cover waking, falling out of the stage, defeat with a carried item, paying hit points for
 * actions, the compatibility switch and destruction by blocks. The player's late jump off a ledge
 * is also checked. Legend binds a letter to what it places, Play.Frames advances the session, and
 * the tests then inspect its population, sounds and player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestStage.h"
#include "game/FrameEnd.h"
#include "objects/Trunc.h"

namespace vh::game {
namespace {

using objects::Trunc;
using test::Play;
using test::TestStage;

// The truncated bottom of a character resting on the floor row is expected to be one less than
// this.
constexpr int kFloorTop = (14 + 10) * 32;

// Finds a character by id in the live list. A missing id is reported as a test failure.
const objects::Enemy& ById(const Play& play, int id) {
  const auto& list = play.session.State().population.Characters();
  const auto it = std::find_if(list.begin(), list.end(), [id](const objects::Enemy& e) { return e.id == id; });
  EXPECT_NE(it, list.end());
  return *it;
}

// After 120 frames the character at column 10 has woken and settled on the floor. The one at
// column 60 is still awake 0 at its starting y.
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

// The floor has a gap under the enemy at column 6. The loop runs until it is marked dead, for at
// most 200 frames.
TEST(Characters, ACharacterFallingOutOfTheStageIsDefeatedAndLeavesAfterItsAnimation) {
  TestStage t;
  std::vector<std::string> rows(15);
  rows[5] = "      E";
  rows[13] = "  P";
  rows[14] = "#####  #########################";
  Play play(t.Build(rows));
  int frames = 0;
  while (frames < 200 && !play.session.State().population.Characters().front().dead) {
    play.Frames(1);
    ++frames;
  }
  ASSERT_EQ(play.session.State().population.Characters().front().dead, 1);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), base::SoundId::kDefeat), 1);
  // The defeat frame counts as the first of kEnemyDeathFrames. It is still listed after
  // kEnemyDeathFrames - 1 more frames, and the next frame removes it from both the list and side
  // 1's list.
  play.Frames(kEnemyDeathFrames - 1);  // the frame of the defeat was the first
  EXPECT_EQ(play.session.State().population.Characters().size(), 1u);
  play.Frames(1);
  EXPECT_TRUE(play.session.State().population.Characters().empty());
  EXPECT_TRUE(play.session.State().population.BySide()[1].empty());
}

// The enemy carries an item with stageClear 0. Its fall through the gap must end the run that
// frame with kClear and remove it.
TEST(Characters, DefeatWithACarriedGoalClearsTheStageAtOnce) {
  TestStage t;
  t.Legend('G', [](stage::StageMap& m, int i) {
    m.Characters().Set(i, test::EnemyDef());
    stage::ItemDef goal = test::ItemDef();
    goal.stageClear = 0;
    m.Items().Set(i, goal, {});
  });
  std::vector<std::string> rows(15);
  rows[5] = "      G";
  rows[13] = "  P";
  rows[14] = "#####  #########################";
  Play play(t.Build(rows));
  FrameResult r;
  for (int i = 0; i < 200 && r.result == Result::kNone; ++i) r = play.Frames(1);
  EXPECT_EQ(r.result, Result::kClear);
  EXPECT_EQ(r.next, NextState::kClear);
  EXPECT_TRUE(play.session.State().population.Characters().empty());
}

// An enemy whose action takes its last hit points is finished at once: the
// item it carries is applied, it leaves the lists, and no defeat sound plays.
TEST(Characters, AnEnemyPayingItsLastHitPointsForAnActionIsFinished) {
  // With hp 2 and hpCost 1, the first six frames leave hpNow at 1. The next six take the last
  // point, and the item's score of 5 appears in clearItemsTaken.
  TestStage t;
  t.Legend('T', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.hp = 2;
    stage::ActionDef& a = d.actions[0];
    a.actionType = 9;  // transparency, every tenth of a second
    a.useKey = -1;
    a.useInterval = a.timing = a.useDuration = 1;
    a.hpCost = 1;
    m.Characters().Set(i, d);
    stage::ItemDef points = test::ItemDef();
    points.score = 5;
    m.Items().Set(i, points, {});
  });
  std::vector<std::string> rows(15);
  rows[13] = "  P      T";
  rows[14] = std::string(32, '#');
  Play play(t.Build(rows));
  play.Frames(6);
  ASSERT_EQ(play.session.State().population.Characters().size(), 1u);
  EXPECT_EQ(play.session.State().population.Characters().front().hpNow, 1);
  play.Frames(6);
  EXPECT_TRUE(play.session.State().population.Characters().empty());
  EXPECT_TRUE(play.session.State().population.BySide()[1].empty());
  EXPECT_EQ(play.session.State().clearItemsTaken, 5);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), base::SoundId::kDefeat), 0);
}

// The settings' ObjectCompat reaches the enemies' slots through the run mode.
TEST(Characters, ObjectCompatOfTheRunChoosesTheSlotsStartAdjustment) {
  TestStage t;
  t.Legend('S', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    stage::ActionDef& a = d.actions[0];
    a.actionType = 1;
    a.useKey = -1;
    a.useInterval = 4;
    a.timing = 1;
    a.useDuration = 2;
    m.Characters().Set(i, d);
  });
  std::vector<std::string> rows(15);
  rows[13] = "  P      S";
  rows[14] = std::string(32, '#');
  const stage::Stage& stage = t.Build(rows);
  // Both compat values play the same built stage, each in a fresh Play with its own RunMode.
  for (const int compat : {0, 1}) {
    Play play(stage, RunMode{base::PlayMode::kNormal, false, compat});
    const objects::ActionSlot& slot = play.session.State().population.Characters().front().enemyActions.at(0);
    const int n = play.session.State().world.units.n;
    // The expected countdown is -6 or 36, scaled by world.units.n, so it holds whatever that unit
    // count is.
    EXPECT_EQ(slot.countdown, (compat == 0 ? -6 : 36) * n) << compat;
  }
}

// The character has flight 3 and is not dead after one frame. A block is then written into its
// starting cell, and the changed stage is handed over with SetStage. The next frame must defeat
// it.
TEST(Characters, ABodyDestroyedByBlocksIsDefeatedOnTouchingOne) {
  TestStage t;
  t.Legend('D', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.flight = 3;
    m.Characters().Set(i, d);
  });
  std::vector<std::string> rows(15);
  rows[12] = "        D";
  rows[13] = "  P     #";
  rows[14] = std::string(32, '#');
  Play play(t.Build(rows));
  play.Frames(1);
  EXPECT_EQ(play.session.State().population.Characters().front().dead, 0);  // flying, not touching yet
  stage::Stage& stage = t.stage;
  stage.map.Block(stage.map.Shape().IndexOf(8, 12)) = test::Block();
  play.session.SetStage(stage);
  play.Frames(1);
  EXPECT_EQ(play.session.State().population.Characters().front().dead, 1);
}

// The floor ends after four blocks. The walk right is capped at 60 frames, and then a single frame
// with button 1 must play one jump sound and leave the player rising.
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
  while (frames < 60 && Trunc(play.session.State().player.x) < (4 + 16) * 32) {
    play.Frames(1, input::kRight);
    ++frames;
  }
  play.Frames(1, input::kRight, 1);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), base::SoundId::kJump), 1);
  EXPECT_LT(play.session.State().player.vy, 0);
}

}  // namespace
}  // namespace vh::game
