#include "app/menus/SelectScene.h"

#include <algorithm>
#include <array>

#include "app/menus/MenuDrawing.h"
#include "base/ShiftJis.h"
#include "draw/BitmapList.h"
#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Panels.h"
#include "draw/TextOut.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::app {

namespace {

using base::PlayMode;

// The 16-pixel font is for the file dialog's buttons.
constexpr std::array<int, 4> kSelectBitmaps{draw::kBmpWindow, draw::kBmpFont32, draw::kBmpAccessory,
                                            draw::kBmpFont16};

constexpr int kVisibleRows = 10;
constexpr int kRowStep = 32;
constexpr int kFirstRowY = 128;
constexpr int kCursorX = 32;
constexpr int kLabelX = 64;
constexpr int kScoreX = 352;
constexpr int kMarkX = 544;
constexpr int kEditMenuRows = 3;
// The entries 192..253 that the game's colour cycling rotates at 8 bits.
constexpr int kCycledFirst = 192;
constexpr int kCycledEnd = 254;

constexpr auto kWorldSelect = base::Sjis("^ﾜｰﾙﾄﾞｾﾚｸﾄ@");
constexpr auto kStageSelect = base::Sjis("^ｽﾃｰｼﾞｾﾚｸﾄ@");
constexpr auto kHighScore = base::Sjis("^ﾊｲｽｺｱ@");
constexpr auto kWorldLabel = base::Sjis("^ﾜｰﾙﾄﾞ@");
constexpr auto kStageLabel = base::Sjis("^ｽﾃｰｼﾞ@");
constexpr auto kEditTitle = base::Sjis("^ｴﾃﾞｨｯﾄ@");
constexpr auto kPlayText = base::Sjis("ｱｿﾌﾞ");
constexpr auto kBackText = base::Sjis("ﾓﾄﾞﾙ");

enum EditMenuRow : int { kPlayUserFile = 0, kEdit = 1, kBack = 2 };

}  // namespace

SelectScene::SelectScene(scene::SceneContext& context, MenuRun run)
    : StateScene(context, kSelectBitmaps), run_(std::move(run)) {}

bool SelectScene::ListMode() const {
  return ctx.globals.PlayMode == PlayMode::kNormal || ctx.globals.PlayMode == PlayMode::kHell;
}

int SelectScene::ListLength() const {
  const int count = ctx.globals.PlayMode == PlayMode::kNormal ? run_.record.worldProgress
                                                                 : run_.record.hellProgress;
  return std::clamp(count, 0, stage::kMaxWorlds);
}

void SelectScene::Enter() {
  LoadBitmaps();
  draw::DrawDevice& dd = ctx.draw;
  if (dd.Direct3D == 0) {
    std::copy(dd.TruePalette.begin() + kCycledFirst, dd.TruePalette.begin() + kCycledEnd,
              dd.ShownPalette.begin() + kCycledFirst);
  }
  run_.testPlay = false;
  scroll_ = 0;
  if (ctx.globals.PlayMode == PlayMode::kEditMenu) {
    ctx.menuCursor.row = run_.memory.editMenuRow;
  } else {
    ctx.menuCursor.row = run_.memory.listRow;
    scroll_ = run_.memory.listScroll;
  }
}

void SelectScene::Draw(bool withCursor) {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDDrawWindow(dd, dd.BackBuffer, {1, 1, 638, 478}, dd.SurfaceTable[draw::kBmpWindow], 1, draw::kPalFrame);
  if (ListMode()) DrawList();
  else if (ctx.globals.PlayMode == PlayMode::kEditMenu) DrawEditMenu();
  if (withCursor) DrawMenuCursor(ctx, ctx.menuCursor.x, ctx.menuCursor.y);
}

void SelectScene::DrawList() {
  draw::DrawDevice& dd = ctx.draw;
  const bool worlds = ctx.globals.PlayMode == PlayMode::kNormal;
  DrawText32(ctx, 128, 32, worlds ? kWorldSelect.view() : kStageSelect.view());
  DrawText32(ctx, kScoreX, 96, kHighScore);
  const char* label = worlds ? kWorldLabel.c_str() : kStageLabel.c_str();
  const draw::SurfaceDesc& font = dd.SurfaceTable[draw::kBmpFont32];
  const int shown = std::min(kVisibleRows, ListLength() - scroll_);
  for (int i = 0; i < shown; ++i) {
    const int entry = scroll_ + i;
    const int y = kFirstRowY + kRowStep * i;
    draw::DDPrintf(dd, dd.BackBuffer, {kLabelX, y}, {32, 32}, font, "%s%d", label, entry + 1);
    const int best = worlds ? run_.record.bestScore[entry] : run_.record.bestClearRate[entry];
    draw::DDPrintf(dd, dd.BackBuffer, {kScoreX, y}, {32, 32}, font, "%3d P", best);
    const int cleared = worlds ? run_.record.worldCleared[entry] : run_.record.hellCleared[entry];
    if (cleared != 0) DrawText32(ctx, kMarkX, y, "#");
  }
}

void SelectScene::DrawEditMenu() {
  DrawText32(ctx, 128, 32, kEditTitle);
  DrawText32(ctx, kLabelX, 128, kPlayText);
  DrawText32(ctx, kLabelX, 160, kEditTitle);
  DrawText32(ctx, kLabelX, 192, kBackText);
}

void SelectScene::RunState() {
  switch (Current()) {
    case State::kFadeIn:
      Draw(false);
      if (FadeInStep(ctx)) SetState(State::kSelect);
      break;
    case State::kSelect:
      if (dialog_) {
        Draw(true);
        if (!dialog_->Update()) dialog_.reset();
        break;
      }
      Select();
      if (dialog_ == nullptr) Draw(true);
      break;
    case State::kFadeOut:
      Draw(true);
      if (FadeOutStep(ctx)) FinishLeaving(scene::SceneId::kSelect);
      break;
  }
}

void SelectScene::Select() {
  const input::InputState& state = ctx.input.state;
  input::MenuCursor& cursor = ctx.menuCursor;
  if (ListMode()) {
    input::MoveListCursor(state, cursor, cursor.row, scroll_, kRowStep, kFirstRowY, kCursorX, kVisibleRows,
                          ListLength(), true);
  } else {
    input::MoveMenuCursor(state, cursor, 0, kRowStep, kCursorX, kFirstRowY, 0, kEditMenuRows - 1);
  }
  input::PlayCursorSound(state, input::kCursorSoundHorizontal | input::kCursorSoundVertical, base::SoundId::kCursor,
                         [this](base::SoundId id) { sound::PlaySound(ctx.sound, id); });
  if (CancelPressed(ctx)) {
    sound::PlaySound(ctx.sound, base::SoundId::kCancel);
    cursor.row = static_cast<int>(ctx.globals.PlayMode);
    Leave(scene::SceneId::kTitle);
  } else if (DecidePressed(ctx)) {
    if (ListMode()) DecideInList();
    else DecideInEditMenu();
  }
}

void SelectScene::DecideInList() {
  const int entry = ctx.menuCursor.row + 1;
  const bool worlds = ctx.globals.PlayMode == PlayMode::kNormal;
  const bool loaded = ListLength() > 0 && (worlds ? run_.startWorld(entry) : run_.startHellStage(entry));
  if (!loaded) {
    sound::PlaySound(ctx.sound, base::SoundId::kError);
    return;
  }
  sound::PlaySound(ctx.sound, base::SoundId::kDecide);
  run_.memory.listRow = ctx.menuCursor.row;
  run_.memory.listScroll = scroll_;
  Leave(scene::SceneId::kGame);
}

void SelectScene::DecideInEditMenu() {
  sound::PlaySound(ctx.sound, base::SoundId::kDecide);
  run_.memory.editMenuRow = ctx.menuCursor.row;
  switch (ctx.menuCursor.row) {
    case kPlayUserFile: return OpenUserFile();
    case kEdit:
      if (run_.prepareEditor) run_.prepareEditor();
      return Leave(scene::SceneId::kEdit);
    case kBack:
      ctx.menuCursor.row = static_cast<int>(ctx.globals.PlayMode);
      return Leave(scene::SceneId::kTitle);
    default: return;
  }
}

// A file that does not load has shown its reason; the menu stays.
void SelectScene::OpenUserFile() {
  if (!run_.chooseFile) return;
  scene::FileDialogRequest request;
  request.title = "読み込むファイルの選択";
  request.initialFolder = "user_data\\stg3\\";
  request.filterText = "StageFile ( *.stg3p*;*.rpl3p*;*.stg3_*;*.rpl3_* )";
  request.patterns = "stg3p*;rpl3p*;stg3_*;rpl3_*";
  dialog_ = run_.chooseFile(request, [this](const std::optional<std::filesystem::path>& file) {
    if (file && run_.startUserFile(*file)) Leave(scene::SceneId::kGame);
  });
}

void SelectScene::Leave(scene::SceneId next) {
  ctx.globals.NextScene = next;
  SetState(State::kFadeOut);
}

}  // namespace vh::app
