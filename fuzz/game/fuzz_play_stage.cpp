// Playing whatever the stage reader accepts: set-up and two seconds of frames
// with the input taken from the replay tail (or none) must not crash, read
// outside memory or hit undefined behaviour, and must play the same twice.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "game/PlaySession.h"
#include "game/StateDump.h"
#include "stage/StageFile.h"

namespace {

std::string Play(const vh::stage::Stage& stage, const std::vector<int32_t>& log) {
  vh::game::PlayProgress progress;
  vh::game::PlaySession session(progress, vh::game::RunMode{vh::base::PlayMode::kNormal, true});
  // A damaged stage can name sides beyond the eight lists or send a body out
  // of the map; the counted element-0 answer is the defined behaviour there,
  // so this target counts fall-backs instead of stopping at the first.
  session.SetFallbacks(vh::base::RangeFallbacks(vh::base::RangeFallbacks::Policy::kCount));
  if (!session.SetStage(stage)) return {};
  std::string last;
  for (int frame = 0; frame < 120; ++frame) {
    const int32_t record = log.empty() ? 0 : log[static_cast<std::size_t>(frame) % log.size()];
    const vh::input::StepInput in{static_cast<uint16_t>(record & 0xF), static_cast<uint16_t>((record >> 16) & 0xF)};
    const vh::game::FrameResult r = session.RunPlayFrame(in);
    last = vh::game::DumpState(session, r, true);
    if (r.next == vh::game::NextState::kMessage) session.CloseMessage();
    if (r.next == vh::game::NextState::kClear || r.next == vh::game::NextState::kGameOver) break;
  }
  return last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vh::stage::LoadedStage loaded;
  std::string error;
  if (!vh::stage::ParseStageImage(std::span<const uint8_t>(data, size), false, loaded, error)) return 0;
  const std::vector<int32_t> log = loaded.inputLog.value_or(std::vector<int32_t>{});
  if (Play(loaded.stage, log) != Play(loaded.stage, log)) std::abort();
  return 0;
}
