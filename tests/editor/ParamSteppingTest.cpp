/*
 * Checks StepParamValue, which moves a parameter value by a signed step within the range of its
 * ParamDesc. The rule depends on the field's width and on whether the field can keep the player's
 * value. The ranges come from the stage's describe functions for fixed item, enemy and shot
 * objects.
 */
#include "editor/ParamStepping.h"

#include <gtest/gtest.h>

namespace vh::editor {
namespace {

using stage::ParamWidth;

struct StepCase {
  const char* what;
  stage::ParamDesc desc;
  ParamWidth width;
  int value;
  int step;
  int expected;
};

const stage::ItemDef kItem{};
// An enemy moving left and right, so its speed applies.
const stage::CharDef kEnemy = [] {
  stage::CharDef c{};
  c.kind = stage::kCharEnemy;
  c.moveType = 2;
  return c;
}();
// Action type 1, so the shot count row applies.
const stage::ActionDef kShot = [] {
  stage::ActionDef a{};
  a.actionType = 1;
  return a;
}();

TEST(ParamStepping, EachKindOfFieldStepsByItsRule) {
  constexpr ParamWidth S = ParamWidth::SignedByte;
  constexpr ParamWidth U = ParamWidth::UnsignedByte;
  const stage::ParamDesc scrollX = stage::DescribeItemParam(kItem, 19);   // -120..121, keep
  const stage::ParamDesc itemScale = stage::DescribeItemParam(kItem, 11); // 1..10, keep
  const stage::ParamDesc hp = stage::DescribeCharParam(kEnemy, 8);        // unsigned 1..255
  const stage::ParamDesc speed = stage::DescribeCharParam(kEnemy, 14);    // -20..20
  const stage::ParamDesc count = stage::DescribeActionParam(stage::kCharEnemy, kShot, 16);  // 1..127
  ASSERT_EQ(scrollX.def, stage::kKeepsPlayerValue);
  ASSERT_EQ(itemScale.def, stage::kKeepsPlayerValue);
  ASSERT_EQ(count.max, 127);
  ASSERT_EQ(speed.min, -20);
  // Signed fields stop at an end when the step passes it, but wrap to the other end when the step
  // starts there. Unsigned fields wrap modulo 256, so 5 - 10 gives -5 + 256 = 251, and from
  // exactly 255 or 1 they wrap to the other end of 1 to 255.
  const StepCase cases[] = {
      {"signed top wraps to the bottom", speed, S, 20, 1, -20},
      {"signed bottom wraps to the top by any step", speed, S, -20, -10, 20},
      {"signed large step stops at the top", speed, S, 15, 10, 20},
      {"signed inside", speed, S, 3, -10, -7},
      {"signed sum past 127 goes to the top", count, S, 120, 10, 127},
      {"signed 127 wraps", count, S, 127, 1, 1},
      {"unsigned sum modulo 256", hp, U, 250, 10, 4},
      {"unsigned difference modulo 256", hp, U, 5, -10, 251},
      {"unsigned top wraps", hp, U, 255, 1, 1},
      {"unsigned bottom wraps", hp, U, 1, -10, 255},
      {"keep: negatives, -1 up", scrollX, S, -1, 1, -127},
      {"keep: negatives, keep up", scrollX, S, -127, 1, 0},
      {"keep: negatives, 0 down", scrollX, S, 0, -1, -127},
      {"keep: negatives, keep down", scrollX, S, -127, -10, -1},
      {"keep: negatives, crossing down", scrollX, S, 5, -10, -127},
      {"keep: negatives, crossing up", scrollX, S, -5, 10, -127},
      {"keep: negatives, top wraps across", scrollX, S, 121, 1, -127},
      {"keep: negatives, inside", scrollX, S, 50, 10, 60},
      {"keep: non-negative, max up", itemScale, S, 10, 1, -127},
      {"keep: non-negative, keep up", itemScale, S, -127, 1, 1},
      {"keep: non-negative, min down", itemScale, S, 1, -10, -127},
      {"keep: non-negative, keep down", itemScale, S, -127, -1, 10},
      {"keep: non-negative, large step stops", itemScale, S, 5, 10, 10},
      {"not applicable stays", stage::ParamDesc{}, S, 0, 1, 0},
      {"message does not step", stage::DescribeItemParam(kItem, stage::kMessageParam), ParamWidth::Message, 0, 1, 0},
  };
  for (const StepCase& c : cases) EXPECT_EQ(StepParamValue(c.value, c.step, c.desc, c.width), c.expected) << c.what;
}

}  // namespace
}  // namespace vh::editor
