// Escape's question on its own: which presses answer it, and how.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/quit/QuitQuestion.h"

namespace vh::app {
namespace {

// One frame of input; an empty click means the mouse is not pressed in that frame.
struct Press {
  uint16_t directions = 0;
  uint16_t buttons = 0;
  uint16_t keys = 0;
  std::optional<draw::Point> click;
};

// Directions and buttons go into the held state and keys into the direct keys, while a click sets
// the mouse position and both left and leftPressed, so it reads as held and newly pressed in the
// same frame.
input::FrameInput FrameOf(const Press& p) {
  input::FrameInput f;
  f.state.directions = p.directions;
  f.state.buttons = p.buttons;
  f.directKeys = p.keys;
  if (p.click) {
    f.mouse.x = p.click->x;
    f.mouse.y = p.click->y;
    f.mouse.left = f.mouse.leftPressed = true;
  }
  return f;
}

TEST(QuitQuestion, PressesAnswerItAndWhatWasHeldAtOpeningDoesNot) {
  // The opening input is what is held when the question opens, the frames are stepped in order,
  // and last is the answer expected from the final frame.
  struct Case {
    const char* name;
    Press opening;
    std::vector<Press> frames;
    QuitAnswer last;
  };
  const Press decide{0, input::kButtonDecide, 0, std::nullopt};
  const Press cancel{0, input::kButtonCancel, 0, std::nullopt};
  const Press left{input::kLeft, 0, 0, std::nullopt};
  const Press right{input::kRight, 0, 0, std::nullopt};
  const Press none{};
  const Case cases[] = {
      {"decide at once: the cursor starts on No", none, {decide}, QuitAnswer::kStay},
      {"left, then decide: Yes", none, {left, none, decide}, QuitAnswer::kQuit},
      {"left and right again: No", none, {left, right, decide}, QuitAnswer::kStay},
      {"the arrow keys and Return",
       none,
       {{0, 0, input::kKeyLeft, std::nullopt}, {0, 0, input::kKeyReturn, std::nullopt}},
       QuitAnswer::kQuit},
      {"cancel, even on Yes", none, {left, cancel}, QuitAnswer::kStay},
      {"decide held from play", decide, {decide, decide}, QuitAnswer::kUndecided},
      {"decide held from play, let go and pressed", decide, {none, decide}, QuitAnswer::kStay},
      {"a click on Yes", none, {{0, 0, 0, draw::Point{250, 236}}}, QuitAnswer::kQuit},
      {"a click on No", none, {left, {0, 0, 0, draw::Point{370, 236}}}, QuitAnswer::kStay},
      {"a click beside the buttons", none, {{0, 0, 0, draw::Point{200, 210}}}, QuitAnswer::kUndecided},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh question built from its opening input, which is how a button already
    // held from play can be told apart from a new press.
    QuitQuestion question(FrameOf(c.opening));
    QuitAnswer answer = QuitAnswer::kUndecided;
    for (const Press& p : c.frames) {
      // Every frame before the last must leave the question undecided, so an early answer fails
      // the case instead of being overwritten by later frames.
      ASSERT_EQ(answer, QuitAnswer::kUndecided) << c.name << ": answered before its last frame";
      answer = question.Step(FrameOf(p));
    }
    EXPECT_EQ(answer, c.last) << c.name;
  }
}

}  // namespace
}  // namespace vh::app
