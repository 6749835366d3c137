/*
 * Runs the window game scene. Each Update either passes the frame to an open modal dialog or steps
 * the flow host. After a step it opens the replay save on request, plays the frame's sounds,
 * draws, and writes any hand-over into the scene globals. The scene is also the host's
 * FlowDevices, so during Step the host calls back here for stage music, background and frame rate,
 * the game bitmaps, error boxes and closing on failure. The destructor releases the bitmaps and
 * background surface and empties the replay logs.
 */
#include "game/scene/GameScene.h"

#include <array>
#include <cstring>
#include <string_view>

#include "draw/DrawDevice.h"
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

namespace vh::game {

namespace {

using namespace vh::draw;

// Frame rate put back when leaving after a fade, unless the construction file fixes it.
constexpr int kDefaultFrameRate = 60;
constexpr int kStageMusicSlot = 0;

// The cast assumes that FlowScene and SceneId share numeric values, and it checks nothing.
scene::SceneId SceneOf(FlowScene scene) { return static_cast<scene::SceneId>(scene); }

}  // namespace

// runBegins is false only when the previous scene was the game itself, so re-entering from a stage
// goes on with the run. The host constructor only stores *this as its devices and makes no device
// calls.
GameScene::GameScene(scene::SceneContext& context, GameRun run)
    : ctx_(context),
      run_(std::move(run)),
      host_(run_.flow, context.stage, context.palette, context.globals.PreviousScene != scene::SceneId::kGame, *this),
      drawing_(context.draw, context.texts) {
  // The pointer to background_ stays valid because that surface is a member living as long as the
  // scene.
  drawing_.context.mode = run_.flow.mode;
  drawing_.context.background = &background_;
  drawing_.context.messageFont = run_.messageFont;
}

GameScene::~GameScene() {
  // The game bitmaps are released only if LoadGamePictures succeeded.
  if (surfacesLoaded_) {
    for (int id : view::GameBitmaps()) DDReleaseSurface(ctx_.draw.SurfaceTable[static_cast<size_t>(id)]);
  }
  DDReleaseSurface(background_);
  run_.flow.replays.Clear();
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
  // ReplaySaveKeyPressed compares against last frame's heldKeys_, so it must run before the next
  // line updates them.
  const FlowFrame frame = host_.Step(in.state, {in.directKeys, ReplaySaveKeyPressed(in.directKeys)});
  heldKeys_ = in.directKeys;
  // The dialog opens after this frame's step and takes over input from the next Update.
  if (frame.requests.saveReplay) OpenReplaySave(*frame.requests.saveReplay);
  PlaySounds(frame);
  // A darkness mask failure is only reported, and the hand-over below still runs.
  if (!drawing_.Draw(host_.Flow(), frame)) ctx_.diagnostics.OutOfMemory();
  HandOver(frame.handOver);
}

// The stage's music, background picture and frame rate; the set-up itself
// is the flow's.
void GameScene::EnterStage(const stage::StageSettings& settings, int32_t bestScore) {
  // bgmPath is a fixed char array that may fill without a terminator, so strnlen bounds the view
  // to the array.
  const std::string_view bgm(settings.bgmPath, strnlen(settings.bgmPath, sizeof settings.bgmPath));
  sound::PlayMusic(ctx_.sound, kStageMusicSlot, sound::kMusicStage, bgm, 0, true);
  scene::LoadStageBackground(ctx_, background_, settings);
  // With a fixed frame rate the stage's rate is ignored.
  if (!run_.fixedFrameRate) ctx_.frameRate = settings.frameRate;
  drawing_.context.bestScore = bestScore;
}

void GameScene::LoadGamePictures() {
  // Loaded at most once per scene; later stages in the same run reuse the surfaces.
  if (surfacesLoaded_) return;
  surfacesLoaded_ = DDCreateSurfaceFromBitmapList(ctx_.draw, view::GameBitmaps());
  if (!surfacesLoaded_) ctx_.diagnostics.OutOfMemory();
}

void GameScene::ShowFailure(const std::string& message) { ctx_.diagnostics.ErrorBox(message); }

void GameScene::StopOnFailure(const std::string& message) {
  ShowFailure(message);
  ctx_.requestClose(scene::CloseReason::kFailure);
}

void GameScene::SetTitleCursor(int32_t row) { ctx_.menuCursor.row = row; }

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
      // Only a hand-over after a fade restores the default frame rate; an immediate one keeps the
      // stage's rate.
      if (!run_.fixedFrameRate) ctx_.frameRate = kDefaultFrameRate;
      return;
  }
}

// A press of F1 or F2 asks for its attempt to be saved; the flow answers an
// empty one with the error sound, and otherwise asks for the dialog, which
// takes over the frames until it is closed.
std::optional<ReplaySaveKey> GameScene::ReplaySaveKeyPressed(uint16_t directKeys) const {
  if (host_.Playback()) return std::nullopt;
  // A key already down last frame has its bit cleared, so holding F1 asks for a save only once.
  const uint16_t pressed = directKeys & ~heldKeys_;
  const ReplayLogs& logs = run_.flow.replays;
  // F1 is tested first, so pressing both keys in one frame picks the current attempt.
  if ((pressed & input::kKeyF1) != 0) return ReplaySaveKey{ReplayAttempt::kCurrent, logs.current.records.empty()};
  if ((pressed & input::kKeyF2) != 0) return ReplaySaveKey{ReplayAttempt::kPrevious, logs.previous.records.empty()};
  return std::nullopt;
}

void GameScene::OpenReplaySave(ReplayAttempt attempt) {
  // With no dialog factory the request is dropped.
  if (!run_.saveReplay) return;
  const ReplayLogs& logs = run_.flow.replays;
  const ReplayLog& log = attempt == ReplayAttempt::kCurrent ? logs.current : logs.previous;
  // The error_code overload returns false on a filesystem error instead of throwing, so an
  // unreadable path counts as free.
  const auto exists = [](const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
  };
  modal_ = run_.saveReplay(ProposeReplayName(ctx_.data, run_.stageFile, exists), log);
}

}  // namespace vh::game
