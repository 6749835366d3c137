#include <gtest/gtest.h>

#include <algorithm>

#include "TestStage.h"
#include "objects/Trunc.h"

namespace vh::game {
namespace {

using objects::Trunc;
using test::Play;
using test::TestStage;

// A corridor: the player at column 2 of row 13, a floor below, and `items`
// written into row 13 from column 3 on.
std::vector<std::string> Corridor(const std::string& items, const std::string& walls = "") {
  std::vector<std::string> rows(15);
  rows[12] = walls;
  rows[13] = "  P" + items;
  rows[14] = std::string(32, '#');
  return rows;
}

stage::ItemDef Item(std::function<void(stage::ItemDef&)> change) {
  stage::ItemDef d = test::ItemDef();
  change(d);
  return d;
}

void Place(TestStage& t, char c, const stage::ItemDef& d, std::string message = {}) {
  t.Legend(c, [d, message](stage::StageMap& m, int i) { m.SetItem(i, d, message); });
}

// Walks right until `done` or 300 frames; the frame result that ended it.
FrameResult WalkUntil(Play& play, const std::function<bool(const FrameResult&)>& done) {
  FrameResult r;
  for (int i = 0; i < 300; ++i) {
    r = play.Frames(1, input::kRight);
    if (done(r)) break;
  }
  return r;
}

TEST(Items, ClearRateItemsAreTakenOnceAndCounted) {
  TestStage t;
  Place(t, 'c', Item([](stage::ItemDef& d) { d.score = 1; }));
  Play play(t.Build(Corridor(" c c   #")));
  EXPECT_EQ(play.session.ClearItemsTotal(), 2);
  play.Frames(120, input::kRight);
  EXPECT_EQ(play.session.ClearItemsTaken(), 2);
  EXPECT_TRUE(play.session.Items().empty());
  EXPECT_EQ(ClearRateOf(play.session.ClearItemsTaken(), play.session.ClearItemsTotal()), 100);
}

TEST(Items, TimeItemsAddSecondsUpToSixHundred) {
  TestStage t;
  t.Settings([](stage::StageSettings& s) { s.timeLimit = 595; });
  Place(t, 't', Item([](stage::ItemDef& d) { d.timeChange = 10; }));
  Place(t, 'k', Item([](stage::ItemDef& d) { d.timeChange = -100; }));
  Play play(t.Build(Corridor(" t     #")));
  play.Frames(30, input::kRight);
  EXPECT_EQ(play.session.TimeLeft(), 600);

  TestStage deadly;
  deadly.Settings([](stage::StageSettings& s) { s.timeLimit = 50; });
  Place(deadly, 'k', Item([](stage::ItemDef& d) { d.timeChange = -100; }));
  Play out(deadly.Build(Corridor(" k")));
  const FrameResult r = WalkUntil(out, [](const FrameResult& f) { return f.result != 0; });
  EXPECT_EQ(r.result, kResultMiss);
  EXPECT_EQ(out.session.TimeLeft(), 0);
}

TEST(Items, AGoalLeadsToTheNextStageOrTheNamedOne) {
  for (const int setting : {0, 5}) {
    TestStage t;
    Place(t, 'g', Item([setting](stage::ItemDef& d) { d.stageClear = static_cast<int8_t>(setting); }));
    Play play(t.Build(Corridor(" g")));
    play.progress.stage = 3;
    const FrameResult r = WalkUntil(play, [](const FrameResult& f) { return f.result != 0; });
    EXPECT_EQ(r.result, kResultClear);
    EXPECT_EQ(r.next, NextState::kClear);
    EXPECT_EQ(play.session.ClearNextStage(), setting == 0 ? 4 : 5);
  }
}

TEST(Items, AModalMessageOnAGoalIsShownFirstAndClosingItClears) {
  TestStage t;
  Place(t, 'm', Item([](stage::ItemDef& d) {
          d.stageClear = 0;
          d.messagePause = 1;
        }),
        std::string("Well\r\ndone", 11) + '\0');
  Play play(t.Build(Corridor(" m")));
  const FrameResult r = WalkUntil(play, [](const FrameResult& f) { return f.result != 0; });
  EXPECT_EQ(r.result, kResultMessage);
  EXPECT_EQ(r.next, NextState::kMessage);
  ASSERT_EQ(r.modalTexts.size(), 1u);
  EXPECT_EQ(r.modalTexts[0], "Well\ndone");
  EXPECT_EQ(play.session.CloseMessage(), NextState::kClear);
  EXPECT_TRUE(play.session.Messages().empty());
}

TEST(Items, MessagesCloseOneAtATimeOldestFirst) {
  TestStage t;
  Place(t, 'a', Item([](stage::ItemDef& d) { d.messagePause = 1; }), std::string("one") + '\0');
  Place(t, 'b', Item([](stage::ItemDef& d) { d.messagePause = 1; }), std::string("two") + '\0');
  Play play(t.Build(Corridor(" ab")));
  int messages = 0;
  for (int i = 0; i < 200 && messages < 2; ++i)
    if (play.Frames(1, input::kRight).result == kResultMessage) ++messages;
  ASSERT_EQ(play.session.Messages().size(), 2u);
  EXPECT_EQ(play.session.Messages().front(), "one");
  EXPECT_EQ(play.session.CloseMessage(), NextState::kStay);
  EXPECT_EQ(play.session.Messages().front(), "two");
  EXPECT_EQ(play.session.CloseMessage(), NextState::kPlay);
}

TEST(Items, APopupMessageDoesNotStopPlay) {
  TestStage t;
  Place(t, 'p', Item([](stage::ItemDef&) {}), std::string("hi") + '\0');
  Play play(t.Build(Corridor(" p")));
  bool shown = false;
  for (int i = 0; i < 100 && !shown; ++i) {
    const FrameResult r = play.Frames(1, input::kRight);
    EXPECT_EQ(r.result, kResultNone);
    shown = r.popupText.has_value();
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(play.session.CurrentPopup().text, "hi");
}

TEST(Items, ASwitchItemTurnsOnTheBlocksOfItsFlag) {
  TestStage t;
  Place(t, 's', Item([](stage::ItemDef& d) {
          d.flagNumber = 1;
          d.flagOp = 1;
        }));
  t.Legend('1', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).appearFlag = 1;
  });
  std::vector<std::string> rows = Corridor(" s     1      #");
  Play play(t.Build(rows));
  EXPECT_EQ(play.session.World().activeFlagMask, 0u);
  play.Frames(200, input::kRight);
  EXPECT_EQ(play.session.World().activeFlagMask, 1u);
  EXPECT_EQ(Trunc(play.session.Player().right), (3 + 7 + 16) * 32 - 1);
}

TEST(Items, ARepeatingItemActsAgainOnlyAfterThePlayerLeftIt) {
  TestStage t;
  Place(t, 'r', Item([](stage::ItemDef& d) {
          d.pickup = objects::kPickupRepeat;
          d.flagNumber = 2;
          d.flagOp = 2;  // toggle
        }));
  Play play(t.Build(Corridor(" r")));
  play.Frames(40, input::kRight);  // onto it and past
  EXPECT_EQ(play.session.World().activeFlagMask, 2u);
  EXPECT_EQ(play.session.Items().size(), 1u);
  play.Frames(40, input::kLeft);  // back over it
  EXPECT_EQ(play.session.World().activeFlagMask, 0u);
  play.Frames(30);  // standing still changes nothing
  EXPECT_EQ(play.session.World().activeFlagMask, 0u);
}

TEST(Items, TheWarpPutsThePlayerAtTheStageCell) {
  TestStage t;
  Place(t, 'w', Item([](stage::ItemDef& d) {
          d.warpX = 20;
          d.warpY = 5;
        }));
  Play play(t.Build(Corridor(" w")));
  WalkUntil(play, [&](const FrameResult&) { return play.session.Items().empty(); });
  const objects::Player& p = play.session.Player();
  EXPECT_NEAR(p.x, (20 + 16) * 32 + 8.5, 6);
  EXPECT_NEAR(p.y, (5 + 10) * 32 + 8, 1);
}

class BodyContact : public testing::Test {
 protected:
  Play& Start(int enemyDamage, int enemyHp, bool carriesGoal) {
    t.Legend('e', [=](stage::StageMap& m, int i) {
      stage::CharDef d = test::EnemyDef();
      d.damage = static_cast<uint8_t>(enemyDamage);
      d.hp = static_cast<uint8_t>(enemyHp);
      d.impact = 2;
      m.SetChar(i, d);
      if (carriesGoal) m.SetItem(i, Item([](stage::ItemDef& g) { g.stageClear = 0; }), {});
    });
    t.Legend('P', [](stage::StageMap& m, int i) {
      stage::CharDef d = test::PlayerDef();
      d.damage = 1;
      d.impact = 2;
      m.SetChar(i, d);
    });
    play = std::make_unique<Play>(t.Build(Corridor("   e")));
    return *play;
  }
  TestStage t;
  std::unique_ptr<Play> play;
};

TEST_F(BodyContact, HurtsBothWaysOnceAndKnocksThePlayerBack) {
  Play& p = Start(2, 3, false);
  const objects::Enemy& e = p.session.Characters().front();
  WalkUntil(p, [&](const FrameResult&) { return p.session.Player().hpNow < 10; });
  EXPECT_EQ(p.session.Player().hpNow, 8);
  EXPECT_EQ(e.hpNow, 2);
  EXPECT_LT(p.session.Player().knockVx, 0);
  EXPECT_EQ(std::count(p.sounds.begin(), p.sounds.end(), objects::kSoundHit), 1);
  p.Frames(20, input::kRight);  // walks through it while guarded
  EXPECT_EQ(p.session.Player().hpNow, 8);
  p.Frames(40);  // the guard runs out away from the character
  for (int i = 0; i < 100 && p.session.Player().hpNow == 8; ++i) p.Frames(1, input::kLeft);
  EXPECT_LT(p.session.Player().hpNow, 8);
}

TEST_F(BodyContact, DefeatingACharacterAppliesTheItemItCarries) {
  Play& p = Start(0, 1, true);
  const FrameResult r = WalkUntil(p, [](const FrameResult& f) { return f.result != 0; });
  EXPECT_EQ(r.result, kResultClear);
  EXPECT_EQ(p.session.Characters().front().dead, 1);
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), objects::kSoundDefeat), 1);
}

TEST_F(BodyContact, ContactThatTakesTheLastHitPointIsAMiss) {
  Play& p = Start(10, 3, false);
  const FrameResult r = WalkUntil(p, [](const FrameResult& f) { return f.result != 0; });
  EXPECT_EQ(r.result, kResultMiss);
  EXPECT_EQ(p.session.Player().hpNow, 0);
}

}  // namespace
}  // namespace vh::game
