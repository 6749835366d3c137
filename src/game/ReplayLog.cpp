/*
 * Packs each sub-step's input into one 32-bit record and moves a position through the records,
 * writing in play and reading in playback. Follow decides for each frame which of these happens.
 */
#include "game/ReplayLog.h"

#include <new>

namespace vh::game {

int32_t PackRecord(input::StepInput input) {
  // Directions 0x0005 with buttons 0x0002 pack to 0x00020005; the shift is done on unsigned
  // values.
  return static_cast<int32_t>(static_cast<uint32_t>(input.directions) |
                              static_cast<uint32_t>(input.buttons) << 16);
}

input::StepInput UnpackRecord(int32_t record) {
  const auto bits = static_cast<uint32_t>(record);
  return {static_cast<uint16_t>(bits & 0xFFFFu), static_cast<uint16_t>(bits >> 16)};
}

void RecordInput(ReplayLog& log, input::StepInput input) {
  // Resizing to position + 1 both grows the log and drops any later records: writing at position 3
  // of a 10-record log leaves 4 records.
  log.records.resize(static_cast<size_t>(log.position) + 1);
  log.records[static_cast<size_t>(log.position)] = PackRecord(input);
  log.position += 1;
}

std::optional<input::StepInput> PlayInput(ReplayLog& log) {
  // A negative position reads nothing, the same as the end of the log.
  if (log.position < 0 || static_cast<size_t>(log.position) >= log.records.size()) return std::nullopt;
  const input::StepInput input = UnpackRecord(log.records[static_cast<size_t>(log.position)]);
  log.position += 1;
  return input;
}

void ReplayLogs::Slide() {
  try {
    previous = current;
  } catch (const std::bad_alloc&) {
    previous.Clear();
    previous.records.shrink_to_fit();
  }
}

void ReplayLogs::Follow(const FlowFrame& frame, bool playback) {
  // The run's logs are emptied before this frame's sub-steps are recorded, so those inputs are
  // kept.
  if (frame.requests.emptyReplayLogs && !playback) Clear();
  if (frame.play && !playback) {
    for (const input::StepInput& input : frame.play->subStepInputs) RecordInput(current, input);
  }
  // The set-up is handled after recording, so the sub-steps of this frame belong to the attempt
  // that is slid.
  if (frame.requests.stageSetUp) {
    if (!playback) {
      Slide();
      current.records.clear();
    }
    current.position = 0;
  }
}

}  // namespace vh::game
