// The stage settings dialogs: the stepped values (time, auto-scroll, height,
// gravity, hit-test level, frame rate), the scroll-range list, the choice
// lists (background, width, clear) and the music file.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/ShiftJis.h"
#include "editor/SettingsSteps.h"
#include "editor/StoredPath.h"
#include "editor/scene/EditScene.h"
#include "input/FrameInput.h"
#include "scene/MenuSteps.h"
#include "scene/StageBackground.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::editor {

namespace {

using State = EditScene::State;

// Placed between every stepped setting's title and its value by Stepped.
constexpr auto kChangeByKeys = base::Sjis("\n(ｼﾞｮｳｹﾞﾃﾞﾍﾝｺｳ)\n   ");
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
// In the same order as ScrollLimit's rows 0 to 3.
constexpr std::array<std::string_view, 4> kScrollLines{kMinX.view(), kMaxX.view(), kMinY.view(), kMaxY.view()};
constexpr auto kBackgroundList = base::Sjis(
    "ﾊｲｹｲﾉｾﾝﾀｸ\n ｿｳｹﾞﾝ\n ﾓﾘ\n ｽｲﾁｭｳ\n ﾊｲｷｮ\n ｳﾁｭｳ\n ﾄﾞｳｸﾂ\n ｼﾛ\n ﾔﾐ\n ﾋｶﾘ\n ^ﾊﾟｽﾞﾙ@\n ﾓﾄﾞﾙ");
constexpr auto kWidthList = base::Sjis("ﾖｺﾉ^ﾁｯﾌﾟ@ｽｳ\n 32\n 64\n 128\n 256\n 512\n ﾓﾄﾞﾙ");
constexpr auto kClearList = base::Sjis("^ｸﾘｱ@ｼﾏｽｶ?\n ^ｸﾘｱ@\n ^ﾃﾞﾌｫﾙﾄｸﾘｱ@\n ﾓﾄﾞﾙ");
// The list row after the four limits; the list opens on it.
constexpr int kScrollBackRow = 4;
// Hit-test levels above this number are shown less this number, so level 13 reads as 3.
constexpr int kHitTestSubStepLevels = 10;
constexpr int kRecommendedHitTest = 10;
constexpr int kRecommendedFrameRate = 60;
constexpr int kRecommendedGravityTenths = 4;

// snprintf cuts anything past 31 characters, so the string always ends within the buffer.
std::string Number(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Number(int value, const char* format = "%d") {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Stepped(std::string_view title, const std::string& value) {
  return std::string(title) + std::string(kChangeByKeys) + value;
}

// These seven states go to StepValue; the scroll range and the choice lists are handled elsewhere.
bool Stepping(State state) {
  return state == State::kTime || state == State::kAutoScrollX || state == State::kAutoScrollY ||
         state == State::kHeight || state == State::kGravity || state == State::kHitTest ||
         state == State::kFrameRate;
}

// The scroll limit of list row 0..3, for reading or for stepping.
template <class Settings>
auto& ScrollLimit(Settings& settings, int row) {
  switch (row) {
    case 0: return settings.scrollMinX;
    case 1: return settings.scrollMaxX;
    case 2: return settings.scrollMinY;
    default: return settings.scrollMaxY;
  }
}

std::string ScrollRangeText(const stage::StageSettings& settings) {
  std::string text;
  for (int row = 0; row < 4; ++row) {
    const int value = ScrollLimit(settings, row);
    // A limit equal to kNoScrollLimit shows as kAll; any other value is padded to three
    // characters, for example " 16".
    text += std::string(kScrollLines[static_cast<size_t>(row)]) +
            (value == stage::kNoScrollLimit ? std::string(kAll) : Number(value, "%3d"));
  }
  return text + std::string(kBack);
}

}  // namespace

// Keeps what a cancel must restore: savedValue_ for the integer settings and savedGravity_ for
// gravity. Height is edited in editedValue_ and applied only on decide. scrollLimit_ = -1 puts the
// scroll list back in row-choosing mode.
void EditScene::OpenSettings(State state) {
  stage::StageSettings& settings = ctx.stage.settings;
  GoTo(state);
  scrollLimit_ = -1;
  switch (state) {
    case State::kTime: savedValue_ = settings.timeLimit; break;
    case State::kAutoScrollX: savedValue_ = settings.autoScrollX; break;
    case State::kAutoScrollY: savedValue_ = settings.autoScrollY; break;
    case State::kHeight: editedValue_ = settings.heightChips; break;
    case State::kGravity: savedGravity_ = settings.gravity; break;
    case State::kHitTest: savedValue_ = settings.hitTestLevel; break;
    case State::kFrameRate: savedValue_ = settings.frameRate; break;
    // The third argument is the starting cursor, the same argument ScrollRange uses to keep the
    // cursor.
    case State::kScrollRange: menu_ = TextMenu(ScrollRangeText(settings), 0, kScrollBackRow); break;
    case State::kBackground: menu_ = TextMenu(kBackgroundList, 1, stage::kBackgroundCount); break;
    case State::kWidth: menu_ = TextMenu(kWidthList, 1, 5); break;
    case State::kClear: menu_ = TextMenu(kClearList, 1, 2); break;
    case State::kMusic: {
      // With no file chooser, the setting returns to the main menu unchanged.
      if (!run_.chooseFile) return FinishSettings();
      const scene::FileDialogRequest request{.title = "読み込むファイルの選択",
                                             .initialFolder = "midi",
                                             .patterns = "*.mid",
                                             .filterText = "MidiFile ( *.mid )"};
      // bgmPath changes only when a file was chosen and StoredPath gives a path for it; snprintf
      // cuts a longer path to fit the buffer.
      modal_ = run_.chooseFile(request, [this](const std::optional<std::filesystem::path>& file) {
        const std::optional<std::string> stored = file ? StoredPath(*file) : std::nullopt;
        if (stored) std::snprintf(ctx.stage.settings.bgmPath, sizeof ctx.stage.settings.bgmPath, "%s", stored->c_str());
      });
      // The state returns to the main menu at once, and the chooser runs as the modal on top of
      // it.
      return FinishSettings();
    }
    default: return;
  }
}

void EditScene::RunSettings() {
  DrawEditor();
  if (Stepping(Current())) return StepValue();
  if (Current() == State::kScrollRange) return ScrollRange();
  ChoiceList();
}

// Runs every frame: applies the held directions to the setting, rebuilds the text and a fresh menu
// from it, then checks decide and cancel. Every setting except height changes live while stepping.
void EditScene::StepValue() {
  stage::StageSettings& settings = ctx.stage.settings;
  const uint16_t directions = ctx.input.state.directions;
  std::string text;
  switch (Current()) {
    case State::kTime:
      // Time moves in steps of 10 and 100; the other settings move in 1 and 10.
      settings.timeLimit = StepTimeLimit(settings.timeLimit, StepOf(directions, 10, 100));
      text = Stepped(kTimeTitle, settings.timeLimit == stage::kUnlimitedTime ? std::string(kUnlimited)
                                                                               : Number(settings.timeLimit));
      break;
    case State::kAutoScrollX:
    case State::kAutoScrollY: {
      int32_t& value = Current() == State::kAutoScrollX ? settings.autoScrollX : settings.autoScrollY;
      value = StepWrapping(value, StepOf(directions, 1, 10), kAutoScrollRange.lo, kAutoScrollRange.hi);
      text = Stepped(kScrollTitle, value == stage::kFixedScroll ? std::string(kFixed) : Number(value));
      break;
    }
    case State::kHeight:
      editedValue_ = StepWrapping(editedValue_, StepOf(directions, 1, 10), kHeightRange.lo, kHeightRange.hi);
      text = Stepped(kHeightTitle, Number(editedValue_));
      break;
    case State::kGravity: {
      const int step = StepOf(directions, 1, 10);
      // The integer step counts tenths, so a step of 1 adds 0.1 to gravity.
      if (step != 0) settings.gravity = StepGravity(settings.gravity, step / 10.0);
      // The product is cut toward zero to whole tenths before it is compared.
      const bool recommended = static_cast<int>(settings.gravity * 10) == kRecommendedGravityTenths;
      text = Stepped(kGravityTitle, Number("%.1f", settings.gravity) + (recommended ? std::string(kRecommended) : ""));
      break;
    }
    case State::kHitTest: {
      const int level = StepWrapping(settings.hitTestLevel, StepOf(directions, 1, 10), kHitTestRange.lo,
                                     kHitTestRange.hi);
      // The level is written only through this call, which also recomputes speedCap, shown below
      // it.
      if (level != settings.hitTestLevel) stage::UpdateDerivedPhysics(settings, level);
      // For example, level 13 shows as 3 and level 10 as 10.
      const int shown = level > kHitTestSubStepLevels ? level - kHitTestSubStepLevels : level;
      text = Stepped(kHitTestTitle, Number(shown) + (level == kRecommendedHitTest ? std::string(kRecommended) : "")) +
             std::string(kSpeedCap) + Number("%.0f", settings.speedCap);
      break;
    }
    default:
      settings.frameRate = StepWrapping(settings.frameRate, StepOf(directions, 1, 10), kFrameRateRange.lo,
                                        kFrameRateRange.hi);
      text = Stepped(kFrameRateTitle,
                     Number(settings.frameRate) + (settings.frameRate == kRecommendedFrameRate ? std::string(kRecommended) : ""));
      break;
  }
  // The cursor sound plays on every frame a direction is held, not just when the value changes.
  if (directions != 0) Play(base::SoundId::kCursor);
  menu_ = TextMenu(text, 3, 0);
  menu_.Draw(ctx, false);
  if (scene::DecidePressed(ctx)) {
    Play(base::SoundId::kDecide);
    // The stage is resized only when the new height differs. Free memory counts as unlimited
    // without a callback. The view and cursor go back to the top whether or not the resize worked.
    if (Current() == State::kHeight && editedValue_ != settings.heightChips) {
      const uint64_t free = run_.freeMemoryBytes ? run_.freeMemoryBytes() : std::numeric_limits<uint64_t>::max();
      const stage::ResizeResult resized = stage::ResizeStageHeight(ctx.stage, ctx.palette, editedValue_, free);
      if (!resized.ok) ShowFailure(resized.message);
      viewY_ = cursorY_ = 0;
    }
    FinishSettings();
  } else if (scene::CancelPressed(ctx)) {
    Play(base::SoundId::kCancel);
    // Height needs nothing here, since editedValue_ never reached the settings.
    switch (Current()) {
      case State::kTime: settings.timeLimit = savedValue_; break;
      case State::kAutoScrollX: settings.autoScrollX = savedValue_; break;
      case State::kAutoScrollY: settings.autoScrollY = savedValue_; break;
      case State::kGravity: settings.gravity = savedGravity_; break;
      // Restored through the same call, so the derived values return with the level.
      case State::kHitTest: stage::UpdateDerivedPhysics(settings, savedValue_); break;
      case State::kFrameRate: settings.frameRate = savedValue_; break;
      default: break;
    }
    FinishSettings();
  }
}

// Has two modes: with scrollLimit_ at 0 or above, that limit is being stepped; otherwise the list
// chooses a row. Rows 0 and 1 are horizontal and use the stage width against the screen width;
// rows 2 and 3 use the heights.
void EditScene::ScrollRange() {
  stage::StageSettings& settings = ctx.stage.settings;
  if (scrollLimit_ >= 0) {
    int32_t& value = ScrollLimit(settings, scrollLimit_);
    const bool horizontal = scrollLimit_ < 2;
    const StepRange range = horizontal ? ScrollLimitRange(settings.widthChips, stage::kScreenWidthChips)
                                       : ScrollLimitRange(settings.heightChips, stage::kScreenHeightChips);
    const uint16_t directions = ctx.input.state.directions;
    value = StepWrapping(value, StepOf(directions, range.small, range.large), range.lo, range.hi);
    if (directions != 0) Play(base::SoundId::kCursor);
    // Both keys are read before acting. A cancel restores the value held from entry, and either
    // key ends the editing mode.
    const bool decided = scene::DecidePressed(ctx), cancelled = scene::CancelPressed(ctx);
    if (cancelled) value = savedValue_;
    if (decided || cancelled) {
      Play(decided ? base::SoundId::kDecide : base::SoundId::kCancel);
      scrollLimit_ = -1;
    }
    // The list is rebuilt every frame with its cursor kept, so the edited value shows as it
    // changes.
    menu_ = TextMenu(ScrollRangeText(settings), 0, menu_.Cursor());
    menu_.Draw(ctx);
    return;
  }
  menu_.Draw(ctx);
  const TextMenu::Outcome outcome = menu_.Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  if (outcome == TextMenu::Outcome::kCancelled || menu_.Cursor() == kScrollBackRow) {
    Play(outcome == TextMenu::Outcome::kCancelled ? base::SoundId::kCancel : base::SoundId::kDecide);
    return FinishSettings();
  }
  Play(base::SoundId::kDecide);
  // Entering a limit keeps its value for a later cancel.
  scrollLimit_ = menu_.Cursor();
  savedValue_ = ScrollLimit(settings, scrollLimit_);
}

void EditScene::ChoiceList() {
  menu_.Draw(ctx);
  const TextMenu::Outcome outcome = menu_.Update(ctx);
  if (outcome == TextMenu::Outcome::kNone) return;
  const int choice = menu_.Cursor();
  // The last choice of every list is the way back, as is cancel; neither changes anything.
  if (outcome == TextMenu::Outcome::kCancelled || choice == menu_.Choices() - 1) {
    Play(outcome == TextMenu::Outcome::kCancelled ? base::SoundId::kCancel : base::SoundId::kDecide);
    return FinishSettings();
  }
  Play(base::SoundId::kDecide);
  stage::Stage& stage = ctx.stage;
  switch (Current()) {
    case State::kBackground:
      stage.settings.backgroundIndex = choice;
      // The new background is loaded at once so that it shows behind the menu.
      scene::LoadStageBackground(ctx, background_, stage.settings);
      break;
    case State::kWidth: {
      const uint64_t free = run_.freeMemoryBytes ? run_.freeMemoryBytes() : std::numeric_limits<uint64_t>::max();
      // Choice i gives kMinWidthChips shifted left by i, so choice 2 is four times the minimum
      // width.
      const stage::ResizeResult resized = stage::ResizeStageWidth(stage, ctx.palette, stage::kMinWidthChips << choice, free);
      if (!resized.ok) ShowFailure(resized.message);
      // The view and cursor return to the first column even when the resize failed.
      viewX_ = cursorX_ = 0;
      break;
    }
    default:
      // Choice 0 runs ClearMap; choice 1 runs ClearMapDefault.
      if (choice == 0) stage::ClearMap(stage, ctx.palette);
      else stage::ClearMapDefault(stage, ctx.palette);
      break;
  }
  FinishSettings();
}

// The main menu cursor is the state number minus 2, so kWidth (10) returns to cursor 8.
void EditScene::FinishSettings() { EnterMainMenu(static_cast<int>(Current()) - 2); }

}  // namespace vh::editor
