/*
 * Checks the replay input log and how ReplayLogs follows a GameFlow. It covers packing a step's
 * directions and buttons into one 32-bit record, recording that truncates at the position, and
 * playback that stops at the end. RecordedRun drives the flow the way the scene does: it passes
 * the current log as the playback source only in replay mode, then calls Follow so the logs track
 * every frame. Later tests use it to show two records per frame, a miss moving the attempt into
 * the previous log, and a replay reproducing the recorded positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestStage.h"
#include "game/GameFlow.h"
#include "game/ReplayLog.h"

namespace vh::game {
namespace {

using test::TestStage;

TEST(ReplayLog, RecordsPackDirectionsLowAndButtonsHigh) {
  // {0xFFFF, 0xFFFF} and a button of 0x8000 set the top bit, so the packed int32 is negative. The
  // comparison casts it to uint32 to check the bits.
  const std::vector<input::StepInput> cases{{0, 0}, {input::kRight, 0}, {0, 1}, {0xFFFF, 0xFFFF}, {5, 0x8000}};
  for (const input::StepInput& c : cases) {
    const int32_t packed = PackRecord(c);
    EXPECT_EQ(static_cast<uint32_t>(packed), c.directions | static_cast<uint32_t>(c.buttons) << 16);
    EXPECT_EQ(UnpackRecord(packed), c);
  }
}

TEST(ReplayLog, RecordingCutsWhatFollowsThePositionAndPlaybackStopsAtTheEnd) {
  ReplayLog log;
  for (uint16_t d = 1; d <= 4; ++d) RecordInput(log, {d, 0});
  log.position = 2;
  RecordInput(log, {0, 3});
  // The position is 2 after four records, so recording drops records 3 and 4 and appends {0, 3}.
  // That packs to 3 << 16 = 196608.
  EXPECT_EQ(log.records, (std::vector<int32_t>{1, 2, 3 << 16}));

  log.position = 0;
  std::vector<input::StepInput> played;
  while (const std::optional<input::StepInput> next = PlayInput(log)) played.push_back(*next);
  EXPECT_EQ(played, (std::vector<input::StepInput>{{1, 0}, {2, 0}, {0, 3}}));
  EXPECT_EQ(log.position, 3);
  log.position = -1;  // a damaged position reads nothing
  EXPECT_FALSE(PlayInput(log));
}

// A flow over a stage fed like the scene feeds it, with the logs following
// every frame; in playback the current log is the replay input.
struct RecordedRun {
  // progress is declared before flow, so flow is built over an already constructed PlayProgress.
  // startLives is set afterwards, before any Step.
  RecordedRun(const stage::Stage& stage, RunMode mode, int startLives = 2)
      : playback(mode.playMode == base::PlayMode::kReplay), flow(progress, mode, stage, true) {
    progress.startLives = startLives;
  }
  FlowFrame Step(uint16_t directions = 0, uint16_t buttons = 0) {
    input.directions = directions;
    input.buttons = buttons;
    // A fresh source over the current log is made each step. It is passed only in playback;
    // otherwise flow gets nullptr and uses the device input.
    ReplayPlayback source(logs.current);
    FlowFrame frame = flow.Step(input, {}, playback ? &source : nullptr);
    logs.Follow(frame, playback);
    return frame;
  }
  void UntilPlay() {
    // The 200-frame cap ends the loop if the flow never reaches kPlay.
    for (int i = 0; i < 200 && flow.State() != GameState::kPlay; ++i) Step();
  }

  bool playback;
  PlayProgress progress;
  GameFlow flow;
  input::InputState input;
  ReplayLogs logs;
};

stage::Stage& FlatStage(TestStage& t, int hitTestLevel) {
  t.Settings([hitTestLevel](stage::StageSettings& s) { stage::UpdateDerivedPhysics(s, hitTestLevel); });
  return t.Build(test::Rows({"", "", "", "", "", "", "", "", "", "", "", "", "  P"}));
}

TEST(ReplayLog, EveryPlayedSubStepIsRecorded) {
  TestStage t;
  RecordedRun run(FlatStage(t, 2), RunMode{base::PlayMode::kEditMenu});
  run.logs.previous.records = {7};  // left from an earlier run
  run.UntilPlay();
  EXPECT_TRUE(run.logs.previous.records.empty()) << "a new run starts with empty logs";
  for (int i = 0; i < 60; ++i) run.Step(i < 30 ? input::kRight : 0, i == 40 ? 1 : 0);
  // 60 frames of two records each give 120. Frames 0 to 29 hold right, so records 0 to 59 are
  // kRight and record 60 is empty. Frame 40 presses button 1, so record 80 is 1 << 16.
  ASSERT_EQ(run.logs.current.records.size(), 120u) << "two sub-steps per frame";
  EXPECT_EQ(run.logs.current.records[0], input::kRight);
  EXPECT_EQ(run.logs.current.records[59], input::kRight);
  EXPECT_EQ(run.logs.current.records[60], 0);
  EXPECT_EQ(run.logs.current.records[80], 1 << 16);
  EXPECT_EQ(run.logs.current.position, 120);
}

// A deadly floor two rows under the player: each attempt ends in a miss.
stage::Stage& FallToDeath(TestStage& t) {
  std::vector<std::string> rows(15);
  // The player starts at row 11 over a row of deadly 'X' cells at row 14.
  rows[11] = "  P";
  rows[14] = std::string(32, 'X');
  return t.Build(rows);
}

TEST(ReplayLog, AMissSlidesTheAttemptIntoThePreviousLog) {
  TestStage t;
  RecordedRun run(FallToDeath(t), RunMode{base::PlayMode::kEditMenu});
  run.UntilPlay();
  std::vector<int32_t> attempt;
  for (int i = 0; i < 300 && run.flow.State() == GameState::kPlay; ++i) {
    const FlowFrame frame = run.Step(input::kLeft);
    // Only the play frames' sub-step inputs are collected, so attempt should equal exactly what
    // the log held for this life.
    for (const input::StepInput& r : frame.play->subStepInputs) attempt.push_back(PackRecord(r));
  }
  // With startLives 2, a miss leaves a life and returns to the stage start instead of ending the
  // run.
  ASSERT_EQ(run.flow.State(), GameState::kStageStart) << "missed with a life left";
  EXPECT_EQ(run.logs.previous.records, attempt);
  EXPECT_EQ(run.logs.previous.position, static_cast<int32_t>(attempt.size()));
  EXPECT_TRUE(run.logs.current.records.empty());
  EXPECT_EQ(run.logs.current.position, 0);
}

TEST(ReplayLog, PlaybackReproducesTheRecordedPlayAndRestartsAtTheEnd) {
  TestStage t;
  stage::Stage& stage = FlatStage(t, 3);
  RecordedRun recorded(stage, RunMode{base::PlayMode::kEditMenu});
  recorded.UntilPlay();
  // Right is held on 4 of every 7 frames and the button is pressed every 11th frame, so the log is
  // not uniform.
  for (int i = 0; i < 40; ++i) recorded.Step(i % 7 < 4 ? input::kRight : 0, i % 11 == 0 ? 1 : 0);
  const double x = recorded.flow.Session().State().player.x;
  const double y = recorded.flow.Session().State().player.y;

  RecordedRun replay(stage, RunMode{base::PlayMode::kReplay});
  replay.logs.current = recorded.logs.current;
  // The marker checks that playback leaves the previous log untouched.
  replay.logs.previous.records = {9};
  replay.UntilPlay();
  for (int i = 0; i < 40; ++i) replay.Step(input::kLeft, 0);  // the devices do not matter
  EXPECT_EQ(replay.flow.Session().State().player.x, x);
  EXPECT_EQ(replay.flow.Session().State().player.y, y);

  replay.Step();
  // The 40 frames used all 80 records, so the next step finds none and the flow fades out.
  EXPECT_EQ(replay.flow.State(), GameState::kFadeOut) << "the records ran out";
  for (int i = 0; i < 200 && replay.flow.State() != GameState::kPlay; ++i) replay.Step();
  EXPECT_EQ(replay.logs.current.position, 0) << "the stage starts again from the first record";
  EXPECT_EQ(replay.logs.current.records, recorded.logs.current.records) << "playback keeps both logs";
  EXPECT_EQ(replay.logs.previous.records, std::vector<int32_t>{9});
}

}  // namespace
}  // namespace vh::game
