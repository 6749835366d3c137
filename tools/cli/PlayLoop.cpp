/*
 * Drives a FlowHost one frame per pass from the headless platform's script: read input, maybe
 * press decide to close a waiting message, step the host, count misses, run the hooks, present,
 * then ask Ending whether to stop. MessageCloser keeps a per-message frame count and remembers
 * from the previous frame whether the clear display had reached its rate. A run that saw a miss
 * but was otherwise still running when it stopped is reported as missed.
 */
#include "PlayLoop.h"

#include "input/InputDevices.h"
#include "input/InputReaders.h"

namespace vh::cli {

namespace {

using game::GameState;

// How a hand-over ends the run: a world run goes on into its next stage and
// is cleared when it goes back to the select menu after its last stage.
std::optional<PlayOutcome> HandOverEnding(const game::HandOver& handOver, bool goOnAfterClear) {
  // No hand-over: the run goes on.
  if (handOver.kind == game::HandOverKind::kNone) return std::nullopt;
  // A world run continues into its next stage, and going back to the select menu after its last
  // stage counts as cleared.
  if (goOnAfterClear && handOver.scene == game::FlowScene::kGame) return std::nullopt;
  if (goOnAfterClear && handOver.scene == game::FlowScene::kSelect) return PlayOutcome::kCleared;
  // Any other hand-over ends the run without a clear.
  return PlayOutcome::kRunning;
}

// Whether the run is over after this frame, and how.
std::optional<PlayOutcome> Ending(const game::FlowHost& host, const game::FlowFrame& frame, bool goOnAfterClear) {
  // In a world run kClear is not an ending; the hand-over that follows decides.
  if (frame.state == GameState::kClear && !goOnAfterClear) return PlayOutcome::kCleared;
  // Only in replay playback: a miss ends the run as missed, and a fade-out, when the records run
  // out, ends it as running.
  if (host.Playback() && frame.play) {
    if (frame.play->result == game::Result::kMiss) return PlayOutcome::kMissed;
    if (frame.play->next == game::NextState::kFadeOut) return PlayOutcome::kRunning;
  }
  // Reads the flow's state after the step, not the frame's state.
  if (host.Flow().State() == GameState::kGameOver) return PlayOutcome::kGameOver;
  return HandOverEnding(frame.handOver, goOnAfterClear);
}

// Presses the decide button in the frame a message, or the clear display
// showing its rate, has waited long enough.
class MessageCloser {
 public:
  explicit MessageCloser(std::optional<uint32_t> after) : after_(after) {}

  void Press(const game::GameFlow& flow, input::InputState& state) {
    if (!after_ || !Waiting(flow)) {
      // Leaving the waiting states resets the count, so the next message waits the full time.
      shown_ = 0;
      return;
    }
    // With after set to 120, frames 1 to 120 wait, the 121st presses decide, and the count
    // restarts.
    if (++shown_ <= *after_) return;
    state.buttons |= input::kButtonDecide;
    shown_ = 0;
  }

  void Follow(const game::FlowFrame& frame) {
    // Called after the step, so the next frame's Press judges the clear display by this frame's
    // overlay.
    rateShown_ = frame.overlay.kind == game::OverlayKind::kClearShow &&
                 frame.overlay.clearPhase == game::ClearPhase::kWithRate;
  }

 private:
  bool Waiting(const game::GameFlow& flow) const {
    return flow.State() == GameState::kMessage || (flow.State() == GameState::kClearShow && rateShown_);
  }

  std::optional<uint32_t> after_;
  uint32_t shown_ = 0;
  bool rateShown_ = false;
};

}  // namespace

PlaySummary RunPlayLoop(game::FlowHost& host, platform::HeadlessPlatform& platform, input::InputContext& input,
                        const PlayLoopOptions& options, std::span<const FrameHook> hooks) {
  input::PlatformInputDevices devices(platform);
  PlaySummary summary;
  bool missed = false;
  MessageCloser messages(options.closeMessagesAfter);
  while (summary.frames < options.maxFrames) {
    input::ReadSceneInput(input, devices, platform.TakeTypedText());
    // The press is merged into the state before Step, so it is part of this frame's input.
    messages.Press(host.Flow(), input.frame.state);
    const game::FlowFrame frame = host.Step(input.frame.state, {input.frame.directKeys, std::nullopt});
    messages.Follow(frame);
    if (frame.play && frame.play->result == game::Result::kMiss) {
      summary.misses += 1;
      missed = true;
    }
    // The number comes from the platform's frame count, as the input script numbers frames.
    const PlayedFrame played{platform.FrameCount(), host.Flow(), frame};
    for (const FrameHook& hook : hooks) hook(played);
    platform.Present(nullptr);
    // Counted before the ending check, so the frame that ends the run is included.
    summary.frames += 1;
    if (const std::optional<PlayOutcome> end = Ending(host, frame, options.goOnAfterClear)) {
      summary.outcome = *end;
      break;
    }
  }
  // Outside playback a miss does not stop the run; if it then ran to the cap, the outcome is
  // missed.
  if (summary.outcome == PlayOutcome::kRunning && missed) summary.outcome = PlayOutcome::kMissed;
  return summary;
}

const char* OutcomeName(PlayOutcome outcome) {
  switch (outcome) {
    case PlayOutcome::kCleared: return "cleared";
    case PlayOutcome::kGameOver: return "gameover";
    case PlayOutcome::kMissed: return "missed";
    case PlayOutcome::kRunning: break;
  }
  // kRunning and any value outside the enum fall through to here.
  return "running";
}

}  // namespace vh::cli
