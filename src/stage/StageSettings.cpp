#include "stage/StageSettings.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace vh::stage {

StageSettings NewStageSettings() {
  StageSettings s;
  std::memset(&s, 0, sizeof s);
  s.backgroundIndex = 0;
  s.widthChips = kMinWidthChips;
  s.widthShift = 5;
  s.widthPixels = kMinWidthChips * kChipPixels;
  s.heightChips = kMinHeightChips;
  s.heightPixels = kMinHeightChips * kChipPixels;
  s.timeLimit = kUnlimitedTime;
  s.gravity = 0.4;
  s.frameRate = 60;
  s.scrollMinX = s.scrollMaxX = s.scrollMinY = s.scrollMaxY = kNoScrollLimit;
  UpdateDerivedPhysics(s, 10);
  return s;
}

void UpdateDerivedPhysics(StageSettings& s, int level) {
  const bool keepsFrameCap = level >= 11 && level <= 19;
  s.hitTestLevel = level;
  s.subSteps = keepsFrameCap ? level - 10 : level;
  const double steps = s.subSteps;
  s.subStepsAsDouble = steps;
  s.subStepsSquared = steps * steps;
  s.speedCap = keepsFrameCap ? 60.0 : steps * 6.0;
  s.speedCapPerSubStep = s.speedCap / steps;
  s.subStepsTimes6 = s.subSteps * 6;
  s.subStepsTimes30 = s.subSteps * 30;
  s.gravityPerSubStep = s.gravity / s.subStepsSquared;
}

namespace {

// Gravity is stepped by 0.1 in the editor, so a stored value may be a sum
// that misses the end of the range by a rounding error.
constexpr double kGravitySlack = 1e-9;

std::string OutsideRange(const char* what, int value, int lo, int hi) {
  return std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
         std::to_string(hi);
}

bool Within(int value, int lo, int hi) { return value >= lo && value <= hi; }

std::string SizeFault(const StageSettings& s) {
  const int shift = ShiftOfWidth(s.widthChips);
  if (s.widthChips < kMinWidthChips || s.widthChips > kMaxWidthChips || shift < 0)
    return "width " + std::to_string(s.widthChips) + " chips is not a power of two in 32..512";
  if (s.widthShift != shift)
    return "width shift " + std::to_string(s.widthShift) + " does not match the width " +
           std::to_string(s.widthChips);
  if (!Within(s.heightChips, kMinHeightChips, kMaxHeightChips))
    return "height " + std::to_string(s.heightChips) + " chips is outside 15..512";
  if (s.widthPixels != s.widthChips * kChipPixels || s.heightPixels != s.heightChips * kChipPixels)
    return "the size in pixels does not match the size in chips";
  return {};
}

std::string ScrollLimitFault(const StageSettings& s) {
  const int lastX = s.widthChips - kScreenWidthChips;
  const int lastY = s.heightChips - kScreenHeightChips;
  if (!Within(s.scrollMinX, kNoScrollLimit, lastX)) return OutsideRange("smallest horizontal scroll", s.scrollMinX, -1, lastX);
  if (!Within(s.scrollMaxX, kNoScrollLimit, lastX)) return OutsideRange("largest horizontal scroll", s.scrollMaxX, -1, lastX);
  if (!Within(s.scrollMinY, kNoScrollLimit, lastY)) return OutsideRange("smallest vertical scroll", s.scrollMinY, -1, lastY);
  if (!Within(s.scrollMaxY, kNoScrollLimit, lastY)) return OutsideRange("largest vertical scroll", s.scrollMaxY, -1, lastY);
  return {};
}

}  // namespace

// Per field, what a reader does with a stored value:
// | Field                      | Range                     | Outside it                          |
// |----------------------------|---------------------------|-------------------------------------|
// | widthChips, heightChips    | 32..512 (power of 2), 15..512 | refused, as are shift and pixels that do not match |
// | backgroundIndex            | 0..9                      | refused (indexes the pictures)      |
// | timeLimit                  | 10..601 (601 = unlimited) | refused                             |
// | autoScrollX, autoScrollY   | -120..121 (121 = fixed)   | refused                             |
// | gravity                    | finite, 0.1..0.8          | refused                             |
// | frameRate                  | 30..120                   | refused; older files: clamped       |
// | hitTestLevel               | 1..19                     | refused (sets the sub-steps)        |
// | scrollMin/MaxX, Y          | -1..last screen position  | refused                             |
// | derived fields 320..375    | -                         | never read: recomputed              |
// | bgmPath                    | NUL inside 260 bytes      | terminated in its last byte         |
// initialFlags (any of the 32 bits), the padding and the reserved bytes are
// carried as stored.
std::string SettingsFault(const StageSettings& s) {
  if (std::string fault = SizeFault(s); !fault.empty()) return fault;
  if (!Within(s.backgroundIndex, 0, kBackgroundCount - 1))
    return OutsideRange("background", s.backgroundIndex, 0, kBackgroundCount - 1);
  if (!Within(s.timeLimit, kMinTimeLimit, kUnlimitedTime))
    return OutsideRange("time limit", s.timeLimit, kMinTimeLimit, kUnlimitedTime);
  if (!Within(s.autoScrollX, -kMaxAutoScroll, kFixedScroll))
    return OutsideRange("horizontal auto-scroll", s.autoScrollX, -kMaxAutoScroll, kFixedScroll);
  if (!Within(s.autoScrollY, -kMaxAutoScroll, kFixedScroll))
    return OutsideRange("vertical auto-scroll", s.autoScrollY, -kMaxAutoScroll, kFixedScroll);
  if (!std::isfinite(s.gravity)) return "gravity is not a number";
  if (s.gravity < kMinGravity - kGravitySlack || s.gravity > kMaxGravity + kGravitySlack)
    return "gravity " + std::to_string(s.gravity) + " is outside 0.1..0.8";
  if (!Within(s.frameRate, kMinFrameRate, kMaxFrameRate))
    return OutsideRange("frame rate", s.frameRate, kMinFrameRate, kMaxFrameRate);
  if (!Within(s.hitTestLevel, kMinHitTestLevel, kMaxHitTestLevel))
    return OutsideRange("hit-test level", s.hitTestLevel, kMinHitTestLevel, kMaxHitTestLevel);
  return ScrollLimitFault(s);
}

int ShiftOfWidth(int widthChips) {
  if (widthChips <= 0 || !std::has_single_bit(static_cast<unsigned>(widthChips))) return -1;
  return std::countr_zero(static_cast<unsigned>(widthChips));
}

}  // namespace vh::stage
