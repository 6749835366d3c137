// The headless play loop: the input script holds the keys, the frame record
// is read from them as the game reads its devices, the flow host runs the
// game scene's state machine one step per frame and carries out its
// requests, and every frame goes to the frame hooks (the trace; a drawing
// pass plugs in the same way).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "game/GameFlow.h"
#include "game/scene/FlowHost.h"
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
  // A message, and the clear display once it shows the rate, wait for the
  // decide button. Set, the loop presses it for one frame once they have
  // waited this many frames, as a viewer would; unset, they wait for the
  // input script.
  std::optional<uint32_t> closeMessagesAfter;
  // A world run goes on after a clear, as the game does, into the next
  // stage, and is cleared when its last stage is; otherwise the run is
  // cleared when its stage is.
  bool goOnAfterClear = false;
};

// Runs until the frame limit, the stage (or with goOnAfterClear the world)
// is cleared, the game is over, or the scene hands over. In replay playback
// the run also ends at the first miss (playback would start the stage again)
// or when the records run out.
PlaySummary RunPlayLoop(game::FlowHost& host, platform::HeadlessPlatform& platform, input::InputContext& input,
                        const PlayLoopOptions& options, std::span<const FrameHook> hooks);

const char* OutcomeName(PlayOutcome outcome);

}  // namespace vh::cli
