#include "editor/scene/EditScene.h"

#include <array>
#include <cstring>

#include "base/DataFolder.h"
#include "draw/BitmapList.h"
#include "draw/Surfaces.h"
#include "scene/MenuSteps.h"
#include "scene/StageBackground.h"
#include "sound/Music.h"
#include "sound/SoundEffects.h"

namespace vh::editor {

namespace {

// The window, the fonts, the block, character and shot sheets, the item
// sheets, the interface pieces and the large lettering.
constexpr std::array<int, 18> kEditorBitmaps{
    draw::kBmpWindow,           draw::kBmpFont32,          draw::kBmpFont16,     draw::kBmpFont10,
    draw::kBmpBlock,            draw::kBmpCharacter1,      draw::kBmpCharacter1Mirror, draw::kBmpCharacter2,
    draw::kBmpCharacter2Mirror, draw::kBmpCharacter3,      draw::kBmpCharacter3Mirror, draw::kBmpCharacter4,
    draw::kBmpCharacter4Mirror, draw::kBmpShot,            draw::kBmpItem,       draw::kBmpItemSystem,
    draw::kBmpAccessory,        draw::kBmpFontSP};

}  // namespace

EditScene::EditScene(scene::SceneContext& context, EditRun run)
    : StateScene(context, kEditorBitmaps), run_(std::move(run)) {
  scene::LoadStageBackground(ctx, background_, ctx.stage.settings);
}

EditScene::~EditScene() { draw::DDReleaseSurface(background_); }

void EditScene::Enter() {
  sound::PlayMusic(ctx.sound, 0, sound::kMusicEdit, sound::kMusicTable[sound::kMusicEdit], 0, false);
  LoadBitmaps();
  if (ctx.globals.PreviousScene == scene::SceneId::kGame) {
    CentreOnPlayerStart();
  } else {
    TakeEntry(pen_, ctx.palette, 0, layer_);
    OfferRecovery();
  }
  // The game keeps each block's appearance in these bytes; the editor
  // starts them clear so that saved files do not depend on a test play.
  for (stage::BlockDef& block : ctx.stage.map.Blocks()) std::memset(block.reserved, 0, 4);
}

void EditScene::RunState() {
  ++frame_;
  if (modal_) {
    DrawEditor();
    if (!modal_->Update()) modal_.reset();
    return;
  }
  if (notice_) {
    DrawEditor();
    notice_->Draw(ctx, false);
    if (notice_->Update(ctx) != TextMenu::Outcome::kDecided) return;
    Play(base::SoundId::kDecide);
    notice_.reset();
    return;
  }
  const State state = Current();
  if (state >= State::kTime && state <= State::kFrameRate) return RunSettings();
  switch (state) {
    case State::kFadeIn:
      DrawEditor();
      if (scene::FadeInStep(ctx)) EnterMainMenu(0);
      return;
    case State::kMainMenu: return MainMenu();
    case State::kBlocks:
    case State::kCharacters:
    case State::kItems: return EditMap();
    case State::kTestPlay: return StartTestPlay(true);
    case State::kFileMenu: return FileMenu();
    case State::kLeave: return Leave();
    case State::kFadeOut:
      DrawEditor();
      if (scene::FadeOutStep(ctx)) FinishLeaving(scene::SceneId::kEdit);
      return;
    default: return;
  }
}

void EditScene::Play(base::SoundId soundId) { sound::PlaySound(ctx.sound, soundId); }

void EditScene::BeforeShutdown() {
  const stage::SaveResult saved = KeepUnsavedStage(run_.files, ctx.stage, ctx.palette, ctx.data.root,
                                                   run_.writeOptions);
  if (!saved.ok) ShowFailure(saved.message);
}

}  // namespace vh::editor
