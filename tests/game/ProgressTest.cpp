/*
 * Checks the score and lives bookkeeping of PlayProgress. It covers adding the clear rate to the
 * score with an extra life, the cap on lives, the clear-rate percentage, spending lives, and a
 * played stage clear that runs all of this through a session.
 */
#include <gtest/gtest.h>

#include "TestStage.h"

namespace vh::game {
namespace {

TEST(Progress, ExtraLivesComeOncePerHundredCrossed) {
  struct Case { int score, clearRate, newScore; bool extraLife; };
  // 95+10 = 105 and 100+100 = 200 each cross a hundred. 100+250 = 350 crosses two hundreds, yet
  // lives still go from 3 to 4, so one call gives at most one life. 10+50 and 0+0 cross none.
  const Case cases[] = {{95, 10, 105, true}, {100, 100, 200, true}, {100, 250, 350, true},
                        {10, 50, 60, false}, {0, 0, 0, false}};
  for (const Case& c : cases) {
    PlayProgress p;
    p.lives = 3;
    p.score = c.score;
    p.clearRate = c.clearRate;
    EXPECT_EQ(AddClearRate(p), c.extraLife) << c.score << "+" << c.clearRate;
    EXPECT_EQ(p.score, c.newScore);
    EXPECT_EQ(p.lives, c.extraLife ? 4 : 3);
  }
}

TEST(Progress, LivesNeverExceedNinetyNine) {
  PlayProgress p;
  p.lives = 99;
  p.score = 99;
  p.clearRate = 1;
  // 99+1 = 100 crosses a hundred, so the call still reports an extra life, but lives stay at the
  // cap of 99.
  EXPECT_TRUE(AddClearRate(p));
  EXPECT_EQ(p.lives, 99);
}

TEST(Progress, ClearRateWithoutClearItemsIsZero) {
  EXPECT_EQ(ClearRateOf(0, 0), 0);
  // The percentage is rounded down (1 of 3 gives 33), and zero clear items give 0 rather than a
  // division by zero.
  EXPECT_EQ(ClearRateOf(1, 3), 33);
  EXPECT_EQ(ClearRateOf(3, 3), 100);
}

TEST(Progress, UsingLives) {
  PlayProgress p;
  p.lives = 1;
  EXPECT_TRUE(UseLife(p, RunMode{}));
  EXPECT_EQ(p.lives, 0);
  EXPECT_FALSE(UseLife(p, RunMode{}));
  // With the second RunMode field set, as in test play, the call succeeds at zero lives and spends
  // nothing.
  EXPECT_TRUE(UseLife(p, RunMode{base::PlayMode::kEditMenu, true}));
  EXPECT_EQ(p.lives, 0);
}

TEST(Progress, AClearAddsTheRateAndAnnouncesAnExtraLife) {
  test::TestStage t;
  t.Legend('c', [](stage::StageMap& m, int i) {
    stage::ItemDef d = test::ItemDef();
    d.score = 1;
    m.Items().Set(i, d, {});
  });
  std::vector<std::string> rows(15);
  // The player stands at column 2 with clear items at columns 3 and 7. Walking right for 20 frames
  // reaches only the first, so 1 of 2 gives a rate of 50. The expected score 130 is 80 plus that
  // rate, which crosses 100 and brings the popup.
  rows[13] = "  Pc   c";
  rows[14] = std::string(32, '#');
  test::Play play(t.Build(rows));
  play.progress.score = 80;
  play.Frames(20, input::kRight);
  ASSERT_EQ(play.session.State().clearItemsTaken, 1);
  EXPECT_TRUE(play.session.AccountClear());
  EXPECT_EQ(play.progress.clearRate, 50);
  EXPECT_EQ(play.progress.score, 130);
  EXPECT_EQ(play.session.State().popup.text, "1UP!!");
}

}  // namespace
}  // namespace vh::game
