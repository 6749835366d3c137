// The input of an attempt at a stage, one record per logic sub-step, and the
// two logs a run keeps: the attempt being played and the one before it.
// Either can be saved as a replay file; playing a replay reads the current
// log back into the sub-steps, and the same input on the same stage plays
// the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/FlowFrame.h"
#include "game/FrameResult.h"
#include "input/StepInput.h"

namespace vh::game {

// One record: bits 0-15 the directions, bits 16-31 the buttons.
int32_t PackRecord(input::StepInput input);
input::StepInput UnpackRecord(int32_t record);

struct ReplayLog {
  std::vector<int32_t> records;
  int32_t position = 0;  // the next record to write or read

  void Clear() {
    records.clear();
    position = 0;
  }
};

// Writes the sub-step's input at the position, dropping any records after it.
void RecordInput(ReplayLog& log, input::StepInput input);

// The next record, or nothing when none is left.
std::optional<input::StepInput> PlayInput(ReplayLog& log);

struct ReplayLogs {
  ReplayLog current;
  ReplayLog previous;

  void Clear() {
    current.Clear();
    previous.Clear();
  }

  // The previous attempt becomes a copy of the current one. A copy that
  // cannot get its memory empties the previous log instead: the old
  // attempt is lost, play goes on.
  void Slide();

  // Does what one frame of the game scene means for the logs: a new run
  // empties them, every played sub-step is recorded, and a stage set-up
  // slides the attempt into the previous log and starts a new one. In
  // playback nothing is recorded or slid; a set-up only rewinds.
  void Follow(const FlowFrame& frame, bool playback);
};

// The current log as the replay input of the play frame.
class ReplayPlayback final : public SubStepSource {
 public:
  explicit ReplayPlayback(ReplayLog& log) : log_(log) {}
  std::optional<input::StepInput> Next() override { return PlayInput(log_); }

 private:
  ReplayLog& log_;
};

}  // namespace vh::game
