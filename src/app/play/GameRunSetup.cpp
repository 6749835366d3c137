/*
 * Builds the game scene's run from application state and starts the game straight from a stage or
 * replay file. Every load goes through LoadStage, which records the file as the run's stage file
 * only on success; callers differ in how they show a failure. StartWithStage and StartWithReplay
 * load first and only then rewrite the scene globals, so a failed load leaves the title as the
 * first scene. MakeGameRun bundles the progress, mode flags, records, a next-stage loader and the
 * replay save dialog into one GameRun.
 */
#include "app/play/GameRunSetup.h"

#include "app/stage/CurrentStageLoad.h"
#include "game/scene/ReplayFiles.h"
#include "platform/FileSync.h"
#include "stage/FileVersion.h"
#include "stage/NumberedStageFile.h"

namespace vh::app {

namespace {

// Loads one stage file into the current stage and palette, and for a replay
// its records into `inputLog`.
stage::LoadResult LoadStage(AppState& app, const std::filesystem::path& file,
                            std::vector<int32_t>* inputLog = nullptr) {
  stage::LoadResult result = LoadIntoCurrentStage(app, file, false, inputLog);
  // A failed load keeps the previous stage file.
  if (result.ok()) app.run.stageFile = file;
  return result;
}

// A damaged file is shown; a missing one is passed over quietly.
bool LoadQuietlyIfMissing(AppState& app, const std::filesystem::path& file) {
  const stage::LoadResult result = LoadStage(app, file);
  // A failure with an empty message is taken as a missing file and shows nothing.
  if (!result.ok() && !result.message.empty()) app.messages.ErrorBox(result.message);
  return result.ok();
}

// The game becomes the first scene, as if the title had handed over to it.
void StartInGame(AppState& app, base::PlayMode mode) {
  scene::SceneGlobals& globals = app.scenes.globals;
  globals.PlayMode = mode;
  // CurrentScene and NextScene are set to the same scene so no switch is pending, and
  // PreviousScene makes it look as if the title came before.
  globals.CurrentScene = globals.NextScene = scene::SceneId::kGame;
  globals.PreviousScene = scene::SceneId::kTitle;
}

}  // namespace

std::filesystem::path ChosenFile(const AppState& app, const std::filesystem::path& file) {
  // For example, "stages/a" becomes root/stages/a; an absolute path is returned unchanged.
  return file.is_absolute() ? file : app.data.root / file;
}

namespace {

// The save dialog of F1 and F2: the chosen file gets the stage with the
// attempt's records; a write that fails is shown and play goes on.
game::ReplaySaveDialog ReplaySaveDialog(AppState& app) {
  // Without a file chooser an empty dialog function is returned.
  if (!app.scenes.chooseFile) return {};
  // The lambdas hold app by reference, so they must not outlive it. The log is captured by copy
  // into the inner callback, so it lives until the chooser answers.
  return [&app](const std::filesystem::path& proposed, const game::ReplayLog& log) {
    scene::FileDialogRequest request;
    request.kind = scene::FileDialogKind::kSave;
    request.title = "保存先のファイルの選択";
    request.initialFolder = "user_data\\rpl3\\";
    const std::string extension(stage::kReplayExtension);
    request.filterText = "ReplayFile ( *." + extension + " )";
    request.patterns = "*." + extension;
    request.proposedName = proposed.filename().string();
    request.defaultExtension = extension;
    return app.scenes.chooseFile(request, [&app, log](const std::optional<std::filesystem::path>& file) {
      // A dialog closed without a file saves nothing.
      if (!file) return;
      // The answer goes through ChosenFile, so a relative name is written under the data folder.
      // The file gets the current stage and palette together with the log.
      const stage::SaveResult saved = game::SaveReplay(ChosenFile(app, *file), app.run.stage, app.run.palette, log,
                                                       {platform::SyncFileToDisk});
      if (!saved.ok) app.messages.ErrorBox(saved.message);
    });
  };
}

}  // namespace

game::GameRun MakeGameRun(AppState& app) {
  // The mode comes from the play mode set by the scene switch, the test-play flag and the
  // object-compat setting.
  const game::RunMode mode{app.scenes.globals.PlayMode, app.run.testPlay,
                           app.display.settings.ObjectCompat};
  game::RunRecords records{app.run.record, app.run.construction, app.data, app.run.userStage,
                           {platform::SyncFileToDisk}};
  auto loadNext = [&app](const std::filesystem::path& base) { return LoadNumberedStage(app, base); };
  // Without a font set the run gets a null font.
  draw::SystemFont* font = app.display.fonts ? &app.display.fonts->Message() : nullptr;
  game::FlowRun flow{app.run.progress, mode, std::move(records), std::move(loadNext), app.run.replays};
  return game::GameRun{std::move(flow), app.run.construction.fixedFrameRate != 0, font, app.run.stageFile,
                       ReplaySaveDialog(app)};
}

bool LoadNumberedStage(AppState& app, const std::filesystem::path& base) {
  // Each candidate the finder offers is loaded through LoadQuietlyIfMissing. The stage counts as
  // loaded when the finder returns a value.
  return stage::FindNumberedStageFile(base, [&app](const std::filesystem::path& file) {
           return LoadQuietlyIfMissing(app, file);
         }).has_value();
}

bool LoadUserStage(AppState& app, const std::filesystem::path& file) {
  const stage::LoadResult result = LoadStage(app, file);
  if (!result.ok()) ShowLoadFailure(app, file, result);
  return result.ok();
}

void StartWithStage(AppState& app, const std::filesystem::path& file) {
  // The failure has already been shown; the globals are untouched, so the title stays first.
  if (!LoadUserStage(app, file)) return;
  StartInGame(app, base::PlayMode::kEditMenu);
  // The run starts at stage 1 of the user-stage world with the construction file's user lives. It
  // is a real play, not a test play, and the file is kept as the user stage.
  app.run.progress.world = game::kUserStageWorld;
  app.run.progress.stage = 1;
  app.run.progress.startLives = app.run.construction.livesUser;
  app.run.testPlay = false;
  app.run.userStage = file;
}

bool LoadReplay(AppState& app, const std::filesystem::path& file) {
  std::vector<int32_t> records;
  const stage::LoadResult result = LoadStage(app, file, &records);
  if (!result.ok()) {
    ShowLoadFailure(app, file, result);
    return false;
  }
  // The log is replaced only after the stage has loaded, and it is rewound to its first record.
  app.run.replays.current.records = std::move(records);
  app.run.replays.current.position = 0;
  return true;
}

void StartWithReplay(AppState& app, const std::filesystem::path& file) {
  if (LoadReplay(app, file)) StartInGame(app, base::PlayMode::kReplay);
}

}  // namespace vh::app
