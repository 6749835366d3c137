/*
 * Runs the select screen in three states: fade in with the menu drawn without a cursor, select,
 * and fade out to the scene in NextScene. Entering loads the bitmaps, clears the test-play flag,
 * builds the menu model for the play mode the title chose and restores the remembered cursor row.
 * Each select frame steps the model, plays its sounds in order and carries out the request. While
 * a file dialog is open, the dialog takes the frames instead.
 */
#include "app/menus/SelectScene.h"

#include <algorithm>
#include <array>

#include "app/menus/MenuDrawing.h"
#include "app/menus/SelectView.h"
#include "draw/BitmapList.h"
#include "draw/DrawDevice.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::app {

namespace {

// The 16-pixel font is for the file dialog's buttons.
constexpr std::array<int, 4> kSelectBitmaps{draw::kBmpWindow, draw::kBmpFont32, draw::kBmpAccessory,
                                            draw::kBmpFont16};

// The entries 192..253 that the game's colour cycling rotates at 8 bits.
constexpr int kCycledFirst = 192;
constexpr int kCycledEnd = 254;

}  // namespace

SelectScene::SelectScene(scene::SceneContext& context, MenuRun run)
    : StateScene(context, kSelectBitmaps), run_(std::move(run)) {}

void SelectScene::Enter() {
  LoadBitmaps();
  draw::DrawDevice& dd = ctx.draw;
  // Without Direct3D, the 62 cycled entries are copied from the true palette, so the shown colours
  // of that range match it again.
  if (dd.Direct3D == 0) {
    std::copy(dd.TruePalette.begin() + kCycledFirst, dd.TruePalette.begin() + kCycledEnd,
              dd.ShownPalette.begin() + kCycledFirst);
  }
  run_.testPlay = false;
  menu_.emplace(ctx.globals.PlayMode, run_.record, run_.memory);
  ctx.menuCursor.row = menu_->EditMenu() ? run_.memory.editMenuRow : run_.memory.listRow;
}

void SelectScene::Draw(bool withCursor) { DrawSelect(ctx, *menu_, withCursor); }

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
      // If Select has just opened a dialog, the menu is not drawn in this frame.
      if (dialog_ == nullptr) Draw(true);
      break;
    case State::kFadeOut:
      Draw(true);
      if (FadeOutStep(ctx)) FinishLeaving(scene::SceneId::kSelect);
      break;
  }
}

void SelectScene::Select() {
  const SelectStep step = menu_->Step(ctx.input.state, DecidePressed(ctx), CancelPressed(ctx), ctx.menuCursor);
  for (const base::SoundId id : step.sounds) sound::PlaySound(ctx.sound, id);
  Carry(step);
}

void SelectScene::Carry(const SelectStep& step) {
  switch (step.request) {
    case SelectRequest::kNone: return;
    case SelectRequest::kStart: return Start(step.entry);
    case SelectRequest::kCancel: return BackToTitle();
    case SelectRequest::kPlayUserFile:
    case SelectRequest::kEdit:
    case SelectRequest::kBack: return CarryEditMenu(step.request);
  }
}

// The edit menu remembers the row decided.
void SelectScene::CarryEditMenu(SelectRequest request) {
  // The row is stored before acting, so the back entry and a cancelled file choice also return to
  // this row.
  run_.memory.editMenuRow = ctx.menuCursor.row;
  if (request == SelectRequest::kPlayUserFile) return OpenUserFile();
  if (request == SelectRequest::kBack) return BackToTitle();
  if (run_.prepareEditor) run_.prepareEditor();
  Leave(scene::SceneId::kEdit);
}

// A world or hell stage that does not load is refused with the error sound.
void SelectScene::Start(int entry) {
  // The memory is updated only after a successful load, so a refused entry leaves the remembered
  // row and scroll unchanged.
  const bool loaded = menu_->Worlds() ? run_.startWorld(entry) : run_.startHellStage(entry);
  if (!loaded) {
    sound::PlaySound(ctx.sound, base::SoundId::kError);
    return;
  }
  sound::PlaySound(ctx.sound, base::SoundId::kDecide);
  run_.memory.listRow = ctx.menuCursor.row;
  run_.memory.listScroll = menu_->Scroll();
  Leave(scene::SceneId::kGame);
}

// The title's cursor goes back to the entry chosen there.
void SelectScene::BackToTitle() {
  // This row is replaced when the title enters, because the title maps the mode to its row with
  // RowOf.
  ctx.menuCursor.row = static_cast<int>(ctx.globals.PlayMode);
  Leave(scene::SceneId::kTitle);
}

// A file that does not load has shown its reason; the menu stays.
void SelectScene::OpenUserFile() {
  if (!run_.chooseFile) return;
  scene::FileDialogRequest request;
  request.title = "読み込むファイルの選択";
  request.initialFolder = "user_data\\stg3\\";
  request.filterText = "StageFile ( *.stg3p*;*.rpl3p*;*.stg3_*;*.rpl3_* )";
  request.patterns = "stg3p*;rpl3p*;stg3_*;rpl3_*";
  // The callback captures this scene, and the scene owns the dialog through dialog_.
  dialog_ = run_.chooseFile(request, [this](const std::optional<std::filesystem::path>& file) {
    if (file && run_.startUserFile(*file)) Leave(scene::SceneId::kGame);
  });
}

void SelectScene::Leave(scene::SceneId next) {
  ctx.globals.NextScene = next;
  SetState(State::kFadeOut);
}

}  // namespace vh::app
