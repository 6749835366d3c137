/*
 * Steps GameFlow once per frame and carries out the flags in each frame's requests. Platform work
 * goes through FlowDevices, and record and stage-file work goes through the RunRecords functions.
 * Inside Step the order is fixed: the flow steps, the replay logs follow the frame, then the
 * requests are performed. A clear ends in GoOnAfterClear, whose outcome sets the flow's next scene
 * and may empty the replay logs.
 */
#include "game/scene/FlowHost.h"

#include <string>
#include <utility>

namespace vh::game {

namespace {

// kSelect, and any value outside the enum, falls through to the select scene.
FlowScene FlowSceneOf(AfterClear next) {
  switch (next) {
    case AfterClear::kNextStage: return FlowScene::kGame;
    case AfterClear::kEditor: return FlowScene::kEdit;
    case AfterClear::kSelect: break;
  }
  return FlowScene::kSelect;
}

}  // namespace

FlowHost::FlowHost(FlowRun run, const stage::Stage& stage, const stage::Palette& palette, bool runBegins,
                   FlowDevices& devices)
    : run_(std::move(run)), stage_(stage), devices_(devices), flow_(run_.progress, run_.mode, stage, runBegins) {
  // The construction setting is an integer, and any nonzero value hides the stage under the pause
  // menu.
  flow_.SetStageHiddenWhilePaused(run_.records.construction.hideStageWhilePaused != 0);
  flow_.SetPalette(&palette);
}

FlowFrame FlowHost::Step(input::InputState& input, const FrameKeys& keys) {
  ReplayPlayback playback(run_.replays.current);
  const FlowFrame frame = flow_.Step(input, keys, Playback() ? &playback : nullptr);
  // The logs follow the frame before Perform, so a Clear requested by GoOnAfterClear empties logs
  // that already hold this frame.
  run_.replays.Follow(frame, Playback());
  Perform(frame.requests);
  return frame;
}

// Requests are handled in this order: stage entry, pictures, memory failure, the high score, the
// post-clear advance, then the title cursor.
void FlowHost::Perform(const FlowRequests& requests) {
  if (requests.entered) devices_.EnterStage(stage_.settings, BestScore());
  if (requests.loadSurfaces) devices_.LoadGamePictures();
  if (requests.outOfMemory) devices_.StopOnFailure(std::string(kSetStageMemoryMessage));
  if (requests.recordHighScore) {
    const stage::SaveResult saved = RecordHighScore(run_.progress, run_.mode, run_.records);
    if (!saved.ok) devices_.ShowFailure(saved.message);
  }
  if (requests.advanceAfterClear) GoOnAfterClear();
  if (requests.titleCursor) devices_.SetTitleCursor(*requests.titleCursor);
}

void FlowHost::GoOnAfterClear() {
  // The next stage number comes from the session state the flow has just stepped.
  const ClearOutcome outcome = AdvanceAfterClear(run_.progress, run_.mode, flow_.Session().State().clearNextStage,
                                                 run_.records, run_.loadStage);
  if (outcome.failure) devices_.ShowFailure(*outcome.failure);
  if (outcome.clearReplayLogs) run_.replays.Clear();
  flow_.SetNextScene(FlowSceneOf(outcome.next));
}

// The best score of the stage file played from the edit menu; other runs
// show none.
int32_t FlowHost::BestScore() const {
  // Returns 0 when there is no user stage, as in world, hell or replay runs.
  return run_.records.userStage ? stage::ReadClearMark(*run_.records.userStage) : 0;
}

}  // namespace vh::game
