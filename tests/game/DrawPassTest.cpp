// The bookkeeping the play frame does for its drawing pass: hit-point bars of
// shown characters run down, shots on screen animate, defeated characters
// leave when their defeat animation ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestStage.h"
#include "game/DrawPass.h"
#include "game/FrameEnd.h"

namespace vh::game {
namespace {

using test::Play;
using test::TestStage;

// An enemy standing in view at column 10 and one two screens away.
std::vector<std::string> TwoEnemies() {
  std::string row(64, ' ');
  row[10] = 'E';
  row[60] = 'E';
  std::vector<std::string> rows(12);
  rows.push_back(row);
  rows.push_back("  P");
  rows.push_back(std::string(64, '#'));
  return rows;
}

const objects::Enemy& Nth(const Play& play, int n) { return test::Nth(play.session.State(), n); }

TEST(DrawPass, HpBarsRunDownOnlyWhileTheirCharacterIsShown) {
  struct Case {
    int frames;
    int timer;     // of the enemy in view
    double delta;  // of the enemy in view
  };
  // A 1-point hit on 3 hit points: delta -50/3, decay a sixtieth of that.
  // The state after k frames is the one the k-th drawing shows.
  const double d0 = -50.0 / 3;
  const Case cases[] = {{1, 120, d0},
                        {60, 61, d0 - 59 * (d0 / 60)},
                        {61, 60, d0 - 60 * (d0 / 60)},
                        {62, 59, 0.0},
                        {120, 1, 0.0},
                        {121, 0, 0.0},
                        {130, 0, 0.0}};
  for (const Case& c : cases) {
    TestStage t;
    Play play(t.Build(TwoEnemies()));
    play.Edit([](PlayState& s) {
      for (int n : {0, 1}) test::Nth(s, n).ApplyHpChange(-1);
    });
    play.Frames(c.frames);
    EXPECT_EQ(Nth(play, 0).hpBar.timer, c.timer) << c.frames;
    EXPECT_NEAR(Nth(play, 0).hpBar.delta, c.delta, 1e-9) << c.frames;
    EXPECT_EQ(Nth(play, 1).hpBar.timer, 120) << "off screen, after " << c.frames;
  }
}

TEST(DrawPass, ThePlayersBarRunsDownWhileItLives) {
  TestStage t;
  Play play(t.Build(TwoEnemies()));
  play.Edit([](PlayState& s) { s.player.ApplyHpChange(-2); });
  play.Frames(30);
  EXPECT_EQ(play.session.State().player.hpBar.timer, 91);
}

// Outside the play state the view is drawn with everything standing still
// but the popup's time and the bars, which count every drawing.
TEST(DrawPass, AStillFrameCountsThePopupAndTheBarsOnly) {
  TestStage t;
  Play play(t.Build(TwoEnemies()));
  play.Frames(1);
  play.Edit([](PlayState& s) {
    test::Nth(s, 0).ApplyHpChange(-1);
    s.player.ApplyHpChange(-1);
  });
  const objects::Enemy& e = Nth(play, 0);
  const objects::Animation anim = e.anim, playerAnim = play.session.State().player.anim;
  const int32_t popup = play.session.State().popup.timer;
  for (int i = 0; i < 10; ++i) play.session.CountStillFrame();
  EXPECT_EQ(e.hpBar.timer, 111);
  EXPECT_EQ(Nth(play, 1).hpBar.timer, 0) << "never hit";
  EXPECT_EQ(play.session.State().player.hpBar.timer, 111);
  EXPECT_EQ(play.session.State().popup.timer, std::min(popup + 10, kPopupFrames + 1));
  EXPECT_EQ(e.anim, anim);
  EXPECT_EQ(play.session.State().player.anim, playerAnim);
}

TEST(DrawPass, ATransparentCharacterLeavesAtOnceWhenDefeatedAndOthersAfterTheirAnimation) {
  for (const int transparent : {0, 1}) {
    TestStage t;
    Play play(t.Build(TwoEnemies()));
    play.Edit([transparent](PlayState& s) {
      test::Nth(s, 0).alwaysTransparent = transparent;
      test::Nth(s, 0).dead = 1;
    });
    const int frames = transparent ? 1 : kEnemyDeathFrames + 1;
    play.Frames(frames - 1);
    EXPECT_EQ(play.session.State().population.Characters().size(), 2u) << transparent;
    play.Frames(1);
    EXPECT_EQ(play.session.State().population.Characters().size(), 1u) << transparent;
  }
}

// What each drawing shows for: the popup and a hit-point bar 120 drawn
// frames, a defeat 11 with its quarters 40 pixels apart in the last.
TEST(DrawPass, EachDrawingLastsItsFullLength) {
  struct Case {
    const char* name;
    std::function<void(PlayState&)> start;
    std::function<bool(const PlaySession&)> drawn;
    int frames;
  };
  const auto defeatDrawn = [](const PlaySession& s) {
    return s.State().population.Characters().front().dead != 0 || !s.State().finishedDefeats.empty();
  };
  const Case cases[] = {
      {"popup", [](PlayState&) {}, [](const PlaySession& s) { return ShowsPopup(s.State().popup.timer); },
       kPopupFrames},
      {"hit-point bar", [](PlayState& s) { test::Nth(s, 0).ApplyHpChange(-1); },
       [](const PlaySession& s) { return ShowsHpBar(s.State().population.Characters().front()); }, 120},
      {"defeat", [](PlayState& s) { test::Nth(s, 0).dead = 1; }, defeatDrawn, kEnemyDeathFrames + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestStage t;
    t.Legend('p', [](stage::StageMap& m, int i) {  // the player starts on a message
      m.Characters().Set(i, test::PlayerDef());
      m.Items().Set(i, test::ItemDef(), "hello");
    });
    std::vector<std::string> rows = TwoEnemies();
    rows[13] = "  p";
    Play play(t.Build(rows));
    play.Edit(c.start);
    int drawn = 0;
    for (int i = 0; i < 200; ++i) {
      play.Frames(1);
      if (!c.drawn(play.session)) break;
      ++drawn;
    }
    EXPECT_EQ(drawn, c.frames);
  }
  TestStage t;
  Play play(t.Build(TwoEnemies()));
  play.Edit([](PlayState& s) { test::Nth(s, 0).dead = 1; });
  play.Frames(kEnemyDeathFrames + 1);
  ASSERT_EQ(play.session.State().finishedDefeats.size(), 1u);
  EXPECT_EQ(play.session.State().finishedDefeats.front().deathTimer, kEnemyDeathFrames + 1);
  play.Frames(1);
  EXPECT_TRUE(play.session.State().finishedDefeats.empty());
}

// A shot standing in view animates once per frame, with the drawing, however
// many logic steps the frame has.
TEST(DrawPass, ShotsOnScreenAdvanceTheirAnimationForTheDrawing) {
  TestStage t;
  Play play(t.Build(TwoEnemies()));
  const objects::World& w = play.session.State().world;
  for (const double x : {w.cameraX.pos + 100, w.cameraX.pos + 660}) {
    objects::Shot s;
    s.anim.table = objects::ShotPoses();
    s.anim.SetPose(1);
    s.flying = 1;
    s.drawWidth = s.width = 16;
    s.drawHeight = s.height = 16;
    s.x = x;
    s.right = x + 15;
    s.y = w.cameraY.pos + 100;
    s.bottom = s.y + 15;
    play.Edit([&s](PlayState& state) { state.player.playerShots.push_back(s); });
  }
  play.Frames(1);
  objects::Animation expected;
  expected.table = objects::ShotPoses();
  expected.SetPose(1);
  expected.Advance();
  const auto& shots = play.session.State().player.playerShots;
  ASSERT_EQ(shots.size(), 1u) << "the shot out of view leaves";
  EXPECT_EQ(shots.front().anim, expected);
}

TEST(DrawPass, OnScreenIsAnyOverlapOfTheSpriteWithTheView) {
  struct Case {
    objects::ScreenPos at;
    bool on;
  };
  const Case cases[] = {{{-32, 0}, false}, {{-31, 0}, true},  {{639, 479}, true},
                        {{640, 0}, false}, {{0, 480}, false}, {{0, -31}, true}};
  for (const Case& c : cases) EXPECT_EQ(OnScreen(c.at, 32, 32), c.on) << c.at.left << "," << c.at.top;
}

}  // namespace
}  // namespace vh::game
