/*
 * Builds the MenuRun that the title and select scenes use: references to the run's construction,
 * record, menu memory and test-play flag, and callbacks that capture the application by reference.
 * Each of the three play starts first sets the world, first stage and starting lives, and clears
 * the test-play flag, then loads. The numbered starts forget any user stage before loading, while
 * a user file's path is kept only after it loads.
 */
#include "app/menus/MenuStarts.h"

#include <string>

#include "app/edit/EditorStarts.h"
#include "app/play/GameRunSetup.h"
#include "game/scene/RunRecords.h"

namespace vh::app {

namespace {

// A run of `world` (1.. for normal worlds, game::kHellWorld, or
// game::kUserStageWorld for a user file) from its first stage with the lives
// of its kind.
void BeginRun(AppState& app, int world, int stage, int lives) {
  game::PlayProgress& progress = app.run.progress;
  progress.world = world;
  progress.stage = stage;
  progress.startLives = lives;
  app.run.testPlay = false;
}

bool StartWorld(AppState& app, int world) {
  BeginRun(app, world, 1, app.run.construction.livesNormal);
  app.run.userStage.reset();
  return LoadNumberedStage(app, game::WorldStageBase(app.data, world, 1));
}

bool StartHellStage(AppState& app, int stage) {
  BeginRun(app, game::kHellWorld, stage, app.run.construction.livesHell);
  app.run.userStage.reset();
  // The file name is a fixed prefix followed by the stage number, so stage 3 ends in "3.stg3p".
  return LoadNumberedStage(app, app.data.root / "data" / ("地獄" + std::to_string(stage) + ".stg3p"));
}

bool StartUserFile(AppState& app, const std::filesystem::path& chosen) {
  BeginRun(app, game::kUserStageWorld, 1, app.run.construction.livesUser);
  const std::filesystem::path file = ChosenFile(app, chosen);
  if (!LoadUserStage(app, file)) return false;
  app.run.userStage = file;
  return true;
}

}  // namespace

MenuRun MakeMenuRun(AppState& app) {
  // The scene manager must exist here, since its menu memory is bound without a check.
  return MenuRun{
      app.run.construction,
      app.run.record,
      app.scenes.manager->menuMemory,
      app.run.testPlay,
      [&app](int world) { return StartWorld(app, world); },
      [&app](int stage) { return StartHellStage(app, stage); },
      [&app](const std::filesystem::path& file) { return StartUserFile(app, file); },
      [&app](const std::filesystem::path& file) { return LoadReplay(app, ChosenFile(app, file)); },
      [&app] { PrepareEditor(app); },
      app.scenes.chooseFile,
  };
}

}  // namespace vh::app
