/*
 * Builds the stage editor from parts that share one scene context, one Feedback and one
 * PropertyPage, and runs it one frame at a time. Each frame gives an open modal dialog first
 * claim, then a notice waiting for decide, then the current state. The settings states go to the
 * settings part. The block, character and item states go to map editing, whose requests become
 * saves, dialogs, page-button presses or menu changes. Unsaved changes are checked before quitting
 * and written to a recovery file on shutdown.
 */
#include "editor/scene/EditScene.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/DataFolder.h"
#include "draw/BitmapList.h"
#include "draw/Surfaces.h"
#include "lang/Catalogue.h"
#include "scene/MenuSteps.h"
#include "scene/StageBackground.h"
#include "sound/Music.h"

namespace vh::editor {

namespace {

namespace fs = std::filesystem;


// The window, the fonts, the block, character and shot sheets, the item
// sheets, the interface pieces and the large lettering.
constexpr std::array<int, 18> kEditorBitmaps{
    draw::kBmpWindow,           draw::kBmpFont32,          draw::kBmpFont16,     draw::kBmpFont10,
    draw::kBmpBlock,            draw::kBmpCharacter1,      draw::kBmpCharacter1Mirror, draw::kBmpCharacter2,
    draw::kBmpCharacter2Mirror, draw::kBmpCharacter3,      draw::kBmpCharacter3Mirror, draw::kBmpCharacter4,
    draw::kBmpCharacter4Mirror, draw::kBmpShot,            draw::kBmpItem,       draw::kBmpItemSystem,
    draw::kBmpAccessory,        draw::kBmpFontSP};

}  // namespace

// Members are built in header order, so run_ exists before feedback_ takes its showError. files_
// is declared after modal_ and notice_, whose references it receives along with the reload
// callback.
EditScene::EditScene(scene::SceneContext& context, EditRun run)
    : StateScene(context, kEditorBitmaps),
      run_(std::move(run)),
      feedback_(ctx.sound, run_.showError),
      map_(ctx, feedback_, page_),
      pages_(ctx, feedback_, page_, run_.font),
      settings_(ctx, run_, feedback_),
      view_(ctx, map_.Model(), page_, run_.files),
      files_(ctx, run_, feedback_, {modal_, notice_, [this] { AfterStageLoaded(); }}) {
  // The background surface is made once here, reloaded after a stage loads or a background is
  // chosen, and released in the destructor.
  scene::LoadStageBackground(ctx, background_, ctx.stage.settings);
}

EditScene::~EditScene() { draw::DDReleaseSurface(background_); }

void EditScene::Enter() {
  sound::PlayMusic(ctx.sound, 0, sound::kMusicEdit, sound::kMusicTable[sound::kMusicEdit], 0, false);
  LoadBitmaps();
  // Coming back from a test play centres the view on the player start and skips the recovery
  // offer.
  if (ctx.globals.PreviousScene == scene::SceneId::kGame) {
    map_.CentreOnPlayerStart();
  } else {
    map_.TakeFirstEntry();
    std::error_code error;
    // The error_code form makes a filesystem error count as no recovery file rather than throw.
    if (fs::is_regular_file(RecoveryFile(ctx.data.root), error))
      recovery_ = TextMenu(ctx.texts.Sjis(lang::TextId::kEditorRecoveryQuestion), 2, 0);
  }
  // The game keeps each block's appearance in these bytes; the editor
  // starts them clear so that saved files do not depend on a test play.
  for (stage::BlockDef& block : ctx.stage.map.Blocks()) std::memset(block.reserved, 0, 4);
}

void EditScene::RunState() {
  // Counts every frame, including those spent under a dialog or notice, and drives map editing and
  // drawing.
  ++frame_;
  if (modal_) {
    DrawEditor();
    // The modal is dropped once its Update returns false; until then nothing else runs.
    if (!modal_->Update()) modal_.reset();
    return;
  }
  if (notice_) {
    DrawEditor();
    notice_->Draw(ctx, false);
    // Only a decide clears the notice; any other outcome keeps it for the next frame.
    if (notice_->Update(ctx) != TextMenu::Outcome::kDecided) return;
    feedback_.Play(base::SoundId::kDecide);
    notice_.reset();
    return;
  }
  const State state = Current();
  // Relies on the settings states being numbered without gaps from kTime (5) to kFrameRate (16).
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
    // true marks a test play started from the menu; map editing passes false.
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

bool EditScene::AsksBeforeQuit() const {
  return HasUnsavedChanges(run_.files, ctx.stage, ctx.palette);
}

// A failed save is reported through Feedback rather than stopping shutdown.
void EditScene::BeforeShutdown() {
  const stage::SaveResult saved = KeepUnsavedStage(run_.files, ctx.stage, ctx.palette, ctx.data.root,
                                                   run_.writeOptions);
  if (!saved.ok) feedback_.Failure(saved.message);
}

void EditScene::EditMap() {
  const MapRequest request = map_.Update(frame_);
  // The state takes the layer's number, so the state follows a layer change made during this
  // update.
  SetState(static_cast<State>(map_.Model().layer));
  switch (request.kind) {
    case MapRequest::Kind::kBack:
      // Layer number minus 2 becomes the menu cursor; with kBlocks = 2, the blocks layer lands on
      // cursor 0.
      EnterMainMenu(static_cast<int>(map_.Model().layer) - 2);
      return DrawEditor();
    case MapRequest::Kind::kMenu: return EnterMainMenu(0);
    case MapRequest::Kind::kTestPlay: return StartTestPlay(false);
    case MapRequest::Kind::kSave: files_.SaveOverwrite(); break;
    case MapRequest::Kind::kPaletteSave: files_.OpenPaletteDialog(true); break;
    case MapRequest::Kind::kPageButton: modal_ = pages_.Press(request.button, request.step); break;
    case MapRequest::Kind::kNone: break;
  }
  DrawEditor();
}

void EditScene::RunSettings() {
  DrawEditor();
  const SettingsOutcome outcome = settings_.Run();
  if (outcome == SettingsOutcome::kOpen) return;
  if (outcome == SettingsOutcome::kBackgroundChosen) scene::LoadStageBackground(ctx, background_, ctx.stage.settings);
  if (outcome == SettingsOutcome::kWidthChosen) map_.ToFirstColumn();
  if (outcome == SettingsOutcome::kHeightResized) map_.ToFirstRow();
  // The state number minus 2 is the menu cursor, so kTime (5) returns to cursor 3.
  EnterMainMenu(static_cast<int>(Current()) - 2);
}

void EditScene::AfterStageLoaded() {
  scene::LoadStageBackground(ctx, background_, ctx.stage.settings);
  map_.StageLoaded();
}

void EditScene::DrawEditor() {
  // The map-editing overlay is drawn only in the three layer states kBlocks to kItems.
  const bool editing = Current() >= State::kBlocks && Current() <= State::kItems;
  view_.Draw(editing, frame_);
}

}  // namespace vh::editor
