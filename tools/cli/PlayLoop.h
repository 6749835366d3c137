// The headless play loop: the input script holds the keys, the frame record
// is read from them as the game reads its devices, the game scene's state
// machine runs one step per frame, and every frame goes to the frame hooks
// (the trace; a drawing pass plugs in the same way).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "game/GameFlow.h"
#include "input/InputContext.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vh::cli {

struct PlayedFrame {
  uint64_t number = 0;  // as the input script numbers frames, from 0
  const game::GameFlow& flow;
  const game::FlowFrame& frame;
};

using FrameHook = std::function<void(const PlayedFrame&)>;

enum class PlayOutcome { kRunning, kCleared, kGameOver, kMissed };

struct PlaySummary {
  uint64_t frames = 0;
  int misses = 0;
  PlayOutcome outcome = PlayOutcome::kRunning;
};

struct PlayLoopOptions {
  uint64_t maxFrames = 0;
  // A message waits for the decide button. Set, the loop presses it for one
  // frame once a message has been shown this many frames, as a viewer would;
  // unset, the message waits for the input script.
  std::optional<uint32_t> closeMessagesAfter;
  // Replay playback: the sub-steps read their input from it, and the run
  // ends at the first miss (playback would start the stage again) or when
  // the records run out.
  game::SubStepSource* replay = nullptr;
};

// Runs until the frame limit, the stage is cleared (its clear was
// accounted), the game is over, or the scene hands over.
PlaySummary RunPlayLoop(game::GameFlow& flow, platform::HeadlessPlatform& platform,
                        input::InputContext& input, const PlayLoopOptions& options,
                        std::span<const FrameHook> hooks);

const char* OutcomeName(PlayOutcome outcome);

}  // namespace vh::cli
