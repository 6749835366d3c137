#include "PlayLoop.h"

#include "input/InputDevices.h"
#include "input/InputReaders.h"

namespace vh::cli {

namespace {

using game::GameState;

// Whether the run is over after this frame, and how.
std::optional<PlayOutcome> Ending(const game::GameFlow& flow, const game::FlowFrame& frame, bool playback) {
  if (frame.state == GameState::kClear) return PlayOutcome::kCleared;
  if (playback && frame.play) {
    if (frame.play->result == game::Result::kMiss) return PlayOutcome::kMissed;
    if (frame.play->next == game::NextState::kFadeOut) return PlayOutcome::kRunning;
  }
  if (flow.State() == GameState::kGameOver) return PlayOutcome::kGameOver;
  if (frame.handOver.kind != game::HandOverKind::kNone) return PlayOutcome::kRunning;
  return std::nullopt;
}

// Presses the decide button in the frame a message has waited long enough.
class MessageCloser {
 public:
  explicit MessageCloser(std::optional<uint32_t> after) : after_(after) {}

  void Press(const game::GameFlow& flow, input::InputState& state) {
    if (!after_ || flow.State() != GameState::kMessage) {
      shown_ = 0;
      return;
    }
    if (++shown_ <= *after_) return;
    state.buttons |= input::kButtonDecide;
    shown_ = 0;
  }

 private:
  std::optional<uint32_t> after_;
  uint32_t shown_ = 0;
};

}  // namespace

PlaySummary RunPlayLoop(game::GameFlow& flow, platform::HeadlessPlatform& platform,
                        input::InputContext& input, const PlayLoopOptions& options,
                        std::span<const FrameHook> hooks) {
  input::PlatformInputDevices devices(platform);
  PlaySummary summary;
  bool missed = false;
  MessageCloser messages(options.closeMessagesAfter);
  while (summary.frames < options.maxFrames) {
    input::ReadSceneInput(input, devices, platform.TakeTypedText());
    messages.Press(flow, input.frame.state);
    const game::FlowFrame frame = flow.Step(input.frame.state, {input.frame.directKeys, std::nullopt}, options.replay);
    if (frame.play && frame.play->result == game::Result::kMiss) {
      summary.misses += 1;
      missed = true;
    }
    const PlayedFrame played{platform.FrameCount(), flow, frame};
    for (const FrameHook& hook : hooks) hook(played);
    platform.Present(nullptr);
    summary.frames += 1;
    if (const std::optional<PlayOutcome> end = Ending(flow, frame, options.replay != nullptr)) {
      summary.outcome = *end;
      break;
    }
  }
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
  return "running";
}

}  // namespace vh::cli
