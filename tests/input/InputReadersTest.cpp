/*
 * Tests the readers that turn keyboard and joystick readings into an InputState's directions,
 * direction code and buttons. Covered are the default reader with its fixed keys and one stick,
 * the custom reader driven by a KeyAssignment table, ReadFrameInput choosing between them, and
 * ReadSceneInput filling the scenes' frame record. FakeDevices supplies held keys and joystick
 * readings by id, and it counts the polls of each joystick so the retry timing can be checked.
 * Each case uses a fresh InputState unless a test follows one state across frames.
 */
#include "input/InputReaders.h"

#include <gtest/gtest.h>

#include <set>

#include "FakeDevices.h"
#include "platform/VirtualKeys.h"

namespace vh::input {
namespace {

namespace vk = platform::vk;
using test::FakeDevices;

// The three outputs every reader fills: direction bits, the 1 to 9 grid code, and button bits.
struct Expected {
  uint16_t directions;
  int32_t code;
  uint16_t buttons;
};

void ExpectState(const InputState& state, const Expected& want) {
  EXPECT_EQ(state.directions, want.directions);
  EXPECT_EQ(state.directionCode, want.code);
  EXPECT_EQ(state.buttons, want.buttons);
}

// Axis readings run from 0 to 65535 with 32767 centred, as the threshold cases below show.
platform::JoystickReading Stick(uint32_t x, uint32_t y, uint32_t buttons = 0) {
  return {x, y, buttons};
}

TEST(DefaultReader, KeyboardAlone) {
  struct Case {
    std::set<int> keys;
    Expected want;
  };
  // Arrow keys set direction bits and Z, X, C, V set buttons 1 to 4, so Z with V gives 0b1001. A
  // is ignored. Opposite arrows keep both bits, but the code stays 5.
  const Case cases[] = {
      {{}, {0, 5, 0}},
      {{vk::kLeft}, {kLeft, 4, 0}},
      {{vk::kRight, vk::kDown}, {kRight | kDown, 9, 0}},
      {{vk::kUp, vk::kLeft}, {kUp | kLeft, 1, 0}},
      {{vk::kLeft, vk::kRight}, {kLeft | kRight, 5, 0}},
      {{vk::kUp, vk::kDown}, {kUp | kDown, 5, 0}},
      {{'Z', 'V'}, {0, 5, 0b1001}},
      {{'X', 'C', 'A'}, {0, 5, 0b0110}},
  };
  for (const Case& c : cases) {
    FakeDevices devices;  // no joystick answers
    devices.keys = c.keys;
    InputState state;
    ReadDefaultInput(state, devices);
    ExpectState(state, c.want);
  }
}

TEST(DefaultReader, JoystickThresholdsAndButtonMask) {
  struct Case {
    platform::JoystickReading reading;
    Expected want;
  };
  // An axis counts as left or up at 10000 or below and as right or down at 55535 or above, so
  // 10001 and 55534 are still centred. Only joystick buttons 1 to 4 reach the state.
  const Case cases[] = {
      {Stick(32767, 32767), {0, 5, 0}},
      {Stick(10000, 32767), {kLeft, 4, 0}},
      {Stick(10001, 32767), {0, 5, 0}},
      {Stick(55534, 32767), {0, 5, 0}},
      {Stick(55535, 32767), {kRight, 6, 0}},
      {Stick(0, 0), {kLeft | kUp, 1, 0}},
      {Stick(65535, 65535), {kRight | kDown, 9, 0}},
      {Stick(32767, 32767, 0b0101), {0, 5, 0b0101}},
      {Stick(32767, 32767, 0b1'0000), {0, 5, 0}},  // button 5 is not one of 1..4
  };
  for (const Case& c : cases) {
    FakeDevices devices;
    devices.joysticks[0] = c.reading;
    InputState state;
    ReadDefaultInput(state, devices);
    ExpectState(state, c.want);
    EXPECT_EQ(state.joystickPresent, 1);
  }
}

TEST(DefaultReader, KeyboardFillsOnlyWhatTheJoystickLeftOpen) {
  struct Case {
    platform::JoystickReading reading;
    std::set<int> keys;
    Expected want;
  };
  // A keyboard direction is used only where the stick is centred, as in case two. Keyboard buttons
  // are used only when no joystick button is held: X adds 0b0010 in case one but is dropped in
  // case two.
  const Case cases[] = {
      {Stick(0, 32767), {vk::kRight, 'X'}, {kLeft, 4, 0b0010}},
      {Stick(32767, 32767, 1), {vk::kRight, 'X'}, {kRight, 6, 0b0001}},
      {Stick(32767, 65535, 2), {vk::kUp, 'Z'}, {kDown, 8, 0b0010}},
  };
  for (const Case& c : cases) {
    FakeDevices devices;
    devices.joysticks[0] = c.reading;
    devices.keys = c.keys;
    InputState state;
    ReadDefaultInput(state, devices);
    ExpectState(state, c.want);
  }
}

TEST(DefaultReader, MissingJoystickIsTriedEvery120Frames) {
  FakeDevices devices;
  devices.keys = {vk::kLeft};
  InputState state;
  // With no joystick answering, a poll is followed by 120 frames without one, so in 242 frames
  // only frames 1 and 122 poll. The keyboard keeps driving all along.
  for (int frame = 1; frame <= 242; ++frame) {
    ReadDefaultInput(state, devices);
    ExpectState(state, {kLeft, 4, 0});  // the keyboard drives meanwhile
  }
  EXPECT_EQ(devices.joystickReads[0], 2);  // frames 1 and 122
  EXPECT_EQ(state.joystickPresent, 0);

  // Plugged in now: found at the next attempt, frame 243.
  devices.joysticks[0] = Stick(65535, 32767);
  ReadDefaultInput(state, devices);
  EXPECT_EQ(devices.joystickReads[0], 3);
  EXPECT_EQ(state.joystickPresent, 1);
  ExpectState(state, {kRight, 6, 0});
}

TEST(DefaultReader, UnpluggedJoystickLeavesNoStaleDirection) {
  FakeDevices devices;
  devices.joysticks[0] = Stick(0, 32767, 1);
  InputState state;
  ReadDefaultInput(state, devices);
  ExpectState(state, {kLeft, 4, 1});
  // The failed poll leaves neither the last stick direction nor its button in the state. The next
  // frame is a waiting frame and reports nothing as well.
  devices.joysticks.clear();
  ReadDefaultInput(state, devices);
  ExpectState(state, {0, 5, 0});
  ReadDefaultInput(state, devices);  // waiting to retry
  ExpectState(state, {0, 5, 0});
}

TEST(DefaultReader, FlagsChooseTheDevices) {
  FakeDevices devices;
  devices.joysticks[1] = Stick(0, 32767);
  devices.keys = {vk::kDown, 'Z'};

  InputState keyboardOnly;
  // The third argument picks joystick id 1. kReadKeyboard alone never polls it, and kReadJoystick
  // alone ignores the held Down and Z keys.
  ReadDefaultInput(keyboardOnly, devices, 1, kReadKeyboard);
  ExpectState(keyboardOnly, {kDown, 8, 1});
  EXPECT_EQ(devices.joystickReads[1], 0);

  InputState joystickOnly;
  ReadDefaultInput(joystickOnly, devices, 1, kReadJoystick);
  ExpectState(joystickOnly, {kLeft, 4, 0});
}

// Overwrites the first entries of the default table in order, leaving later entries at their
// defaults. It then sets both counts and switches the custom table on.
KeyAssignment Assign(std::initializer_list<KeyEntry> entries, int32_t count, int32_t joysticks) {
  KeyAssignment keys = DefaultKeyAssignment();
  int i = 0;
  for (const KeyEntry& e : entries) keys.entries[i++] = e;
  keys.entryCount = count;
  keys.joystickCount = joysticks;
  keys.customInUse = 1;
  return keys;
}

TEST(CustomReader, OppositeDirectionsGiveTheFirstOnly) {
  struct Case {
    std::set<int> keys;
    Expected want;
  };
  // When both keys of an axis are held the custom reader keeps the first, left or up, rather than
  // cancelling them as the default reader does.
  const Case cases[] = {
      {{vk::kLeft, vk::kRight}, {kLeft, 4, 0}},
      {{vk::kUp, vk::kDown}, {kUp, 2, 0}},
      {{vk::kRight, vk::kDown, 'C'}, {kRight | kDown, 9, 0b0100}},
      {{'Z', 'X', 'C', 'V'}, {0, 5, 0b1111}},
  };
  for (const Case& c : cases) {
    FakeDevices devices;
    devices.keys = c.keys;
    InputState state;
    ReadCustomInput(state, devices, DefaultKeyAssignment());
    ExpectState(state, c.want);
  }
}

TEST(CustomReader, JoystickEntriesMatchStickAndButtons) {
  // Left on the stick, right on button 2, button 1 on joystick button 1 and
  // button 2 on the keyboard's space bar.
  const KeyAssignment keys =
      Assign({{0, kStickLeft, 0}, {0, 2, 0}, {0, kStickUp, 0}, {0, kStickDown, 0},
              {0, 1, 0}, {kKeyboardDevice, vk::kSpace, 0}},
             6, 1);
  struct Case {
    platform::JoystickReading reading;
    std::set<int> keys;
    Expected want;
  };
  const Case cases[] = {
      {Stick(10000, 32767), {}, {kLeft, 4, 0}},
      {Stick(32767, 32767, 1u << 8), {}, {kLeft, 4, 0}},  // button 9 meets code 256
      {Stick(32767, 32767, 0b10), {}, {kRight, 6, 0}},
      {Stick(32767, 55535, 0b1), {vk::kSpace}, {kDown, 8, 0b11}},
      {Stick(32767, 0), {vk::kRight}, {kUp, 2, 0}},
  };
  for (const Case& c : cases) {
    FakeDevices devices;
    devices.joysticks[0] = c.reading;
    devices.keys = c.keys;
    InputState state;
    ReadCustomInput(state, devices, keys);
    ExpectState(state, c.want);
  }
}

TEST(CustomReader, EachJoystickKeepsItsOwnRetry) {
  // Joystick 0 is polled on all 122 frames. Joystick 1 never answers and follows the same
  // 1-then-122 retry as the default reader, with its own counter.
  const KeyAssignment keys = Assign({{0, kStickLeft, 0}, {1, kStickRight, 0}}, 8, 2);
  FakeDevices devices;
  devices.joysticks[0] = Stick(0, 32767);
  InputState state;
  for (int frame = 1; frame <= 122; ++frame) ReadCustomInput(state, devices, keys);
  EXPECT_EQ(devices.joystickReads[0], 122);
  EXPECT_EQ(devices.joystickReads[1], 2);
  EXPECT_EQ(state.customJoysticks[0].present, 1);
  EXPECT_EQ(state.customJoysticks[1].present, 0);
  EXPECT_EQ(state.joystickPresent, 0);  // the default reader's joystick is untouched
  ExpectState(state, {kLeft, 4, 0});
}

TEST(CustomReader, AbsurdCountsAndDevicesStayInBounds) {
  FakeDevices devices;
  devices.keys = {vk::kLeft, 'Z', 'X', 'C', 'V', 0x141};
  for (int id = 0; id < 8; ++id) devices.joysticks[id] = Stick(0, 0, 0xFFFF);
  struct Case {
    int32_t entryCount;
    int32_t joystickCount;
    uint16_t buttons;
    int expectedPolls;
  };
  const Case cases[] = {
      {1000, 100, 0b1111, 8},
      {-1000, -5, 0, 0},
      {6, 1, 0b0011, 1},
      {8, 0, 0b1111, 0},
  };
  for (const Case& c : cases) {
    devices.joystickReads.clear();
    KeyAssignment keys = DefaultKeyAssignment();
    keys.entryCount = c.entryCount;
    keys.joystickCount = c.joystickCount;
    InputState state;
    ReadCustomInput(state, devices, keys);
    ExpectState(state, {kLeft, 4, c.buttons});
    EXPECT_EQ(static_cast<int>(devices.joystickReads.size()), c.expectedPolls);
  }

  // Devices that are neither the keyboard nor a pollable joystick, and key
  // codes beyond the virtual-key range, are never held.
  const KeyAssignment odd = Assign(
      {{9, vk::kLeft, 0}, {-1, kStickRight, 0}, {kKeyboardDevice, 0x141, 0}, {3, kStickDown, 0}},
      4, 2);
  InputState state;
  ReadCustomInput(state, devices, odd);
  ExpectState(state, {0, 5, 0});
}

TEST(FrameInput, CustomFlagChoosesTheReader) {
  // The custom table maps 'A' to left. With customInUse cleared the default reader takes over,
  // where A is no direction and only an arrow key moves.
  KeyAssignment keys = Assign({{kKeyboardDevice, 'A', 0}}, 8, 0);
  FakeDevices devices;
  devices.keys = {'A'};
  InputState state;
  ReadFrameInput(state, devices, keys);
  ExpectState(state, {kLeft, 4, 0});

  keys.customInUse = 0;
  ReadFrameInput(state, devices, keys);
  ExpectState(state, {0, 5, 0});
  devices.keys = {vk::kLeft};
  ReadFrameInput(state, devices, keys);
  ExpectState(state, {kLeft, 4, 0});
}

// The frame record: the keys of text fields and lists as direct keys, the
// wheel and typed text passed in, and the scenes' requests of the last frame
// cleared.
TEST(SceneInput, FillsDirectKeysWheelAndTextAndClearsTheRequests) {
  // Each virtual key is held alone and must set exactly its own direct-key bit.
  const struct {
    int virtualKey;
    uint16_t bit;
  } kKeys[] = {{vk::kReturn, kKeyReturn},       {vk::kEscape, kKeyEscape}, {vk::kBack, kKeyBackspace},
               {vk::kPrior, kKeyPageUp},        {vk::kNext, kKeyPageDown}, {vk::kSpace, kKeySpace},
               {vk::kF1, kKeyF1},               {vk::kLeft, kKeyLeft},     {vk::kRight, kKeyRight},
               {vk::kUp, kKeyUp},               {vk::kDown, kKeyDown},     {vk::kTab, kKeyTab}};
  for (const auto& key : kKeys) {
    FakeDevices devices;
    devices.keys = {key.virtualKey};
    InputContext input;
    input.frame.textInputWanted = true;
    input.frame.dialogOpen = true;
    // The typed text bytes and a wheel of -2 must come through unchanged, and both request flags
    // set beforehand must be cleared.
    ReadSceneInput(input, devices, "\xE5\x90\x8D", -2);
    EXPECT_EQ(input.frame.directKeys, key.bit) << key.virtualKey;
    EXPECT_EQ(input.frame.typedText, "\xE5\x90\x8D");
    EXPECT_EQ(input.frame.mouse.wheel, -2);
    EXPECT_FALSE(input.frame.textInputWanted);
    EXPECT_FALSE(input.frame.dialogOpen);
  }
}

}  // namespace
}  // namespace vh::input
