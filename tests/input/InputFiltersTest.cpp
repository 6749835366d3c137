/*
 * Tests the per-frame input filters, each fed one frame at a time through an InputState. The
 * history rings record runs of button and direction values and are read back by frames-ago. The
 * edge filter passes a press once until the watched buttons are released. The repeat filter lets a
 * held direction through at a fixed rhythm per axis. The direction-code mapping turns bits into a
 * 1 to 9 grid code.
 */
#include "input/InputFilters.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vh::input {
namespace {

TEST(InputHistory, LooksBackOverRunsOfValues) {
  // Runs of different lengths, fewer distinct runs than the ring holds.
  std::vector<uint16_t> frames;
  // Run r lasts 1 + r % 5 frames with value r * 3 % 7, so neighbouring runs always differ and runs
  // of 1 to 5 frames give 60 frames in all.
  for (uint16_t run = 0; run < 20; ++run) {
    for (int i = 0; i < 1 + run % 5; ++i) frames.push_back(static_cast<uint16_t>(run * 3 % 7));
  }
  InputState state;
  for (uint16_t value : frames) {
    state.buttons = value;
    // Directions get the value XOR 0xF, so the two rings hold different data and a mix-up between
    // them would show.
    state.directions = static_cast<uint16_t>(value ^ 0xF);
    UpdateInputHistory(state);
  }
  // InputHistoryAt(ring, n) answers the value n frames back, so frame n back is frames[size - 1 -
  // n] across every run boundary.
  for (int n = 0; n < static_cast<int>(frames.size()); ++n) {
    const uint16_t want = frames[frames.size() - 1 - static_cast<size_t>(n)];
    EXPECT_EQ(InputHistoryAt(state, HistoryRing::Buttons, n), want) << "n=" << n;
    EXPECT_EQ(InputHistoryAt(state, HistoryRing::Directions, n), want ^ 0xF) << "n=" << n;
  }
}

TEST(InputHistory, PreviousFrameOfAHeldAndANewPress) {
  InputState state;
  auto frame = [&state](uint16_t buttons) {
    state.buttons = buttons;
    UpdateInputHistory(state);
  };
  for (int i = 0; i < 3; ++i) frame(0);
  for (int i = 0; i < 10; ++i) frame(1);
  // After 3 frames of 0 and 10 of 1, looking back 0 to 9 frames finds 1 and looking back 10 finds
  // the earlier 0.
  EXPECT_EQ(InputHistoryAt(state, HistoryRing::Buttons, 1), 1);
  EXPECT_EQ(InputHistoryAt(state, HistoryRing::Buttons, 9), 1);
  EXPECT_EQ(InputHistoryAt(state, HistoryRing::Buttons, 10), 0);
  // A new value opens a fresh run: 0 back is now 3 and 1 back is still the held 1.
  frame(3);
  EXPECT_EQ(InputHistoryAt(state, HistoryRing::Buttons, 0), 3);
  EXPECT_EQ(InputHistoryAt(state, HistoryRing::Buttons, 1), 1);
}

TEST(InputHistory, DurationStopsAtItsLargestValue) {
  InputState state;
  UpdateInputHistory(state);
  // The first update opened run 0. Its duration is set one below the maximum, so two more frames
  // of the same value would pass int32 max unless the count stops there.
  state.history[0][0].duration = std::numeric_limits<int32_t>::max() - 1;
  UpdateInputHistory(state);
  UpdateInputHistory(state);
  EXPECT_EQ(state.history[0][0].duration, std::numeric_limits<int32_t>::max());
  // The value never changed, so no new run was opened and the head is still 0.
  EXPECT_EQ(state.historyHead[0], 0);
}

TEST(ButtonEdges, PressPassesOnceUntilAllWatchedAreReleased) {
  struct Case {
    const char* what;
    uint16_t mask;
    std::vector<uint16_t> raw;
    std::vector<uint16_t> passed;
  };
  // Mask 0 means the default watched set. A watched bit passes only on the frame it appears with
  // all watched bits released before. Unwatched bits, such as 0x01 under mask 0x10 or 0x10 under
  // the default, pass on every frame they are held.
  const Case cases[] = {
      {"held press", 0, {1, 1, 1, 0, 1}, {1, 0, 0, 0, 1}},
      {"two in one frame", 0, {0b11, 0b11, 0}, {0b11, 0, 0}},
      {"second while first held", 0, {1, 0b11, 0b11, 0b10, 0, 0b10}, {1, 0, 0, 0, 0, 0b10}},
      {"unwatched bits pass", 0x10, {0x11, 0x11, 0x01, 0x11}, {0x11, 0x01, 0x01, 0x11}},
      {"button 5 outside default mask", 0, {0x10, 0x11, 0x11}, {0x10, 0x11, 0x10}},
  };
  for (const Case& c : cases) {
    InputState state;
    for (size_t i = 0; i < c.raw.size(); ++i) {
      state.buttons = c.raw[i];
      FilterButtonEdges(state, c.mask);
      EXPECT_EQ(state.buttons, c.passed[i]) << c.what << " frame " << i;
    }
  }
}

// Runs raw readings through RepeatDirections and returns the frame indices where any bit of the
// given axis survived.
std::vector<int> PassingFrames(const std::vector<uint16_t>& raw, uint16_t axis) {
  InputState state;
  std::vector<int> passed;
  for (size_t i = 0; i < raw.size(); ++i) {
    state.directions = raw[i];
    RepeatDirections(state);
    if (state.directions & axis) passed.push_back(static_cast<int>(i));
  }
  return passed;
}

TEST(KeyRepeat, HeldDirectionRepeatsAfter24FramesEvery8) {
  const std::vector<uint16_t> heldRight(50, kRight);
  // A held direction passes at frame 0, then after 24 frames, then every 8: 24, 32, 40, 48.
  EXPECT_EQ(PassingFrames(heldRight, kHorizontal), (std::vector<int>{0, 24, 32, 40, 48}));
}

TEST(KeyRepeat, AxesCountSeparatelyAndChangesRestart) {
  // Right held throughout; up joins at frame 10; frame 30 turns right into left.
  std::vector<uint16_t> raw(45, kRight);
  for (size_t i = 10; i < raw.size(); ++i) raw[i] |= kUp;
  for (size_t i = 30; i < raw.size(); ++i) raw[i] = static_cast<uint16_t>((raw[i] & ~kRight) | kLeft);
  // Horizontal passes at 0 and 24. The switch to left at 30 restarts the count, and its first
  // repeat would be 54, past the 45 frames. Vertical starts at 10 and repeats at 34 and 42
  // whatever the horizontal axis does.
  EXPECT_EQ(PassingFrames(raw, kHorizontal), (std::vector<int>{0, 24, 30}));
  EXPECT_EQ(PassingFrames(raw, kVertical), (std::vector<int>{10, 34, 42}));
}

TEST(KeyRepeat, TrailKeepsTheUnfilteredReadings) {
  InputState state;
  for (uint16_t d : {kLeft, kLeft, kDown}) {
    state.directions = d;
    RepeatDirections(state);
  }
  // directionTrail keeps the raw readings of every frame, while directions holds only what the
  // repeat filter let through.
  EXPECT_EQ(state.directionTrail, 0x118);
  EXPECT_EQ(state.directions, kDown);
}

TEST(DirectionCode, FromBits) {
  struct Case {
    uint16_t directions;
    int32_t code;
  };
  // Codes form a 3 by 3 grid: 1 to 3 with up, 4 to 6 level, 7 to 9 with down, and left, none,
  // right across each row. Opposite bits cancel each other, so left with right gives 5 and up,
  // down and right gives 6.
  const Case cases[] = {
      {0, 5},          {kLeft, 4},           {kRight, 6},          {kUp, 2},
      {kDown, 8},      {kUp | kLeft, 1},     {kUp | kRight, 3},    {kDown | kLeft, 7},
      {kDown | kRight, 9}, {kLeft | kRight, 5}, {kUp | kDown | kRight, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(DirectionCodeOf(StepInput{c.directions, 0}), c.code) << c.directions;
}

}  // namespace
}  // namespace vh::input
