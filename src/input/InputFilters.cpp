/*
 * Per-frame filters over InputState that keep their own state between frames: the history rings
 * store runs of equal values with their lengths, the button filter a latch, and the repeat filter
 * the last raw directions in directionTrail plus one counter per axis.
 */
#include "input/InputFilters.h"

#include <limits>

namespace vh::input {
namespace {

constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

void AppendToRing(InputState& state, int ring, uint16_t value) {
  auto& entries = state.history[ring];
  int32_t& head = state.historyHead[ring];
  // The head is folded into the ring by mask; an equal value lengthens the newest run, saturating,
  // and a new value starts a run of 1 over the oldest entry.
  head &= kHistoryLength - 1;
  HistoryEntry& newest = entries[head];
  if (newest.value == value) {
    if (newest.duration < kMaxCount) ++newest.duration;
    return;
  }
  head = (head + 1) % kHistoryLength;
  entries[head] = {value, 1};
}

// Applies the repeat rule to one axis; `previous` is last frame's reading.
void RepeatAxis(InputState& state, uint16_t axisBits, uint16_t previous, int32_t& counter) {
  if ((state.directions & axisBits) != (previous & axisBits)) {
    counter = 0;
    return;
  }
  if (counter < kMaxCount) ++counter;
  // 20 is not a multiple of 8, so the first repeat comes at 24, then every 8 frames; a change
  // frame passes untouched with the counter reset.
  const bool repeatNow = counter >= 20 && counter % 8 == 0;
  if (!repeatNow) state.directions &= static_cast<uint16_t>(~axisBits);
}

}  // namespace

void UpdateInputHistory(InputState& state) { UpdateInputHistory(state, StepOf(state)); }

void UpdateInputHistory(InputState& state, StepInput recorded) {
  AppendToRing(state, static_cast<int>(HistoryRing::Directions), recorded.directions);
  AppendToRing(state, static_cast<int>(HistoryRing::Buttons), recorded.buttons);
}

uint16_t InputHistoryAt(const InputState& state, HistoryRing ring, int framesBack) {
  const int r = static_cast<int>(ring);
  const auto& entries = state.history[r];
  int k = state.historyHead[r] & (kHistoryLength - 1);
  // Walks back run by run: with a newest run of 3 frames and an older one of 5, framesBack 2 stays
  // in the newest run, while framesBack 3 leaves 1 and returns the older value.
  int64_t remaining = int64_t{framesBack} + 1;
  for (int i = 0; i < kHistoryLength; ++i) {
    const int32_t duration = entries[k].duration;
    if (remaining > duration) {
      remaining -= duration;
      k = (k + kHistoryLength - 1) % kHistoryLength;
    }
  }
  return entries[k].value;
}

void FilterButtonEdges(InputState& state, uint16_t mask) {
  const uint16_t onEntry = state.buttons;
  const uint16_t watched = mask != 0 ? mask : uint16_t{0x000F};
  for (int i = 0; i < 16; ++i) {
    const uint16_t bit = static_cast<uint16_t>(1u << i);
    if (!(watched & bit)) continue;
    // Once latched, every watched bit is cleared; the first held bit met while unlatched sets the
    // latch and returns, so that frame passes all its buttons.
    if (state.buttonLatch == 1) state.buttons &= static_cast<uint16_t>(~bit);
    if ((state.buttons & bit) && state.buttonLatch == 0) {
      // This press passes together with any other button of the same frame.
      state.buttonLatch = 1;
      return;
    }
  }
  // The latch opens again only on a frame that entered with no watched button held.
  if ((onEntry & watched) == 0) {
    state.buttonLatch = 0;
  } else {
    state.buttons &= static_cast<uint16_t>(~watched);
  }
}

void RepeatDirections(InputState& state) {
  // The trail is shifted before RepeatAxis clears bits, so its low nibble holds last frame's raw
  // reading, not the filtered one.
  const uint16_t previous = state.directionTrail & 0x000F;
  state.directionTrail = static_cast<uint16_t>(state.directionTrail << 4 | state.directions);
  RepeatAxis(state, kHorizontal, previous, state.repeatCountX);
  RepeatAxis(state, kVertical, previous, state.repeatCountY);
}

}  // namespace vh::input
