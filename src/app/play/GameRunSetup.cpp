#include "app/play/GameRunSetup.h"

#include "platform/FileSync.h"
#include "stage/NumberedStageFile.h"

namespace vh::app {

namespace {

// Loads one stage file into the current stage and palette.
stage::LoadResult LoadStage(AppState& app, const std::filesystem::path& file) {
  stage::LoadResult result =
      app.run.loader->Load({file, false, app.data}, app.run.stage, app.run.palette, nullptr);
  if (result.closeWindow) app.platform->PostClose();
  return result;
}

// A damaged file is shown; a missing one is passed over quietly.
bool LoadQuietlyIfMissing(AppState& app, const std::filesystem::path& file) {
  const stage::LoadResult result = LoadStage(app, file);
  if (!result.ok() && !result.message.empty()) app.messages.ErrorBox(result.message);
  return result.ok();
}

}  // namespace

game::GameRun MakeGameRun(AppState& app) {
  const game::RunMode mode{static_cast<int32_t>(app.scenes.globals.PlayMode), app.run.testPlay,
                           app.display.settings.ObjectCompat};
  game::RunRecords records{app.run.record, app.run.construction, app.data, app.run.userStage,
                           {platform::SyncFileToDisk}};
  auto loadNext = [&app](const std::filesystem::path& base) {
    return stage::FindNumberedStageFile(base, [&app](const std::filesystem::path& file) {
             return LoadQuietlyIfMissing(app, file);
           }).has_value();
  };
  draw::SystemFont* font = app.display.fonts ? &app.display.fonts->Message() : nullptr;
  return game::GameRun{app.run.progress, mode, std::move(records), std::move(loadNext),
                       app.run.construction.fixedFrameRate != 0, font};
}

void StartWithStage(AppState& app, const std::filesystem::path& file) {
  const stage::LoadResult result = LoadStage(app, file);
  if (!result.ok()) {
    app.messages.ErrorBox(result.message.empty() ? file.string() + " cannot be opened." : result.message);
    return;
  }
  scene::SceneGlobals& globals = app.scenes.globals;
  globals.PlayMode = scene::PlayModeId::kEditMenu;
  globals.CurrentScene = globals.NextScene = scene::SceneId::kGame;
  globals.PreviousScene = scene::SceneId::kTitle;
  app.run.progress.world = -2;
  app.run.progress.stage = 1;
  app.run.progress.startLives = app.run.construction.livesUser;
  app.run.testPlay = false;
  app.run.userStage = file;
}

}  // namespace vh::app
