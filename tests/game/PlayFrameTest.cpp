/*
 * Checks frames of play end to end: player movement, jumping, block actions under the feet, misses
 * and what follows them, auto-scrolling and the camera, time limits, skipped frames and replayed
 * sub-step input. Each test builds a map from rows through TestStage, where stage column c and row
 * r sit at runtime x (c + 16) * 32 and y (r + 10) * 32, steps frames through Play with direction
 * and button bits, and checks the session's player, world, frame results and collected sounds.
 * Some tests call RunPlayFrame or SkipFrame on the session directly, one with a SubStepSource that
 * feeds recorded inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TestStage.h"
#include "input/FrameInput.h"
#include "objects/Trunc.h"

namespace vh::game {
namespace {

using objects::Trunc;
using test::Play;
using test::Rows;
using test::TestStage;

// Button bit pressed as the jump key in these tests.
constexpr uint16_t kA = 1;
// (14 + 10) * 32 = 768, so a player standing on the floor has Trunc(bottom) of 767.
constexpr int kFloorTop = (14 + 10) * 32;  // runtime y of the bottom row

int Count(const std::vector<base::SoundId>& sounds, base::SoundId id) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), id));
}

TEST(PlayFrame, APlayerWithoutInputStandsOnTheFloor) {
  TestStage t;
  Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  const double x = play.session.State().player.x;
  play.Frames(120);
  const objects::Player& p = play.session.State().player;
  EXPECT_EQ(Trunc(p.bottom), kFloorTop - 1);
  EXPECT_EQ(p.airborne, 0);
  EXPECT_EQ(p.dead, 0);
  // Without input x stays exactly where it started and the pose is the standing one, 0.
  EXPECT_DOUBLE_EQ(p.x, x);
  EXPECT_EQ(p.anim.pose, 0);
}

TEST(PlayFrame, WalkingRightStopsAtAWall) {
  TestStage t;
  std::vector<std::string> rows = Rows({});
  // The wall sits at column 8.
  rows[13] = "  P     #";
  Play play(t.Build(rows));
  play.Frames(10, input::kRight);
  // Pose 1 while walking.
  EXPECT_EQ(play.session.State().player.anim.pose, 1);
  play.Frames(50, input::kRight);
  const objects::Player& p = play.session.State().player;
  const double x = p.x;
  play.Frames(10, input::kRight);
  EXPECT_NEAR(p.x, x, 1e-6);
  // Stopped by the wall at column 8: right edge at (8 + 16) * 32 - 1 = 767.
  EXPECT_EQ(Trunc(p.right), (8 + 16) * 32 - 1);
  EXPECT_EQ(p.facing, 1);
  EXPECT_EQ(p.dead, 0);
  play.Frames(1);
  // One frame without input returns the pose to 0.
  EXPECT_EQ(p.anim.pose, 0);
}

// Frames of holding the jump key until the player lands again; the highest
// point reached (smallest y).
struct JumpTrace {
  // Largest rise above the starting y, in pixels.
  double apexRise = 0;
  // Frame index at which the player stood on the floor again; stays 0 if that didn't happen within
  // 300 frames.
  int framesInAir = 0;
};

// Holds kA for the first holdFrames frames only; landing is checked from frame 3 on, so the frames
// before the player leaves the floor don't count as a landing.
JumpTrace Jump(Play& play, int holdFrames) {
  const double ground = play.session.State().player.y;
  JumpTrace trace;
  for (int frame = 0; frame < 300; ++frame) {
    play.Frames(1, 0, frame < holdFrames ? kA : 0);
    const objects::Player& p = play.session.State().player;
    // ground - y grows as the player rises, since y decreases upward.
    trace.apexRise = std::max(trace.apexRise, ground - p.y);
    if (frame > 2 && !p.jumping && p.airborne == 0 && Trunc(p.bottom) == kFloorTop - 1) {
      trace.framesInAir = frame;
      break;
    }
  }
  return trace;
}

TEST(PlayFrame, JumpingRisesAndLandsAgainAndAShortPressHopsLower) {
  TestStage t;
  Play full(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  // Settles on the floor for 30 frames before jumping.
  full.Frames(30);
  const JumpTrace high = Jump(full, 60);
  // 16 * 8 * 0.98 = 125.44 pixels, within 10.
  EXPECT_NEAR(high.apexRise, 16 * 8 * 0.98, 10);
  EXPECT_GT(high.framesInAir, 10);
  EXPECT_EQ(Count(full.sounds, base::SoundId::kJump), 1);

  // Built from the same TestStage, so the hop starts on the same map.
  Play hop(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  hop.Frames(30);
  const JumpTrace low = Jump(hop, 3);
  // Releasing after 3 frames cuts the jump to under half the full height.
  EXPECT_LT(low.apexRise, high.apexRise / 2);
  EXPECT_GT(low.apexRise, 0);
}

TEST(PlayFrame, HoldingJumpFromTheAirDoesNotJumpOnLanding) {
  TestStage t;
  // The player starts in row 9, four rows above row 13 where it would stand.
  Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "  P"})));
  play.Frames(60, 0, kA);  // falls four rows with the key held
  // A key already held while falling gives no jump on landing, so the jump sound never plays.
  EXPECT_EQ(Count(play.sounds, base::SoundId::kJump), 0);
  EXPECT_EQ(Trunc(play.session.State().player.bottom), kFloorTop - 1);
}

TEST(PlayFrame, FallingIntoAGapIsAMissAndTheStageStartsAgain) {
  TestStage t;
  std::vector<std::string> rows = Rows({});
  rows[13] = "  P";
  // Gap at columns 2 to 4, right under the player.
  rows[14] = "##   ##########################";
  Play play(t.Build(rows));
  // Two lives, so the miss costs one and the stage restarts.
  play.progress.lives = 2;
  play.session.SetStage(t.stage);
  FrameResult r;
  int frames = 0;
  // Walks right until a frame ends in a miss, for at most 200 frames.
  for (; frames < 200 && r.result != Result::kMiss; ++frames) r = play.Frames(1, input::kRight);
  EXPECT_EQ(r.result, Result::kMiss);
  EXPECT_TRUE(r.endedEarly);
  EXPECT_EQ(play.session.State().player.dead, 1);
  EXPECT_EQ(Count(r.sounds, base::SoundId::kScream), 1);
  // For kPlayerDeathFrames the session stays on the stage; the frame after that moves on to a
  // stage start.
  r = play.Frames(kPlayerDeathFrames);
  EXPECT_EQ(r.next, NextState::kStay);
  r = play.Frames(1);
  EXPECT_EQ(r.next, NextState::kStageStart);
  // lives and livesAtStageStart both drop to 1, and the player is alive again.
  EXPECT_EQ(play.progress.lives, 1);
  EXPECT_EQ(play.progress.livesAtStageStart, 1);
  EXPECT_EQ(play.session.State().player.dead, 0);
}

TEST(PlayFrame, AMissWithoutLivesLeftIsTheGameOverButTestPlayGoesOn) {
  for (const bool testPlay : {false, true}) {
    TestStage t;
    std::vector<std::string> rows = Rows({});
    rows[13] = "  P";
    // No floor at all, so the player falls out.
    rows[14] = "";
    Play play(t.Build(rows), RunMode{base::PlayMode::kNormal, testPlay});
    play.progress.lives = 0;
    FrameResult r;
    // Steps until a frame asks to leave the play state.
    for (int i = 0; i < 300 && r.next == NextState::kStay; ++i) r = play.Frames(1);
    // With no lives left a normal run ends in game over, while test play restarts the stage.
    EXPECT_EQ(r.next, testPlay ? NextState::kStageStart : NextState::kGameOver) << testPlay;
  }
}

struct BlockCase {
  const char* name;
  // Block action number and its value, written into every floor block.
  int action, value;
  // Keys held while the case runs; the caller passes them to Frames, OnFloor itself does not use
  // them.
  uint16_t directions;
  uint16_t buttons;
};

// Runs 90 frames on a floor made of one kind of block with the given keys.
std::unique_ptr<Play> OnFloor(TestStage& t, const BlockCase& c) {
  // Every '=' becomes a block with the case's action; the case is copied into the lambda because
  // Build runs it later.
  t.Legend('=', [c](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).blockAction = static_cast<int8_t>(c.action);
    m.Block(i).blockActionValue = static_cast<int8_t>(c.value);
  });
  std::vector<std::string> rows = Rows({});
  rows[13] = "  P";
  // The whole floor row is that block, so the player stands on it wherever it goes.
  rows[14] = std::string(32, '=');
  return std::make_unique<Play>(t.Build(rows));
}

TEST(PlayFrame, BlockActionsUnderTheFeet) {
  const BlockCase plain{"plain", 0, 0, input::kRight, 0};
  TestStage plainStage;
  // Baseline: where 60 frames of walking right end on a plain floor.
  const std::unique_ptr<Play> base = OnFloor(plainStage, plain);
  base->Frames(60, input::kRight);
  const double plainDistance = base->session.State().player.x;

  struct Expect { BlockCase c; double minX, maxX; bool jumped; };
  // Speed actions must end at least 40 pixels beyond or short of the baseline; conveyors, with no
  // key held, must carry the player at least 20 pixels either way from its start x, 16 * 32 + 2 *
  // 32 + 8.5 = 584.5; the jump-forbidding floor must give no jump sound while kA is held.
  const Expect cases[] = {
      {{"faster", 3, 2, input::kRight, 0}, plainDistance + 40, 1e9, false},
      {{"slower", 4, 2, input::kRight, 0}, 0, plainDistance - 40, false},
      {{"conveyor right", 6, 2, 0, 0}, 16 * 32 + 2 * 32 + 8.5 + 20, 1e9, false},
      {{"conveyor left", 5, 2, 0, 0}, 0, 16 * 32 + 2 * 32 + 8.5 - 20, false},
      {{"jump forbidden", 2, 0, 0, kA}, 0, 1e9, false},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.c.name);
    TestStage t;
    const std::unique_ptr<Play> play = OnFloor(t, e.c);
    play->Frames(60, e.c.directions, e.c.buttons);
    const objects::Player& p = play->session.State().player;
    EXPECT_GE(p.x, e.minX);
    EXPECT_LE(p.x, e.maxX);
    EXPECT_EQ(Count(play->sounds, base::SoundId::kJump) > 0, e.jumped);
    // Every case ends standing on the floor.
    EXPECT_EQ(Trunc(p.bottom), kFloorTop - 1);
  }
}

TEST(PlayFrame, ASpringLaunchesAFullJumpThatCannotBeCut) {
  TestStage t;
  t.Legend('^', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).blockAction = 1;
    // Block action 1 with value 7, right under the player's start cell.
    m.Block(i).blockActionValue = 7;
  });
  std::vector<std::string> rows = Rows({});
  rows[13] = "  P";
  rows[14] = "  ^#############################";
  Play play(t.Build(rows));
  const double ground = play.session.State().player.y;
  double rise = 0;
  // No key is held, so any rise comes from the spring alone.
  for (int i = 0; i < 40; ++i) {
    play.Frames(1);
    rise = std::max(rise, ground - play.session.State().player.y);
  }
  EXPECT_GE(Count(play.sounds, base::SoundId::kJump), 1);
  // 16 * 7 * 0.98 = 109.76 pixels, within 12.
  EXPECT_NEAR(rise, 16 * 7 * 0.98, 12);
}

TEST(PlayFrame, ADeadlyBlockUnderThePlayerIsAMiss) {
  TestStage t;
  std::vector<std::string> rows = Rows({});
  rows[13] = "  P";
  // Columns 5 to 7 of the floor are 'X' cells, which the test expects to kill the player walking
  // over them.
  rows[14] = "#####XXX########################";
  Play play(t.Build(rows));
  const FrameResult r = play.Frames(40, input::kRight);
  EXPECT_EQ(play.session.State().player.dead, 1);
  EXPECT_EQ(Count(play.sounds, base::SoundId::kScream), 1);
  // Still within the death frames, so the session stays.
  EXPECT_EQ(r.next, NextState::kStay);
}

TEST(PlayFrame, ABlockOfTheIgnoredFactionLetsThePlayerThrough) {
  TestStage t;
  t.Legend('g', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    // With ignoreFaction 0 the player passes 'g' at column 6 and stops only at the wall at column
    // 12: (12 + 16) * 32 - 1 = 895.
    m.Block(i).ignoreFaction = 0;
  });
  std::vector<std::string> rows = Rows({});
  rows[13] = "  P   g     #";
  Play play(t.Build(rows));
  play.Frames(120, input::kRight);
  EXPECT_EQ(Trunc(play.session.State().player.right), (12 + 16) * 32 - 1);
}

TEST(PlayFrame, AutoScrollPushesTheWalkingPlayerAndCrushesItAgainstAWall) {
  TestStage t;
  t.Settings([](stage::StageSettings& s) { s.autoScrollX = 40; });  // 4 pixels a frame
  std::string row(64, ' ');
  row[16] = 'P';
  // Player at column 16, wall two cells to its right.
  row[18] = '#';
  Play play(t.Build({"", "", "", "", "", "", "", "", "", "", "", "", "", row, std::string(64, '#')}));
  const double start = play.session.State().world.cameraX.pos;
  FrameResult r;
  int frames = 0;
  // Steps until a frame ends with any result, for at most 400 frames.
  for (; frames < 400 && r.result == Result::kNone; ++frames) r = play.Frames(1);
  EXPECT_EQ(r.result, Result::kMiss);
  EXPECT_GT(play.session.State().world.cameraX.pos, start);
  ASSERT_EQ(r.debugLines.size(), 2u);
  // The first debug line is checked only by prefix: rfind from position 0 can find it only at the
  // start.
  EXPECT_EQ(r.debugLines[0].rfind("Yasiyu.LRUD = 1,1,", 0), 0u) << r.debugLines[0];
  EXPECT_EQ(r.debugLines[1], "Dead4");
}

TEST(PlayFrame, TheCameraFollowsAWalkingPlayerUntilTheStageEdge) {
  TestStage t;
  std::string row(64, ' ');
  row[2] = 'P';
  Play play(t.Build({"", "", "", "", "", "", "", "", "", "", "", "", "", row, std::string(64, '#')}));
  const objects::World& w = play.session.State().world;
  EXPECT_EQ(w.cameraX.pos, w.cameraX.minimum);
  play.Frames(200, input::kRight);
  const objects::Player& p = play.session.State().player;
  // While following, the camera stays 320 - 8 = 312 pixels left of the player's x.
  EXPECT_DOUBLE_EQ(w.cameraX.pos, p.x - (320 - 8));
  play.Frames(400, input::kRight);
  // At the stage's end the camera holds at maximum - 640 and the player stops at the far edge.
  EXPECT_EQ(w.cameraX.pos, w.cameraX.maximum - 640);
  EXPECT_EQ(Trunc(p.right), w.cameraX.farEdge - 1);
}

TEST(PlayFrame, TimeRunningOutIsOneMiss) {
  TestStage t;
  t.Settings([](stage::StageSettings& s) { s.timeLimit = 2; });
  Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  // A 2-second limit: after 119 frames one second is left and frame 120 takes the last, so the
  // expected values fit 60 frames a second.
  play.Frames(119);
  EXPECT_EQ(play.session.State().timeLeft, 1);
  EXPECT_EQ(play.session.State().player.dead, 0);
  const FrameResult r = play.Frames(1);
  EXPECT_EQ(play.session.State().timeLeft, 0);
  EXPECT_EQ(play.session.State().player.dead, 1);
  EXPECT_TRUE(r.endedEarly);
  // 70 more frames still give one scream and one countdown sound: the time-out miss happens only
  // once.
  play.Frames(70);
  EXPECT_EQ(Count(play.sounds, base::SoundId::kScream), 1);
  EXPECT_EQ(Count(play.sounds, base::SoundId::kCountdown), 1);
}

TEST(PlayFrame, ASkippedFrameMovesNothing) {
  TestStage t;
  Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  const double x = play.session.State().player.x;
  // A skipped frame with right held records no sub-step inputs and plays no sounds.
  const FrameResult r = play.session.SkipFrame({input::kRight, 1});
  EXPECT_TRUE(r.endedEarly);
  EXPECT_TRUE(r.sounds.empty());
  EXPECT_TRUE(r.subStepInputs.empty());
  // frameCount stays 0, so the skipped frame doesn't count.
  EXPECT_EQ(play.session.State().frameCount, 0);
  EXPECT_EQ(play.session.State().player.x, x);
}

TEST(PlayFrame, EachSubStepRecordsTheInputItUsed) {
  TestStage t;
  // Two sub-steps per frame.
  t.Settings([](stage::StageSettings& s) { stage::UpdateDerivedPhysics(s, 2); });
  Play play(t.Build(Rows({"P"})));
  const FrameResult r = play.session.RunPlayFrame({input::kLeft, 2});
  ASSERT_EQ(r.subStepInputs.size(), 2u);
  // Each sub-step records the input it used, here the frame's own input.
  EXPECT_EQ(r.subStepInputs[1], (input::StepInput{input::kLeft, 2}));
}

class ScriptedReplay : public SubStepSource {
 public:
  // Number of records still to hand out.
  explicit ScriptedReplay(int records) : left_(records) {}
  std::optional<input::StepInput> Next() override {
    // Post-decrement: once left_ reaches 0 it returns nullopt, so exactly `records` inputs are
    // handed out.
    if (left_-- <= 0) return std::nullopt;
    // Every record holds only the right key.
    return input::StepInput{input::kRight};
  }

 private:
  int left_;
};

TEST(PlayFrame, AReplayFeedsEverySubStepAndEndsWhenItRunsOut) {
  TestStage t;
  Play play(t.Build(Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  ScriptedReplay replay(25);
  const double x = play.session.State().player.x;
  // The first frame of replayed right-moves moves the player.
  EXPECT_EQ(play.session.RunPlayFrame({}, &replay).next, NextState::kStay);
  EXPECT_GT(play.session.State().player.x, x);
  EXPECT_EQ(play.session.RunPlayFrame({}, &replay).next, NextState::kStay);
  const FrameResult last = play.session.RunPlayFrame({}, &replay);
  // 25 records: the expected counts fit two frames of 10 sub-steps each and 5 for the third, on
  // which the replay runs out and play fades out.
  EXPECT_EQ(last.next, NextState::kFadeOut);
  EXPECT_EQ(last.subStepInputs.size(), 5u);
}

}  // namespace
}  // namespace vh::game

namespace vh::game {
namespace {

TEST(Camera, AFixedAxisHoldsThePlayerInsideTheScreen) {
  TestStage t;
  // kFixedScroll keeps the camera where it starts on this axis.
  t.Settings([](stage::StageSettings& s) { s.autoScrollX = stage::kFixedScroll; });
  std::string row(64, ' ');
  row[4] = 'P';
  Play play(t.Build({"", "", "", "", "", "", "", "", "", "", "", "", "", row, std::string(64, '#')}));
  const objects::World& w = play.session.State().world;
  const double camera = w.cameraX.pos;
  const objects::Player& p = play.session.State().player;
  int blocked = 0;
  for (int i = 0; i < 300; ++i) {
    play.Frames(1, input::kRight);
    blocked += p.blockedRight;
    // The player's right edge never reaches 640 pixels past the camera.
    EXPECT_LT(p.right - camera, 640.0);
  }
  EXPECT_EQ(w.cameraX.pos, camera);
  // The player was blocked on the right on at least one frame and ended within 2 pixels of the
  // screen's edge.
  EXPECT_GT(blocked, 0);
  EXPECT_GE(p.right - camera, 638.0);
  EXPECT_EQ(p.dead, 0);
}

TEST(Camera, AFlyingPlayerDriftsWithTheAutoScrollUntilTheCameraStops) {
  TestStage t;
  t.Settings([](stage::StageSettings& s) { s.autoScrollX = 20; });  // 2 pixels a frame
  t.Legend('P', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::PlayerDef();
    d.flight = 2;
    m.Characters().Set(i, d);
  });
  std::string row(64, ' ');
  row[10] = 'P';
  Play play(t.Build({"", "", "", "", "", "", "", row, "", "", "", "", "", "", std::string(64, '#')}));
  const objects::World& w = play.session.State().world;
  const objects::Player& p = play.session.State().player;
  const double startX = p.x, startCamera = w.cameraX.pos;
  play.Frames(50);
  // 50 frames at 2 pixels each move both the camera and the flying player 100 pixels.
  EXPECT_NEAR(w.cameraX.pos - startCamera, 100, 1e-6);
  EXPECT_NEAR(p.x - startX, 100, 1e-6);
  play.Frames(800);
  // After 800 more frames the camera is clamped at its limit and the player no longer drifts.
  EXPECT_EQ(w.cameraX.clamped, 1);
  const double x = p.x;
  play.Frames(10);
  EXPECT_DOUBLE_EQ(p.x, x);
}

TEST(Camera, AWalkingPlayerPushedOffTheBottomOfAScrollingScreenMisses) {
  TestStage t;
  t.Settings([](stage::StageSettings& s) { s.autoScrollY = -20; });  // the view moves up
  // 40 rows leave the view room to scroll up away from the player at row 38.
  std::vector<std::string> rows(40);
  rows[38] = "  P";
  rows[39] = std::string(32, '#');
  Play play(t.Build(rows));
  FrameResult r;
  for (int i = 0; i < 600 && r.result == Result::kNone; ++i) r = play.Frames(1);
  EXPECT_EQ(r.result, Result::kMiss);
  // At the miss the player still stands on the floor, so it was the view's bottom edge that ended
  // it.
  EXPECT_EQ(play.session.State().player.blockedDown, 1);
}

}  // namespace
}  // namespace vh::game
