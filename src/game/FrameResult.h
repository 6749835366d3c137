// What one play frame (or a scene-level decision) tells the scene above.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/SoundId.h"
#include "input/StepInput.h"

namespace vh::game {

// What an interaction asks of the frame: nothing, the clear, a miss, or a
// modal message.
enum class Result : int { kNone = 0, kClear = 1, kMiss = 2, kMessage = 3 };

// The game scene state the frame asks for; kStay keeps the play state.
enum class NextState : int {
  kStay = -1,
  kStageStart = 1,   // the stage was set up again after a miss
  kPlay = 2,
  kMessage = 3,
  kClear = 5,
  kGameOver = 7,
  kFadeOut = 8,      // a replay ran out of input: it starts again
};

struct FrameResult {
  Result result = Result::kNone;
  NextState next = NextState::kStay;
  bool endedEarly = false;               // the rest of the frame and its drawing were skipped
  std::vector<base::SoundId> sounds;     // in play order
  std::vector<std::string> modalTexts;   // queued this frame, oldest first
  std::optional<std::string> popupText;  // the popup set this frame
  std::vector<input::StepInput> subStepInputs;  // as a replay records them
  std::vector<std::string> debugLines;   // for the debug log, in order
};

// Replay input: one sub-step's input, or nothing when the replay has no more.
class SubStepSource {
 public:
  virtual ~SubStepSource() = default;
  virtual std::optional<input::StepInput> Next() = 0;
};

}  // namespace vh::game
