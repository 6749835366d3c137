/*
 * Holds the table the settings dialogs edit. Each stepped setting has a title, a range, and
 * functions to read, step, write and show its value, all passed as double so gravity shares one
 * row type with the integer settings. The list settings carry their menu text and choice range,
 * and the four scroll limits are read and stepped by row. FindStepped and FindList look rows up by
 * Setting, and SettingEdit works through the stepped rows.
 */
#include "editor/SettingsTable.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/ShiftJis.h"

namespace vh::editor {

namespace {

constexpr auto kTimeTitle = base::Sjis("^ﾀｲﾑ@ﾉﾍﾝｺｳ");
constexpr auto kUnlimited = base::Sjis("ﾑｾｲｹﾞﾝ");
constexpr auto kScrollTitle = base::Sjis("^ｽｸﾛｰﾙ@^ｽﾋﾟｰﾄﾞ@");
constexpr auto kFixed = base::Sjis("ｺﾃｲ");
constexpr auto kHeightTitle = base::Sjis("ﾀﾃﾉ^ｻｲｽﾞ@");
constexpr auto kGravityTitle = base::Sjis("ｼﾞｭｳﾘｮｸ");
constexpr auto kHitTestTitle = base::Sjis("ｱﾀﾘﾊﾝﾃｲ^ﾚﾍﾞﾙ@");
constexpr auto kSpeedCap = base::Sjis("\n^ｽﾋﾟｰﾄﾞ@ｾｲｹﾞﾝ ");
constexpr auto kFrameRateTitle = base::Sjis("^ﾌﾚｰﾑﾚｰﾄ@");
constexpr auto kRecommended = base::Sjis("(ｽｲｼｮｳ)");
constexpr auto kAll = base::Sjis("^ｵｰﾙ@");
constexpr auto kBack = base::Sjis("\n ﾓﾄﾞﾙ");
constexpr auto kMinX = base::Sjis(" ﾖｺ^ｽｸﾛｰﾙ@ﾉｻｲｼｮｳﾁ ");
constexpr auto kMaxX = base::Sjis("\n ﾖｺ^ｽｸﾛｰﾙ@ﾉｻｲﾀﾞｲﾁ ");
constexpr auto kMinY = base::Sjis("\n ﾀﾃ^ｽｸﾛｰﾙ@ﾉｻｲｼｮｳﾁ ");
constexpr auto kMaxY = base::Sjis("\n ﾀﾃ^ｽｸﾛｰﾙ@ﾉｻｲﾀﾞｲﾁ ");
// The order of these lines matches the row numbers LimitOf uses.
constexpr std::array<std::string_view, 4> kScrollLines{kMinX.view(), kMaxX.view(), kMinY.view(), kMaxY.view()};
constexpr auto kBackgroundList = base::Sjis(
    "ﾊｲｹｲﾉｾﾝﾀｸ\n ｿｳｹﾞﾝ\n ﾓﾘ\n ｽｲﾁｭｳ\n ﾊｲｷｮ\n ｳﾁｭｳ\n ﾄﾞｳｸﾂ\n ｼﾛ\n ﾔﾐ\n ﾋｶﾘ\n ^ﾊﾟｽﾞﾙ@\n ﾓﾄﾞﾙ");
constexpr auto kWidthList = base::Sjis("ﾖｺﾉ^ﾁｯﾌﾟ@ｽｳ\n 32\n 64\n 128\n 256\n 512\n ﾓﾄﾞﾙ");
constexpr auto kClearList = base::Sjis("^ｸﾘｱ@ｼﾏｽｶ?\n ^ｸﾘｱ@\n ^ﾃﾞﾌｫﾙﾄｸﾘｱ@\n ﾓﾄﾞﾙ");

// snprintf into 32 bytes cuts off any longer text instead of overrunning the buffer.
std::string Number(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// ScrollRangeText passes "%3d" so each limit is right-aligned in three characters.
std::string Number(int value, const char* format = "%d") {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Recommended(bool recommended) { return recommended ? std::string(kRecommended) : std::string(); }

double Wrapping(double value, int step, const StepRange& range) {
  // The value is truncated to int before the wrapping step.
  return StepWrapping(static_cast<int>(value), step, range.lo, range.hi);
}

double TimeLimit(double value, int step, const StepRange&) { return StepTimeLimit(static_cast<int>(value), step); }

// Gravity moves by tenths; the small step is one of them.
double Gravity(double value, int step, const StepRange&) {
  // The small step of 1 becomes 0.1, and the large step of 10 becomes 1.0, which pushes past an
  // end and clamps there: 0.3 + 1.0 gives 0.8.
  return step == 0 ? value : StepGravity(value, step / 10.0);
}

std::string ShowTime(const stage::StageSettings&, double value) {
  return value == stage::kUnlimitedTime ? std::string(kUnlimited) : Number(static_cast<int>(value));
}

std::string ShowScroll(const stage::StageSettings&, double value) {
  return value == stage::kFixedScroll ? std::string(kFixed) : Number(static_cast<int>(value));
}

std::string ShowPlain(const stage::StageSettings&, double value) { return Number(static_cast<int>(value)); }

std::string ShowGravity(const stage::StageSettings&, double value) {
  constexpr int kRecommendedGravityTenths = 4;
  // StepGravity keeps the value on tenths, so 0.4 times 10 truncates to 4 and is marked as
  // recommended.
  return Number("%.1f", value) + Recommended(static_cast<int>(value * 10) == kRecommendedGravityTenths);
}

// Levels above ten read as their sub-steps; the speed cap they give follows.
std::string ShowHitTest(const stage::StageSettings& settings, double value) {
  constexpr int kHitTestSubStepLevels = 10;
  constexpr int kRecommendedHitTest = 10;
  const int level = static_cast<int>(value);
  // Worked examples: level 13 shows 3, level 11 shows 1, and level 10 shows 10 with the
  // recommended mark. The speed cap is read from the settings, which the row's writer passes
  // through UpdateDerivedPhysics.
  const int shown = level > kHitTestSubStepLevels ? level - kHitTestSubStepLevels : level;
  return Number(shown) + Recommended(level == kRecommendedHitTest) + std::string(kSpeedCap) +
         Number("%.0f", settings.speedCap);
}

std::string ShowFrameRate(const stage::StageSettings&, double value) {
  constexpr int kRecommendedFrameRate = 60;
  return Number(static_cast<int>(value)) + Recommended(static_cast<int>(value) == kRecommendedFrameRate);
}

// The height row has no writer, so SettingEdit holds its value until the caller applies it. The
// two scroll rows share a title and range. The hit-test writer goes through UpdateDerivedPhysics
// instead of setting a single field.
constexpr std::array<SteppedSetting, 7> kStepped{{
    {Setting::kTime, kTimeTitle.view(), kTimeLimitRange,
     [](const stage::StageSettings& s) -> double { return s.timeLimit; }, TimeLimit,
     [](stage::StageSettings& s, double v) { s.timeLimit = static_cast<int32_t>(v); }, ShowTime},
    {Setting::kAutoScrollX, kScrollTitle.view(), kAutoScrollRange,
     [](const stage::StageSettings& s) -> double { return s.autoScrollX; }, Wrapping,
     [](stage::StageSettings& s, double v) { s.autoScrollX = static_cast<int32_t>(v); }, ShowScroll},
    {Setting::kAutoScrollY, kScrollTitle.view(), kAutoScrollRange,
     [](const stage::StageSettings& s) -> double { return s.autoScrollY; }, Wrapping,
     [](stage::StageSettings& s, double v) { s.autoScrollY = static_cast<int32_t>(v); }, ShowScroll},
    {Setting::kHeight, kHeightTitle.view(), kHeightRange,
     [](const stage::StageSettings& s) -> double { return s.heightChips; }, Wrapping, nullptr, ShowPlain},
    {Setting::kGravity, kGravityTitle.view(), kGravityTenthsRange,
     [](const stage::StageSettings& s) { return s.gravity; }, Gravity,
     [](stage::StageSettings& s, double v) { s.gravity = v; }, ShowGravity},
    {Setting::kHitTest, kHitTestTitle.view(), kHitTestRange,
     [](const stage::StageSettings& s) -> double { return s.hitTestLevel; }, Wrapping,
     [](stage::StageSettings& s, double v) { stage::UpdateDerivedPhysics(s, static_cast<int>(v)); }, ShowHitTest},
    {Setting::kFrameRate, kFrameRateTitle.view(), kFrameRateRange,
     [](const stage::StageSettings& s) -> double { return s.frameRate; }, Wrapping,
     [](stage::StageSettings& s, double v) { s.frameRate = static_cast<int32_t>(v); }, ShowFrameRate},
}};

// Each list opens on its last entry, "back".
constexpr std::array<ListSetting, 3> kLists{{
    {Setting::kBackground, kBackgroundList.view(), 1, stage::kBackgroundCount, ListChoice::kBackground},
    {Setting::kWidth, kWidthList.view(), 1, 5, ListChoice::kWidth},
    {Setting::kClear, kClearList.view(), 1, 2, ListChoice::kClear},
}};

// The limit of list row 0..3, for reading or for stepping.
template <class Settings>
auto& LimitOf(Settings& settings, int row) {
  // Any row other than 0..2 selects scrollMaxY. A const settings object gives a read-only
  // reference, and a non-const one gives a writable one.
  switch (row) {
    case 0: return settings.scrollMinX;
    case 1: return settings.scrollMaxX;
    case 2: return settings.scrollMinY;
    default: return settings.scrollMaxY;
  }
}

template <class Row>
const Row* Find(std::span<const Row> rows, Setting setting) {
  // The projection on `setting` returns the first matching row, or nullptr when there is none.
  const auto found = std::ranges::find(rows, setting, &Row::setting);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

std::span<const SteppedSetting> SteppedSettings() { return kStepped; }

std::span<const ListSetting> ListSettings() { return kLists; }

const SteppedSetting* FindStepped(Setting setting) { return Find(SteppedSettings(), setting); }

const ListSetting* FindList(Setting setting) { return Find(ListSettings(), setting); }

// The result refers into `settings`, so the caller steps the limit in place.
int32_t& ScrollLimit(stage::StageSettings& settings, int row) { return LimitOf(settings, row); }

StepRange ScrollLimitRangeOf(const stage::StageSettings& settings, int row) {
  // Rows 0 and 1 are horizontal and bounded by the map width less the screen width, while rows 2
  // and 3 use the heights.
  const bool horizontal = row < 2;
  return horizontal ? ScrollLimitRange(settings.widthChips, stage::kScreenWidthChips)
                    : ScrollLimitRange(settings.heightChips, stage::kScreenHeightChips);
}

std::string ScrollRangeText(const stage::StageSettings& settings) {
  std::string text;
  for (int row = 0; row < 4; ++row) {
    const int value = LimitOf(settings, row);
    text += std::string(kScrollLines[static_cast<size_t>(row)]) +
            (value == stage::kNoScrollLimit ? std::string(kAll) : Number(value, "%3d"));
  }
  return text + std::string(kBack);
}

}  // namespace vh::editor
