// Runs the game flow and carries out what each frame asks for that needs
// files or devices: the replay logs, the best results, the stage that
// follows a clear, and through FlowDevices what differs between the window
// game and the command line. Both play through it, so a run goes the same
// way in either.
#pragma once

#include <cstdint>

#include "game/GameFlow.h"
#include "game/ReplayLog.h"
#include "game/scene/FlowDevices.h"
#include "game/scene/RunRecords.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::game {

// What a run keeps across its stages.
struct FlowRun {
  PlayProgress& progress;
  RunMode mode;
  RunRecords records;
  StageFileLoader loadStage;  // loads the stage that follows a clear into the current stage
  ReplayLogs& replays;        // the run's two attempts; in playback the current one is played
};

class FlowHost {
 public:
  // `stage` and `palette` are the current ones and must outlive the host; a
  // stage that follows a clear is loaded into them. `runBegins` is false
  // when the run goes on from a stage before.
  FlowHost(FlowRun run, const stage::Stage& stage, const stage::Palette& palette, bool runBegins,
           FlowDevices& devices);
  FlowHost(const FlowHost&) = delete;
  FlowHost& operator=(const FlowHost&) = delete;

  // One frame: the flow steps (in playback on the current replay log), the
  // logs follow it, and its requests are carried out.
  FlowFrame Step(input::InputState& input, const FrameKeys& keys);

  GameFlow& Flow() { return flow_; }
  const GameFlow& Flow() const { return flow_; }
  const FlowRun& Run() const { return run_; }
  bool Playback() const { return run_.mode.playMode == base::PlayMode::kReplay; }

 private:
  void Perform(const FlowRequests& requests);
  void GoOnAfterClear();
  int32_t BestScore() const;

  FlowRun run_;
  const stage::Stage& stage_;
  FlowDevices& devices_;
  GameFlow flow_;
};

}  // namespace vh::game
