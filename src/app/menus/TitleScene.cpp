/*
 * Runs the title screen. On entering it starts the title music, loads its bitmaps, rebuilds the
 * menu model from the construction file and puts the cursor on the row of the mode last chosen. It
 * then fades in, runs the menu and fades out to the next scene. While the replay file dialog is
 * open, the menu is still drawn but only the dialog updates.
 */
#include "app/menus/TitleScene.h"

#include <array>

#include "app/menus/MenuDrawing.h"
#include "app/menus/TitleView.h"
#include "draw/BitmapList.h"
#include "input/FrameInput.h"
#include "input/MenuCursor.h"
#include "sound/SoundTable.h"
#include "sound/Music.h"
#include "sound/SoundEffects.h"

namespace vh::app {

namespace {

using base::PlayMode;

// The 16-pixel font is for the file dialog's buttons.
constexpr std::array<int, 6> kTitleBitmaps{draw::kBmpTitle,  draw::kBmpFontSP, draw::kBmpAccessory,
                                           draw::kBmpWindow, draw::kBmpFont32, draw::kBmpFont16};

}  // namespace

TitleScene::TitleScene(scene::SceneContext& context, MenuRun run)
    : StateScene(context, kTitleBitmaps), run_(std::move(run)) {}

void TitleScene::Enter() {
  sound::PlayMusic(ctx.sound, 0, sound::kMusicTitle, sound::kMusicTable[sound::kMusicTitle], 0, false);
  LoadBitmaps();
  menu_.emplace(run_.construction);
  ctx.menuCursor.row = menu_->RowOf(ctx.globals.PlayMode);
}

void TitleScene::Draw(bool withCursor) { DrawTitle(ctx, *menu_, withCursor); }

void TitleScene::RunState() {
  switch (Current()) {
    case State::kFadeIn:
      Draw(false);
      if (FadeInStep(ctx)) SetState(State::kMenu);
      break;
    case State::kMenu:
      Draw(true);
      if (dialog_) {
        if (!dialog_->Update()) dialog_.reset();
        break;
      }
      Menu();
      break;
    case State::kFadeOut:
      Draw(true);
      if (FadeOutStep(ctx)) {
        // The cursor is reset only after the fade completes, so the fade-out frames still draw it
        // on the chosen row.
        ctx.menuCursor = input::MenuCursor{};
        FinishLeaving(scene::SceneId::kTitle);
      }
      break;
  }
}

void TitleScene::Menu() {
  const TitleStep step = menu_->Step(ctx.input.state, DecidePressed(ctx), ctx.menuCursor);
  for (const base::SoundId id : step.sounds) sound::PlaySound(ctx.sound, id);
  if (step.chosen) Choose(*step.chosen);
}

void TitleScene::Choose(PlayMode entry) {
  ctx.globals.PlayMode = entry;
  // Every choice, replay and quit included, forgets the select screen's remembered rows and
  // scroll.
  run_.memory = MenuMemory{};
  if (entry == PlayMode::kReplay) return OpenReplay();
  if (entry == PlayMode::kQuit) return ctx.requestClose(scene::CloseReason::kQuit);
  Leave(scene::SceneId::kSelect);
}

void TitleScene::OpenReplay() {
  if (!run_.chooseFile) return;
  scene::FileDialogRequest request;
  request.title = "読み込むファイルの選択";
  request.initialFolder = "user_data\\rpl3";
  request.filterText = "ReplayFile ( *.rpl3p*;*.rpl3_* )";
  request.patterns = "rpl3p*;rpl3_*";
  dialog_ = run_.chooseFile(request, [this](const std::optional<std::filesystem::path>& file) {
    // A cancelled dialog or a replay that does not load leaves the title menu open.
    if (file && run_.startReplay(*file)) Leave(scene::SceneId::kGame);
  });
}

void TitleScene::Leave(scene::SceneId next) {
  ctx.globals.NextScene = next;
  SetState(State::kFadeOut);
}

}  // namespace vh::app
