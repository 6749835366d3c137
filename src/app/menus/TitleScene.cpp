#include "app/menus/TitleScene.h"

#include <algorithm>
#include <array>

#include "app/menus/MenuDrawing.h"
#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "draw/DrawDevice.h"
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

constexpr int kCaptionX = 240;
constexpr int kCursorX = 208;
constexpr int kFirstRowY = 320;
constexpr int kRowStep = 32;

}  // namespace

TitleScene::TitleScene(scene::SceneContext& context, MenuRun run)
    : StateScene(context, kTitleBitmaps), run_(std::move(run)) {}

void TitleScene::Enter() {
  sound::PlayMusic(ctx.sound, 0, sound::kMusicTitle, sound::kMusicTable[sound::kMusicTitle], 0, false);
  LoadBitmaps();
  const stage::ConstructionConfig& c = run_.construction;
  entries_.clear();
  for (const auto& [mode, enabled] : {std::pair{PlayMode::kNormal, c.normalWorldsEntry},
                                     std::pair{PlayMode::kHell, c.hellStagesEntry},
                                     std::pair{PlayMode::kEditMenu, c.userStagesEntry}}) {
    if (enabled != 0) entries_.push_back(mode);
  }
  enabledCount_ = static_cast<int>(entries_.size());
  entries_.push_back(PlayMode::kReplay);
  entries_.push_back(PlayMode::kQuit);
  const PlayMode playMode = ctx.globals.PlayMode;
  const auto found = std::find(entries_.begin(), entries_.end(), playMode);
  ctx.menuCursor.row =
      found != entries_.end() ? static_cast<int>(found - entries_.begin()) : static_cast<int>(playMode);
}

void TitleScene::Draw(bool withCursor) {
  draw::DrawDevice& dd = ctx.draw;
  draw::DDBlt(dd, dd.BackBuffer, {0, 0}, MenuSurface(ctx, draw::kBmpTitle), {0, 0, 640, 480}, 0);
  const draw::SurfaceDesc& captions = MenuSurface(ctx, draw::kBmpFontSP);
  draw::DDBlt(dd, dd.BackBuffer, {0, 16}, captions, {0, 0, 640, 64}, 1);
  for (int i = 0; i < enabledCount_; ++i) {
    draw::DDBlt(dd, dd.BackBuffer, {kCaptionX, kFirstRowY + kRowStep * i}, captions,
                {0, 128 + 32 * static_cast<int>(entries_[static_cast<size_t>(i)]), 160, 32}, 1);
  }
  draw::DDBlt(dd, dd.BackBuffer, {kCaptionX, kFirstRowY + kRowStep * enabledCount_}, captions,
              {0, 224, 160, 64}, 1);
  if (withCursor) DrawMenuCursor(ctx, ctx.menuCursor.x, ctx.menuCursor.y);
}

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
        ctx.menuCursor = input::MenuCursor{};
        FinishLeaving(scene::SceneId::kTitle);
      }
      break;
  }
}

void TitleScene::Menu() {
  const input::InputState& state = ctx.input.state;
  const int rows = static_cast<int>(entries_.size());
  input::MoveMenuCursor(state, ctx.menuCursor, 0, kRowStep, kCursorX, kFirstRowY, 0, rows - 1);
  input::PlayCursorSound(state, input::kCursorSoundVertical, base::SoundId::kCursor,
                         [this](base::SoundId id) { sound::PlaySound(ctx.sound, id); });
  if (DecidePressed(ctx)) Decide();
}

void TitleScene::Decide() {
  sound::PlaySound(ctx.sound, base::SoundId::kDecide);
  const int row = std::clamp(ctx.menuCursor.row, 0, static_cast<int>(entries_.size()) - 1);
  const PlayMode entry = entries_[static_cast<size_t>(row)];
  ctx.globals.PlayMode = entry;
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
    if (file && run_.startReplay(*file)) Leave(scene::SceneId::kGame);
  });
}

void TitleScene::Leave(scene::SceneId next) {
  ctx.globals.NextScene = next;
  SetState(State::kFadeOut);
}

}  // namespace vh::app
