#include "game/scene/GameScene.h"

#include <array>
#include <cstring>
#include <string_view>

#include "draw/DrawDevice.h"
#include "draw/PaletteNumbers.h"
#include "draw/Primitives.h"
#include "draw/Surfaces.h"
#include "game/scene/ReplayFiles.h"
#include "game/view/GamePictures.h"
#include "input/FrameInput.h"
#include "input/InputFilters.h"
#include "sound/SoundTable.h"
#include "platform/Diagnostics.h"
#include "scene/StageBackground.h"
#include "sound/Music.h"
#include "sound/SoundEffects.h"
#include "stage/Stage.h"

namespace vh::game {

namespace {

using namespace vh::draw;

constexpr int kDefaultFrameRate = 60;
constexpr int kStageMusicSlot = 0;

scene::SceneId SceneOf(FlowScene scene) { return static_cast<scene::SceneId>(scene); }

FlowScene FlowSceneOf(AfterClear next) {
  switch (next) {
    case AfterClear::kNextStage: return FlowScene::kGame;
    case AfterClear::kEditor: return FlowScene::kEdit;
    case AfterClear::kSelect: break;
  }
  return FlowScene::kSelect;
}

}  // namespace

GameScene::GameScene(scene::SceneContext& context, GameRun run)
    : ctx_(context),
      run_(std::move(run)),
      flow_(run_.progress, run_.mode, context.stage, context.globals.PreviousScene != scene::SceneId::kGame),
      drawing_(context.draw) {
  flow_.SetStageHiddenWhilePaused(run_.records.construction.hideStageWhilePaused != 0);
  flow_.SetPalette(&context.palette);
  drawing_.context.mode = run_.mode;
  drawing_.context.background = &background_;
  drawing_.context.messageFont = run_.messageFont;
}

GameScene::~GameScene() {
  if (surfacesLoaded_) {
    for (int id : view::GameBitmaps()) DDReleaseSurface(ctx_.draw.SurfaceTable[static_cast<size_t>(id)]);
  }
  DDReleaseSurface(background_);
  run_.replays.Clear();
}

void GameScene::Update() {
  input::FrameInput& in = ctx_.input;
  if (modal_) {
    // The dialog reads input the way the menus filter it.
    input::RepeatDirections(in.state);
    input::FilterButtonEdges(in.state);
    if (!modal_->Update()) modal_.reset();
    heldKeys_ = in.directKeys;
    return;
  }
  ReplayPlayback playback(run_.replays.current);
  const FrameKeys keys{in.directKeys, ReplaySaveKeyPressed(in.directKeys)};
  const FlowFrame frame = flow_.Step(in.state, keys, Playback() ? &playback : nullptr);
  heldKeys_ = in.directKeys;
  run_.replays.Follow(frame, Playback());
  Perform(frame.requests);
  PlaySounds(frame);
  if (!drawing_.Draw(flow_, frame)) ctx_.diagnostics.OutOfMemory();
  HandOver(frame.handOver);
}

void GameScene::Perform(const FlowRequests& requests) {
  if (requests.entered) EnterStage();
  if (requests.loadSurfaces && !surfacesLoaded_) {
    surfacesLoaded_ = DDCreateSurfaceFromBitmapList(ctx_.draw, view::GameBitmaps());
    if (!surfacesLoaded_) ctx_.diagnostics.OutOfMemory();
  }
  if (requests.outOfMemory) {
    ShowFailure(std::string(kSetStageMemoryMessage));
    ctx_.requestClose(scene::CloseReason::kFailure);
  }
  if (requests.stageSetUp && !run_.fixedFrameRate) ctx_.frameRate = ctx_.stage.settings.frameRate;
  if (requests.recordHighScore) {
    const stage::SaveResult saved = RecordHighScore(run_.progress, run_.mode, run_.records);
    if (!saved.ok) ShowFailure(saved.message);
  }
  if (requests.advanceAfterClear) {
    const ClearOutcome outcome = AdvanceAfterClear(run_.progress, run_.mode, flow_.Session().ClearNextStage(),
                                                   run_.records, run_.loadStage);
    if (outcome.failure) ShowFailure(*outcome.failure);
    if (outcome.clearReplayLogs) run_.replays.Clear();
    flow_.SetNextScene(FlowSceneOf(outcome.next));
  }
  if (requests.titleCursor) ctx_.menuCursor.row = *requests.titleCursor;
  if (requests.saveReplay) OpenReplaySave(*requests.saveReplay);
}

// The stage's music and background picture; the set-up itself is the flow's.
void GameScene::EnterStage() {
  const stage::StageSettings& settings = ctx_.stage.settings;
  const std::string_view bgm(settings.bgmPath, strnlen(settings.bgmPath, sizeof settings.bgmPath));
  sound::PlayMusic(ctx_.sound, kStageMusicSlot, sound::kMusicStage, bgm, 0, true);
  scene::LoadStageBackground(ctx_, background_, settings);
  if (run_.records.userStage) drawing_.context.bestScore = stage::ReadClearMark(*run_.records.userStage);
}

void GameScene::PlaySounds(const FlowFrame& frame) {
  for (const base::SoundId id : frame.sounds) sound::PlaySound(ctx_.sound, id);
}

void GameScene::HandOver(const game::HandOver& handOver) {
  scene::SceneGlobals& globals = ctx_.globals;
  switch (handOver.kind) {
    case HandOverKind::kNone: return;
    case HandOverKind::kImmediate:
      globals.PreviousScene = scene::SceneId::kGame;
      globals.CurrentScene = SceneOf(handOver.scene);
      return;
    case HandOverKind::kAfterFade:
      globals.PreviousScene = scene::SceneId::kGame;
      globals.CurrentScene = SceneOf(handOver.scene);
      if (!run_.fixedFrameRate) ctx_.frameRate = kDefaultFrameRate;
      DDClear(ctx_.draw, ctx_.draw.BackBuffer, kPalBlack);
      return;
  }
}

void GameScene::ShowFailure(const std::string& message) { ctx_.diagnostics.ErrorBox(message); }

// A press of F1 or F2 opens the save dialog for its attempt, which takes
// over the frames until it is closed; an attempt without records is refused
// with the error sound and play goes on.
std::optional<ReplaySaveKey> GameScene::ReplaySaveKeyPressed(uint16_t directKeys) const {
  if (Playback()) return std::nullopt;
  const uint16_t pressed = directKeys & ~heldKeys_;
  if ((pressed & input::kKeyF1) != 0) return ReplaySaveKey{ReplayAttempt::kCurrent, run_.replays.current.records.empty()};
  if ((pressed & input::kKeyF2) != 0) return ReplaySaveKey{ReplayAttempt::kPrevious, run_.replays.previous.records.empty()};
  return std::nullopt;
}

void GameScene::OpenReplaySave(ReplayAttempt attempt) {
  if (!run_.saveReplay) return;
  const ReplayLog& log = attempt == ReplayAttempt::kCurrent ? run_.replays.current : run_.replays.previous;
  const auto exists = [](const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
  };
  modal_ = run_.saveReplay(ProposeReplayName(ctx_.data, run_.stageFile, exists), log);
}

}  // namespace vh::game
