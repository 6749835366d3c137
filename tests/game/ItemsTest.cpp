/*
 * Drives whole stages through the test harness to check what items and body contact with
 * characters do to the session. Each test builds a map from character rows, where legend letters
 * become item or character definitions, then steps frames with held keys and reads the session's
 * state, frame results and played sounds. Corridor lays out the common map, Item and Place turn a
 * tweak of the default item definition into a legend entry, and WalkUntil steps right until a
 * condition holds. Legend entries are registered on a TestStage before Build is called.
 */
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
  // Fifteen rows, with row 14 a floor of 32 blocks; items start at stage column 3, one cell right
  // of the player's 'P' at column 2.
  std::vector<std::string> rows(15);
  rows[12] = walls;
  rows[13] = "  P" + items;
  rows[14] = std::string(32, '#');
  return rows;
}

// Starts from the harness's default item definition, so a test changes only the fields it cares
// about.
stage::ItemDef Item(std::function<void(stage::ItemDef&)> change) {
  stage::ItemDef d = test::ItemDef();
  change(d);
  return d;
}

void Place(TestStage& t, char c, const stage::ItemDef& d, std::string message = {}) {
  // The definition and message are copied into the lambda because the legend entry runs later,
  // during Build, after this call has returned.
  t.Legend(c, [d, message](stage::StageMap& m, int i) { m.Items().Set(i, d, message); });
}

// Walks right until `done` or 300 frames; the frame result that ended it.
FrameResult WalkUntil(Play& play, const std::function<bool(const FrameResult&)>& done) {
  // Stops after at most 300 frames; if `done` never holds, the last frame's result is returned, so
  // an assertion on it fails instead of the test hanging.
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
  // Both 'c' cells count toward the total before play starts, each with weight 1.
  EXPECT_EQ(play.session.State().clearItemsTotal, 2);
  // 120 frames of walking right pass both items before the wall at column 3 + 7 = 10.
  play.Frames(120, input::kRight);
  EXPECT_EQ(play.session.State().clearItemsTaken, 2);
  // Taken clear-rate items leave the item list.
  EXPECT_TRUE(play.session.State().items.empty());
  EXPECT_EQ(ClearRateOf(play.session.State().clearItemsTaken, play.session.State().clearItemsTotal), 100);
}

// The rate weighs each item by its value, so taking every item is 100%.
TEST(Items, ClearRateWeighsItemsByTheirValue) {
  struct Case {
    int walkFrames;
    int taken;
    int rate;
  };
  // 'f' (value 5) is at column 3 and 'c' (value 1) at column 8: 20 frames reach only 'f', giving 5
  // of 6 and an expected rate of 83 (500 / 6 with the fraction dropped); 120 frames take both, 6
  // of 6 and 100.
  for (const Case c : {Case{20, 5, 83}, Case{120, 6, 100}}) {
    TestStage t;
    Place(t, 'f', Item([](stage::ItemDef& d) { d.score = 5; }));
    Place(t, 'c', Item([](stage::ItemDef& d) { d.score = 1; }));
    Play play(t.Build(Corridor("f    c   #")));
    // The total is the sum of values, 5 + 1, not the number of items.
    EXPECT_EQ(play.session.State().clearItemsTotal, 6);
    play.Frames(c.walkFrames, input::kRight);
    EXPECT_EQ(play.session.State().clearItemsTaken, c.taken) << c.walkFrames;
    EXPECT_EQ(ClearRateOf(play.session.State().clearItemsTaken, play.session.State().clearItemsTotal), c.rate);
  }
}

TEST(Items, TimeItemsAddSecondsUpToSixHundred) {
  TestStage t;
  t.Settings([](stage::StageSettings& s) { s.timeLimit = 595; });
  Place(t, 't', Item([](stage::ItemDef& d) { d.timeChange = 10; }));
  Place(t, 'k', Item([](stage::ItemDef& d) { d.timeChange = -100; }));
  // Starting at 595, the +10 item would give 605; the test expects the cap of 600.
  Play play(t.Build(Corridor(" t     #")));
  play.Frames(30, input::kRight);
  EXPECT_EQ(play.session.State().timeLeft, 600);

  TestStage deadly;
  deadly.Settings([](stage::StageSettings& s) { s.timeLimit = 50; });
  Place(deadly, 'k', Item([](stage::ItemDef& d) { d.timeChange = -100; }));
  // With 50 seconds left, -100 would go below zero; the test expects time held at 0 and the frame
  // to end in a miss.
  Play out(deadly.Build(Corridor(" k")));
  const FrameResult r = WalkUntil(out, [](const FrameResult& f) { return f.result != Result::kNone; });
  EXPECT_EQ(r.result, Result::kMiss);
  EXPECT_EQ(out.session.State().timeLeft, 0);
}

TEST(Items, AGoalLeadsToTheNextStageOrTheNamedOne) {
  // stageClear 0 leads to the next stage by number, 3 + 1 = 4; a non-zero value names the stage,
  // here 5.
  for (const int setting : {0, 5}) {
    TestStage t;
    Place(t, 'g', Item([setting](stage::ItemDef& d) { d.stageClear = static_cast<int8_t>(setting); }));
    Play play(t.Build(Corridor(" g")));
    // Set after Build so the goal computes its next stage from stage 3.
    play.progress.stage = 3;
    const FrameResult r = WalkUntil(play, [](const FrameResult& f) { return f.result != Result::kNone; });
    EXPECT_EQ(r.result, Result::kClear);
    EXPECT_EQ(r.next, NextState::kClear);
    EXPECT_EQ(play.session.State().clearNextStage, setting == 0 ? 4 : 5);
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
  const FrameResult r = WalkUntil(play, [](const FrameResult& f) { return f.result != Result::kNone; });
  // messagePause makes the goal stop play on a modal message first; the clear is held back until
  // it is closed.
  EXPECT_EQ(r.result, Result::kMessage);
  EXPECT_EQ(r.next, NextState::kMessage);
  ASSERT_EQ(r.modalTexts.size(), 1u);
  EXPECT_EQ(r.modalTexts[0], "Well\ndone");
  // Closing the goal's only message yields the held-back clear.
  EXPECT_EQ(play.session.CloseMessage(), NextState::kClear);
  EXPECT_TRUE(play.session.State().messages.empty());
}

TEST(Items, MessagesCloseOneAtATimeOldestFirst) {
  TestStage t;
  Place(t, 'a', Item([](stage::ItemDef& d) { d.messagePause = 1; }), std::string("one") + '\0');
  Place(t, 'b', Item([](stage::ItemDef& d) { d.messagePause = 1; }), std::string("two") + '\0');
  Play play(t.Build(Corridor(" ab")));
  int messages = 0;
  // Counts frames that end on a message and stops after the second, when both texts are queued.
  for (int i = 0; i < 200 && messages < 2; ++i)
    if (play.Frames(1, input::kRight).result == Result::kMessage) ++messages;
  ASSERT_EQ(play.session.State().messages.size(), 2u);
  EXPECT_EQ(play.session.State().messages.front(), "one");
  // While another message waits, closing returns kStay; closing the last one returns kPlay, since
  // no goal was involved.
  EXPECT_EQ(play.session.CloseMessage(), NextState::kStay);
  EXPECT_EQ(play.session.State().messages.front(), "two");
  EXPECT_EQ(play.session.CloseMessage(), NextState::kPlay);
}

TEST(Items, APopupMessageDoesNotStopPlay) {
  TestStage t;
  // Without messagePause the message becomes a popup: every frame still reports Result::kNone
  // while the text shows up in popupText.
  Place(t, 'p', Item([](stage::ItemDef&) {}), std::string("hi") + '\0');
  Play play(t.Build(Corridor(" p")));
  bool shown = false;
  for (int i = 0; i < 100 && !shown; ++i) {
    const FrameResult r = play.Frames(1, input::kRight);
    EXPECT_EQ(r.result, Result::kNone);
    shown = r.popupText.has_value();
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(play.session.State().popup.text, "hi");
}

TEST(Items, ASwitchItemTurnsOnTheBlocksOfItsFlag) {
  TestStage t;
  Place(t, 's', Item([](stage::ItemDef& d) {
          d.flagNumber = 1;
          d.flagOp = 1;
        }));
  // '1' is a block shown only under switch flag 1, so it does not stop the player until the switch
  // is taken.
  t.Legend('1', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).appearFlag = 1;
  });
  std::vector<std::string> rows = Corridor(" s     1      #");
  Play play(t.Build(rows));
  EXPECT_EQ(play.session.State().world.activeFlagMask, 0u);
  play.Frames(200, input::kRight);
  EXPECT_EQ(play.session.State().world.activeFlagMask, 1u);
  // The '1' block is at column 3 + 7 = 10, so once it appears the player's right edge stops at (10
  // + 16) * 32 - 1 = 831.
  EXPECT_EQ(Trunc(play.session.State().player.right), (3 + 7 + 16) * 32 - 1);
}

TEST(Items, ARepeatingItemActsAgainOnlyAfterThePlayerLeftIt) {
  TestStage t;
  Place(t, 'r', Item([](stage::ItemDef& d) {
          d.pickup = objects::kPickupRepeat;
          d.flagNumber = 2;
          d.flagOp = 2;  // toggle
        }));
  Play play(t.Build(Corridor(" r")));
  // One toggle of flag 2 gives mask 2, and a repeating item stays in the list after use.
  play.Frames(40, input::kRight);  // onto it and past
  EXPECT_EQ(play.session.State().world.activeFlagMask, 2u);
  EXPECT_EQ(play.session.State().items.size(), 1u);
  play.Frames(40, input::kLeft);  // back over it
  // Walking back over it counts as a new touch and toggles flag 2 off again.
  EXPECT_EQ(play.session.State().world.activeFlagMask, 0u);
  // Standing still gives no new touch, so the mask stays 0.
  play.Frames(30);  // standing still changes nothing
  EXPECT_EQ(play.session.State().world.activeFlagMask, 0u);
}

TEST(Items, TheWarpPutsThePlayerAtTheStageCell) {
  TestStage t;
  Place(t, 'w', Item([](stage::ItemDef& d) {
          d.warpX = 20;
          d.warpY = 5;
        }));
  Play play(t.Build(Corridor(" w")));
  // Stops on the frame the warp item is taken.
  WalkUntil(play, [&](const FrameResult&) { return play.session.State().items.empty(); });
  const objects::Player& p = play.session.State().player;
  // Stage cell (20, 5) maps to runtime x (20 + 16) * 32 = 1152 and y (5 + 10) * 32 = 480; the
  // expected position is 8.5 and 8 pixels into that cell, within 6 and 1 pixels.
  EXPECT_NEAR(p.x, (20 + 16) * 32 + 8.5, 6);
  EXPECT_NEAR(p.y, (5 + 10) * 32 + 8, 1);
}

// A large flying player takes a walking item just below a hovering
// character: its body grows upwards into the character, and they meet in
// that very sub-step (one per frame here).
TEST(Items, LandingFromFlightMeetsTheCharactersTouchedAtOnce) {
  TestStage t;
  // One sub-step per frame, so taking the item and touching the character can be compared by frame
  // index.
  t.Settings([](stage::StageSettings& s) { stage::UpdateDerivedPhysics(s, 1); });
  t.Legend('P', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::PlayerDef();
    d.giantScale = 2;
    d.flight = 1;
    m.Characters().Set(i, d);
  });
  t.Legend('e', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.flight = 1;
    d.damage = 3;
    m.Characters().Set(i, d);
  });
  Place(t, 'w', Item([](stage::ItemDef& d) { d.flight = 0; }));
  std::vector<std::string> rows = Corridor("");
  rows[11] = "     e";
  rows[12] = "      w";
  Play play(t.Build(rows));
  const objects::Player& p = play.session.State().player;
  // giantScale 2 and flight 1 on the player's definition start it flying.
  ASSERT_EQ(p.flying, 1);
  // Up to where the flying body passes under the character and the taller
  // walking one would not.
  const int rise = play.session.State().population.Characters().front().contactBox.bottom + 12;
  // Rises for at most 20 frames, holding up until y is at or above that line.
  for (int i = 0; i < 20 && p.y > rise; ++i) play.Frames(1, input::kUp);
  int taken = -1, hurt = -1;
  // Records the first frame the item list empties and the first frame hit points drop below 10;
  // the test expects both on the same frame.
  for (int i = 0; i < 200 && hurt < 0; ++i) {
    play.Frames(1, input::kRight);
    if (taken < 0 && play.session.State().items.empty()) taken = i;
    if (p.hpNow < 10) hurt = i;
  }
  ASSERT_GE(taken, 0);
  // Taking the walking item ended flight.
  EXPECT_EQ(p.flying, 0);
  EXPECT_EQ(hurt, taken);
}

class BodyContact : public testing::Test {
 protected:
  // Registers both legends and builds the play; the play lives in the fixture, so the returned
  // reference stays valid for the whole test.
  Play& Start(int enemyDamage, int enemyHp, bool carriesGoal,
              const std::function<void(stage::CharDef&)>& change = {}) {
    // Captures by value, so the legend keeps its own copies of the arguments until Build runs it.
    t.Legend('e', [=](stage::StageMap& m, int i) {
      stage::CharDef d = test::EnemyDef();
      d.damage = static_cast<uint8_t>(enemyDamage);
      d.hp = static_cast<uint8_t>(enemyHp);
      d.impact = 2;
      if (change) change(d);
      m.Characters().Set(i, d);
      // The goal item sits in the character's own cell, to be applied when the character is
      // defeated.
      if (carriesGoal) m.Items().Set(i, Item([](stage::ItemDef& g) { g.stageClear = 0; }), {});
    });
    t.Legend('P', [](stage::StageMap& m, int i) {
      stage::CharDef d = test::PlayerDef();
      d.damage = 1;
      d.impact = 2;
      m.Characters().Set(i, d);
    });
    // 'e' sits at column 6, four cells right of the player.
    play = std::make_unique<Play>(t.Build(Corridor("   e")));
    return *play;
  }
  TestStage t;
  std::unique_ptr<Play> play;
};

TEST_F(BodyContact, HurtsBothWaysOnce) {
  // Enemy damage 2 against the player's 10 hit points leaves 8; the player's damage 1 takes the
  // enemy from 3 to 2.
  Play& p = Start(2, 3, false);
  const objects::Enemy& e = p.session.State().population.Characters().front();
  WalkUntil(p, [&](const FrameResult&) { return p.session.State().player.hpNow < 10; });
  EXPECT_EQ(p.session.State().player.hpNow, 8);
  EXPECT_EQ(e.hpNow, 2);
  // Only one damage sound for the exchange.
  EXPECT_EQ(std::count(p.sounds.begin(), p.sounds.end(), base::SoundId::kDamage), 1);
  // Right after the hit, walking through the character costs nothing.
  p.Frames(20, input::kRight);  // walks through it while guarded
  EXPECT_EQ(p.session.State().player.hpNow, 8);
  p.Frames(40);  // the guard runs out away from the character
  // Walks back left until contact hurts again, for at most 100 frames.
  for (int i = 0; i < 100 && p.session.State().player.hpNow == 8; ++i) p.Frames(1, input::kLeft);
  EXPECT_LT(p.session.State().player.hpNow, 8);
}

// Each is pushed by the other's impact the way the other moves: a body that
// stands still pushes nobody.
TEST(BodyContactKnockBack, GoesTheWayTheOtherMoves) {
  struct Case {
    const char* name;
    int enemyMoveType;   // 0 stands, 2 walks straight on (here to the left)
    uint16_t playerKeys;
    int playerPushed;    // sign of the player's knockVx
    int enemyPushed;     // sign of the character's knockVx
  };
  const Case cases[] = {
      {"the player walks into a standing character", 0, input::kRight, 0, 1},
      {"a character walks into the standing player", 2, 0, -1, 0},
  };
  // Sign of a double: 1, 0 or -1.
  const auto sign = [](double v) { return (v > 0) - (v < 0); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestStage t;
    // Captures the case by reference; Build runs the legend within the same loop pass, while the
    // case is alive.
    t.Legend('e', [&c](stage::StageMap& m, int i) {
      stage::CharDef d = test::EnemyDef();
      d.damage = 1;
      d.impact = 2;
      d.moveType = static_cast<int8_t>(c.enemyMoveType);
      d.speed = 2;
      d.facing = 0;
      m.Characters().Set(i, d);
    });
    t.Legend('P', [](stage::StageMap& m, int i) {
      stage::CharDef d = test::PlayerDef();
      d.damage = 1;
      d.impact = 2;
      m.Characters().Set(i, d);
    });
    Play play(t.Build(Corridor("   e")));
    // Holds the case's keys until the first hit; with damage 1 against 10 hit points, hpNow is
    // then 9.
    for (int i = 0; i < 300 && play.session.State().player.hpNow == 10; ++i) play.Frames(1, c.playerKeys);
    ASSERT_EQ(play.session.State().player.hpNow, 9);
    const objects::Player& p = play.session.State().player;
    const objects::Enemy& e = play.session.State().population.Characters().front();
    // In the first case the player walks right into a standing character, so only the character is
    // pushed, to the right; in the second the character walks left into the standing player, who
    // alone is pushed left.
    EXPECT_EQ(sign(p.knockVx), c.playerPushed);
    EXPECT_EQ(p.knockVy, 0);
    EXPECT_EQ(sign(e.knockVx), c.enemyPushed);
    EXPECT_EQ(e.knockVy, 0);
  }
}

TEST_F(BodyContact, DefeatingACharacterAppliesTheItemItCarries) {
  // Damage 0 and 1 hit point: the player's hit defeats the character unharmed, and the goal it
  // carries clears the stage.
  Play& p = Start(0, 1, true);
  const FrameResult r = WalkUntil(p, [](const FrameResult& f) { return f.result != Result::kNone; });
  EXPECT_EQ(r.result, Result::kClear);
  EXPECT_EQ(p.session.State().population.Characters().front().dead, 1);
  EXPECT_EQ(std::count(r.sounds.begin(), r.sounds.end(), base::SoundId::kDefeat), 1);
}

TEST_F(BodyContact, ContactThatTakesTheLastHitPointIsAMiss) {
  // Damage 10 takes all 10 of the player's hit points in one contact.
  Play& p = Start(10, 3, false);
  const FrameResult r = WalkUntil(p, [](const FrameResult& f) { return f.result != Result::kNone; });
  EXPECT_EQ(r.result, Result::kMiss);
  EXPECT_EQ(p.session.State().player.hpNow, 0);
}

}  // namespace
}  // namespace vh::game
