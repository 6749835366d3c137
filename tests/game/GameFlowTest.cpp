#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "TestStage.h"
#include "game/GameFlow.h"
#include "input/FrameInput.h"

namespace vh::game {
namespace {

using test::TestStage;

constexpr uint16_t kZ = 1;  // decide, and the test player's jump
constexpr uint16_t kX = 2;  // cancel

// A deadly floor under the player.
stage::Stage& DeadlyFloor(TestStage& t) {
  t.Settings([](stage::StageSettings& s) { s.timeLimit = stage::kUnlimitedTime; });
  std::vector<std::string> rows(15);
  rows[13] = "  P";
  rows[14] = std::string(32, 'X');
  return t.Build(rows);
}

// A corridor: the player at column 2 of row 13 above a floor, `rest` written
// after it. 'm' is a modal message item reading its number in order of
// placement, 'G' a goal. No time limit unless one is given.
stage::Stage& Corridor(TestStage& t, const std::string& rest, int timeLimit = stage::kUnlimitedTime) {
  t.Settings([timeLimit](stage::StageSettings& s) { s.timeLimit = timeLimit; });
  auto count = std::make_shared<int>(0);
  t.Legend('m', [count](stage::StageMap& m, int i) {
    stage::ItemDef d = test::ItemDef();
    d.messagePause = 1;
    m.Items().Set(i, d, std::to_string(++*count) + '\0');
  });
  t.Legend('G', [](stage::StageMap& m, int i) {
    stage::ItemDef d = test::ItemDef();
    d.stageClear = 0;
    m.Items().Set(i, d, {});
  });
  std::vector<std::string> rows(15);
  rows[13] = "  P" + rest;
  rows[14] = std::string(32, '#');
  return t.Build(rows);
}

// A flow over a stage, fed like the scene feeds it: the same input record
// every frame with this frame's keys in it.
struct FlowRun {
  explicit FlowRun(const stage::Stage& stage, RunMode mode = {}, int startLives = 3)
      : flow(progress, mode, stage, true) {
    progress.startLives = startLives;
  }
  FlowFrame Step(uint16_t directions = 0, uint16_t buttons = 0, uint16_t directKeys = 0) {
    input.directions = directions;
    input.buttons = buttons;
    FlowFrame f = flow.Step(input, {directKeys, replaySave});
    replaySave.reset();
    sounds.insert(sounds.end(), f.sounds.begin(), f.sounds.end());
    states.push_back(f.state);
    return f;
  }
  // Steps with the same keys until the flow is in `state`; false after `limit` frames.
  bool Until(GameState state, uint16_t directions = 0, uint16_t buttons = 0, int limit = 2000) {
    for (int i = 0; i < limit && flow.State() != state; ++i) Step(directions, buttons);
    return flow.State() == state;
  }
  int Count(base::SoundId sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
  int Frames(GameState state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }

  PlayProgress progress;
  GameFlow flow;
  input::InputState input;
  std::optional<ReplaySaveKey> replaySave;  // for the next step only
  std::vector<base::SoundId> sounds;
  std::vector<GameState> states;
};

TEST(GameFlow, FadeAndBannerTimingThenPlay) {
  TestStage t;
  FlowRun run(Corridor(t, ""), RunMode{base::PlayMode::kEditMenu, false});
  const FlowFrame first = run.Step();
  EXPECT_TRUE(first.requests.entered);
  EXPECT_TRUE(first.requests.loadSurfaces);
  EXPECT_TRUE(first.requests.stageSetUp);
  EXPECT_EQ(first.fade.kind, FadeKind::kIn);
  EXPECT_EQ(run.progress.lives, 2);  // the run's first life is taken on entry
  ASSERT_TRUE(run.Until(GameState::kPlay));
  EXPECT_EQ(run.Frames(GameState::kFadeIn), kFadeFrames);
  EXPECT_EQ(run.Frames(GameState::kStageStart), kBannerFrames);
  // The banner shows on all but the last frame of the stage start.
  TestStage t2;
  FlowRun again(Corridor(t2, ""), RunMode{base::PlayMode::kEditMenu, false});
  int banners = 0;
  for (int i = 0; i < kFadeFrames + kBannerFrames; ++i)
    banners += again.Step().overlay.kind == OverlayKind::kBanner;
  EXPECT_EQ(banners, kBannerFrames - 1);
  EXPECT_EQ(again.flow.State(), GameState::kPlay);
}

// Closing a message or the pause menu with a key that stays held: the key
// reads as released in play until every button was let go.
TEST(GameFlow, AHeldClosingKeyDoesNotActInPlay) {
  struct Case {
    const char* name;
    std::function<void(FlowRun&)> openAndCloseWithZ;
  };
  const Case cases[] = {
      {"message", [](FlowRun& r) {
         ASSERT_TRUE(r.Until(GameState::kMessage, input::kRight));
         r.Step(0, kZ);
         EXPECT_EQ(r.flow.State(), GameState::kPlay);
       }},
      {"pause continue", [](FlowRun& r) {
         ASSERT_TRUE(r.Until(GameState::kPlay));
         r.Step(0, 0, input::kKeySpace);
         ASSERT_EQ(r.flow.State(), GameState::kPauseMenu);
         r.Step(0, kZ);
         EXPECT_EQ(r.flow.State(), GameState::kPlay);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestStage t;
    FlowRun run(Corridor(t, "m"));
    c.openAndCloseWithZ(run);
    const int jumps = run.Count(base::SoundId::kJump);
    for (int i = 0; i < 30; ++i) run.Step(0, kZ);
    EXPECT_EQ(run.Count(base::SoundId::kJump), jumps);
    EXPECT_EQ(run.flow.Session().State().player.jumping, 0);
    run.Step();
    run.Step(0, kZ);
    EXPECT_EQ(run.Count(base::SoundId::kJump), jumps + 1);
  }
}

// Three messages: each press closes exactly one, oldest first; a press held
// over many frames closes only the one it pressed.
TEST(GameFlow, MessagesCloseOnePerPress) {
  TestStage t;
  FlowRun run(Corridor(t, "mmm"));
  std::vector<std::string> shown;
  ASSERT_TRUE(run.Until(GameState::kMessage, input::kRight));
  shown.push_back(run.Step(input::kRight).overlay.message);
  for (int next = 1; next < 3; ++next) {
    // The press closes the open message; still held, it walks on into the
    // next one and does not close that.
    for (int held = 0; held < 20; ++held) run.Step(input::kRight, kZ);
    ASSERT_TRUE(run.Until(GameState::kMessage, input::kRight, kZ)) << next;
    shown.push_back(run.Step(input::kRight, kZ).overlay.message);
    for (int held = 0; held < 20; ++held) run.Step(input::kRight, kZ);
    EXPECT_EQ(run.flow.State(), GameState::kMessage);
    run.Step(input::kRight);
  }
  run.Step(input::kRight, kZ);
  EXPECT_EQ(run.flow.State(), GameState::kPlay);
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(run.Count(base::SoundId::kDecide), 3);
}

TEST(GameFlow, RetryRestoresTheStageStartAfterAnExtraLife) {
  TestStage t;
  FlowRun run(Corridor(t, ""), RunMode{base::PlayMode::kEditMenu, false});
  ASSERT_TRUE(run.Until(GameState::kPlay));
  const PlayProgress atStart = run.progress;
  run.progress.lives += 1;  // an extra life and points won in the stage
  run.progress.score += 150;
  run.Step(input::kRight);
  run.Step(0, 0, input::kKeySpace);
  ASSERT_EQ(run.flow.State(), GameState::kPauseMenu);
  FlowFrame f = run.Step();
  EXPECT_EQ(f.overlay.menuItems, 3);
  EXPECT_EQ(f.overlay.cursorRow, 2);  // continue
  run.Step(input::kUp);
  f = run.Step(0, kZ);
  EXPECT_TRUE(f.requests.stageSetUp);
  EXPECT_EQ(run.flow.State(), GameState::kStageStart);
  EXPECT_EQ(run.progress.lives, atStart.lives);
  EXPECT_EQ(run.progress.score, atStart.score);
}

// A retry sets the stage up again, and every set-up shows the whole banner,
// however long the state it left had been counting.
TEST(GameFlow, EverySetUpStartsTheBannerFromItsStart) {
  struct Case {
    const char* name;
    std::function<stage::Stage&(TestStage&)> build;
    GameState retryFrom;
  };
  const Case cases[] = {
      {"clear display", [](TestStage& t) -> stage::Stage& { return Corridor(t, " G"); }, GameState::kClearShow},
      {"game over", [](TestStage& t) -> stage::Stage& { return DeadlyFloor(t); }, GameState::kGameOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestStage t;
    FlowRun run(c.build(t), RunMode{base::PlayMode::kEditMenu, false}, 1);
    ASSERT_TRUE(run.Until(c.retryFrom, input::kRight));
    for (int i = 0; i < 80; ++i) run.Step();
    run.Step(0, 0, input::kKeySpace);
    ASSERT_EQ(run.flow.State(), GameState::kPauseMenu);
    run.Step();
    run.Step(input::kUp);  // from continue up to retry
    run.Step(0, kZ);
    ASSERT_EQ(run.flow.State(), GameState::kStageStart);
    int banners = 0, frames = 0;
    for (; frames < 1000 && run.flow.State() == GameState::kStageStart; ++frames)
      banners += run.Step().overlay.kind == OverlayKind::kBanner;
    EXPECT_EQ(frames, kBannerFrames);
    EXPECT_EQ(banners, kBannerFrames - 1);
  }
}

// Misses on a deadly floor: a test play goes on forever, a normal run ends
// in the game over when its lives are used up.
TEST(GameFlow, LivesRunOutExceptInATestPlay) {
  struct Case {
    RunMode mode;
    int startLives;
    bool gameOver;
  };
  const Case cases[] = {{{base::PlayMode::kEditMenu, false}, 2, true},
                        {{base::PlayMode::kEditMenu, true}, 0, false},
                        {{base::PlayMode::kNormal, true}, 1, false}};
  for (const Case& c : cases) {
    TestStage t;
    FlowRun run(DeadlyFloor(t), c.mode, c.startLives);
    int starts = 0;
    for (int i = 0; i < 3000 && run.flow.State() != GameState::kGameOver; ++i) {
      const GameState before = run.flow.State();
      run.Step();
      starts += before == GameState::kPlay && run.flow.State() == GameState::kStageStart;
    }
    EXPECT_EQ(run.flow.State() == GameState::kGameOver, c.gameOver) << c.startLives;
    if (c.gameOver) EXPECT_EQ(starts, c.startLives - 1);
    else EXPECT_GE(starts, 5);
  }
}

// The sign stays a second (60 frames at the stage's rate) whatever is
// pressed, a decide still held from play never ends it, and a press after the
// second goes to the title without a fade.
TEST(GameFlow, TheGameOverSignStaysASecondAndWaitsForAFreshPress) {
  for (const bool heldFromPlay : {false, true}) {
    SCOPED_TRACE(heldFromPlay ? "held from play" : "pressed on the sign");
    TestStage t;
    FlowRun run(DeadlyFloor(t), RunMode{base::PlayMode::kNormal, false}, 1);
    const uint16_t held = heldFromPlay ? kZ : 0;
    ASSERT_TRUE(run.Until(GameState::kGameOver, 0, held));
    for (int frame = 0; frame < 120; ++frame) {
      const bool press = heldFromPlay || frame % 2 == 0;
      const FlowFrame shown = run.Step(0, press ? kZ : 0);
      if (!heldFromPlay && frame >= 60) {
        EXPECT_EQ(shown.handOver.kind, HandOverKind::kImmediate) << "a press after the second, frame " << frame;
        break;
      }
      ASSERT_EQ(shown.overlay.kind, OverlayKind::kGameOver) << frame;
    }
    if (!heldFromPlay) continue;
    run.Step();
    const FlowFrame f = run.Step(0, kZ);
    EXPECT_EQ(f.handOver.kind, HandOverKind::kImmediate);
    EXPECT_EQ(f.handOver.scene, FlowScene::kTitle);
    EXPECT_TRUE(f.requests.recordHighScore);
    EXPECT_EQ(f.fade.kind, FadeKind::kNone);
  }
}

TEST(GameFlow, ClearWithoutClearItemsRatesZeroAndShowsUntilDecide) {
  TestStage t;
  FlowRun run(Corridor(t, " G"), RunMode{base::PlayMode::kEditMenu, false});
  ASSERT_TRUE(run.Until(GameState::kClear, input::kRight));
  EXPECT_EQ(run.flow.Session().State().clearItemsTotal, 0);
  FlowFrame f = run.Step();
  EXPECT_TRUE(f.requests.recordHighScore);
  EXPECT_EQ(run.progress.clearRate, 0);
  ASSERT_EQ(run.flow.State(), GameState::kClearShow);
  // Decide counts only once the rate is on screen.
  std::vector<ClearPhase> phases;
  for (int i = 0; i < kClearRateFrames; ++i) {
    f = run.Step(0, i % 2 == 0 ? kZ : 0);
    ASSERT_EQ(f.overlay.kind, OverlayKind::kClearShow) << i;
    phases.push_back(f.overlay.clearPhase);
  }
  EXPECT_EQ(std::count(phases.begin(), phases.end(), ClearPhase::kTurning), kClearTurnFrames - 1);
  EXPECT_EQ(phases.back(), ClearPhase::kWithRate);
  run.Step();
  f = run.Step(0, kZ);
  EXPECT_TRUE(f.requests.advanceAfterClear);
  EXPECT_EQ(run.flow.State(), GameState::kFadeOut);
  run.flow.SetNextScene(FlowScene::kGame);
  for (int i = 1; i < kFadeFrames; ++i) EXPECT_EQ(run.Step().handOver.kind, HandOverKind::kNone);
  f = run.Step();
  EXPECT_EQ(f.handOver.kind, HandOverKind::kAfterFade);
  EXPECT_EQ(f.handOver.scene, FlowScene::kGame);
  // The next stage enters without a new run.
  f = run.Step();
  EXPECT_TRUE(f.requests.entered);
  EXPECT_FALSE(f.requests.loadSurfaces);
}

// The count sound: once a second in the last 20 seconds of play, never while
// the pause menu is open.
TEST(GameFlow, CountSoundInTheLastSecondsAndNotWhilePaused) {
  struct Case {
    int timeLimit;
    int pausedFrames;
    int counts;
  };
  const Case cases[] = {{3, 0, 2}, {3, 300, 2}, {25, 0, 20}};
  for (const Case& c : cases) {
    TestStage t;
    FlowRun run(Corridor(t, "", c.timeLimit));
    ASSERT_TRUE(run.Until(GameState::kPlay));
    for (int i = 0; i < 30; ++i) run.Step();
    run.Step(0, 0, input::kKeySpace);
    for (int i = 0; i < c.pausedFrames; ++i) run.Step();
    EXPECT_EQ(run.Count(base::SoundId::kCountdown), 0);
    run.Step(0, kX);  // cancel: back to play
    ASSERT_EQ(run.flow.State(), GameState::kPlay);
    const int timeLeft = run.flow.Session().State().timeLeft;
    EXPECT_EQ(timeLeft, c.timeLimit);
    for (int i = 0; i < c.timeLimit * 60; ++i) run.Step();
    EXPECT_EQ(run.Count(base::SoundId::kCountdown), c.counts) << c.timeLimit << " " << c.pausedFrames;
  }
}

TEST(GameFlow, PauseMenuReturnsToTheTitleOrTheEditor) {
  struct Case {
    RunMode mode;
    FlowScene scene;
    std::optional<int32_t> titleCursor;
  };
  const Case cases[] = {{{base::PlayMode::kNormal, false}, FlowScene::kTitle, 0},
                        {{base::PlayMode::kHell, false}, FlowScene::kTitle, 1},
                        {{base::PlayMode::kEditMenu, true}, FlowScene::kEdit, std::nullopt}};
  for (const Case& c : cases) {
    TestStage t;
    FlowRun run(Corridor(t, ""), c.mode);
    ASSERT_TRUE(run.Until(GameState::kPlay));
    run.Step(0, 0, input::kKeySpace);
    run.Step();
    // The cursor wraps from the last row to the first.
    EXPECT_EQ(run.Step(input::kDown).overlay.cursorRow, 0);
    const FlowFrame f = run.Step(0, kZ);
    EXPECT_EQ(f.requests.titleCursor, c.titleCursor);
    ASSERT_EQ(run.flow.State(), GameState::kFadeOut);
    FlowFrame last;
    for (int i = 0; i < kFadeFrames; ++i) last = run.Step();
    EXPECT_EQ(last.handOver.kind, HandOverKind::kAfterFade);
    EXPECT_EQ(last.handOver.scene, c.scene);
  }
}

// The replay save keys are asked before the state's own work; a key whose
// attempt has records asks for the save dialog and uses the frame up (play
// does not advance, a menu does not act), an empty one only sounds the error.
// The pause key is read there too, once, and also uses the frame up.
TEST(GameFlow, ReplaySaveAndPauseKeysUseTheFrameUp) {
  const ReplaySaveKey current{ReplayAttempt::kCurrent, false};
  TestStage t;
  FlowRun run(Corridor(t, ""));
  run.replaySave = current;
  EXPECT_FALSE(run.Step().requests.saveReplay);  // the fade-in and the banner do not offer them
  ASSERT_TRUE(run.Until(GameState::kPlay));
  const int32_t frames = run.flow.Session().State().frameCount;
  run.replaySave = current;
  FlowFrame f = run.Step(input::kRight);
  EXPECT_EQ(f.requests.saveReplay, ReplayAttempt::kCurrent);
  EXPECT_EQ(f.sounds, std::vector<base::SoundId>{base::SoundId::kDecide});
  EXPECT_FALSE(f.drawView);
  EXPECT_EQ(run.flow.Session().State().frameCount, frames);

  run.replaySave = ReplaySaveKey{ReplayAttempt::kPrevious, true};
  f = run.Step(input::kRight);
  EXPECT_FALSE(f.requests.saveReplay);
  ASSERT_FALSE(f.sounds.empty());
  EXPECT_EQ(f.sounds.front(), base::SoundId::kError);
  EXPECT_EQ(run.flow.Session().State().frameCount, frames + 1);

  f = run.Step(input::kRight, 0, input::kKeySpace);
  ASSERT_EQ(run.flow.State(), GameState::kPauseMenu);
  EXPECT_EQ(f.sounds, std::vector<base::SoundId>{base::SoundId::kDecide});
  EXPECT_EQ(run.flow.Session().State().frameCount, frames + 1);
  run.Step();
  run.replaySave = ReplaySaveKey{ReplayAttempt::kPrevious, false};
  f = run.Step(0, kX);  // cancel in the frame a save key is answered
  EXPECT_EQ(f.requests.saveReplay, ReplayAttempt::kPrevious);
  EXPECT_EQ(run.flow.State(), GameState::kPauseMenu);
  run.Step();
  run.Step(0, kX);
  EXPECT_EQ(run.flow.State(), GameState::kPlay);
}

}  // namespace
}  // namespace vh::game
