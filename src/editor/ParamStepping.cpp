#include "editor/ParamStepping.h"

#include <algorithm>

#include "editor/SettingsSteps.h"

namespace vh::editor {

namespace {

constexpr int kKeep = stage::kKeepsPlayerValue;

// Unsigned bytes: a step off an end wraps; any other sum wraps modulo 256
// as the byte would, and is then held inside the range.
int StepUnsigned(int value, int step, int lo, int hi) {
  if (step > 0 && value == hi) return lo;
  if (step < 0 && value == lo) return hi;
  return std::clamp(((value + step) % 256 + 256) % 256, lo, hi);
}

// The keep setting sits between `last` and `first`, the two values at either
// side of the gap: stepping down from first or up from last reaches it, and
// it leaves towards last going down and towards first going up. Returns
// false when the step is not one of these four.
bool StepAroundKeep(int value, int step, int first, int last, int& out) {
  if (step < 0 && value == first) out = kKeep;
  else if (step < 0 && value == kKeep) out = last;
  else if (step > 0 && value == last) out = kKeep;
  else if (step > 0 && value == kKeep) out = first;
  else return false;
  return true;
}

int StepWithKeep(int value, int step, int lo, int hi) {
  const bool hasNegatives = lo < 0;
  const int first = hasNegatives ? 0 : lo;
  const int last = hasNegatives ? -1 : hi;
  int out = 0;
  if (StepAroundKeep(value, step, first, last, out)) return out;
  out = StepWrapping(value, step, lo, hi);
  // With negative values the gap lies inside the range, so a step across
  // it stops on the keep setting.
  if (hasNegatives && ((value >= 0 && out < 0) || (value <= -1 && out > -1))) return kKeep;
  return out;
}

}  // namespace

int StepParamValue(int value, int step, const stage::ParamDesc& desc, stage::ParamWidth width) {
  if (!desc.Applicable() || desc.IsMessage() || width == stage::ParamWidth::Message) return value;
  if (width == stage::ParamWidth::UnsignedByte) return StepUnsigned(value, step, desc.min, desc.max);
  if (desc.def == kKeep) return StepWithKeep(value, step, desc.min, desc.max);
  return StepWrapping(value, step, desc.min, desc.max);
}

}  // namespace vh::editor
