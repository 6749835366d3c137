/*
 * Builds what the editor scene is given, and handles the ways the program enters or leaves
 * editing. MakeEditRun bundles references to the run's editor files, test-play flag, stage file
 * and file chooser with callbacks that capture the application by reference, so the returned run
 * must not outlive `app`. StartInEditor always resets the editor first, then loads a given file
 * and records its path and fingerprint only when that load succeeds. KeepTestPlayStage acts only
 * while a test play is in the game scene.
 */
#include "app/edit/EditorStarts.h"

#include "app/stage/CurrentStageLoad.h"
#include "editor/EditorReset.h"
#include "platform/FileSync.h"
#include "platform/MachineInfo.h"

namespace vh::app {

namespace {

constexpr uint64_t kBytesPerMb = 1024 * 1024;

// A failed load shows its reason here, so callers only need to branch on the returned flag.
bool LoadForEditor(AppState& app, const std::filesystem::path& file) {
  const stage::LoadResult result = LoadIntoCurrentStage(app, file, true);
  if (!result.ok()) ShowLoadFailure(app, file, result);
  return result.ok();
}

}  // namespace

editor::EditRun MakeEditRun(AppState& app) {
  editor::EditRun run{app.run.editorFiles, app.run.testPlay, app.run.stageFile, app.scenes.chooseFile};
  run.loadStage = [&app](const std::filesystem::path& file) { return LoadForEditor(app, file); };
  run.showError = [&app](const std::string& text) { app.messages.ErrorBox(text); };
  // The free megabytes are read anew on each call, and the widening cast comes before the
  // multiply: 2048 MB gives 2147483648 bytes, which would not fit in a 32-bit int.
  run.freeMemoryBytes = [&app] {
    return static_cast<uint64_t>(platform::ReadMachineInfo(app.data.root).memFreeMb) * kBytesPerMb;
  };
  run.writeOptions.sync = platform::SyncFileToDisk;
  run.font = app.display.fonts ? &app.display.fonts->Message() : nullptr;
  return run;
}

void PrepareEditor(AppState& app) {
  editor::ResetEditor(app.run.editorFiles, app.run.stage, app.run.palette, app.data, {platform::SyncFileToDisk});
}

void StartInEditor(AppState& app, const std::optional<std::filesystem::path>& file) {
  PrepareEditor(app);
  if (file && LoadForEditor(app, *file)) {
    app.run.editorFiles.stage = *file;
    // The fingerprint is taken only after a successful load, of the stage and palette exactly as
    // loaded.
    app.run.editorFiles.savedFingerprint = editor::StageFingerprint(app.run.stage, app.run.palette);
  }
  scene::SceneGlobals& globals = app.scenes.globals;
  globals.PlayMode = base::PlayMode::kEditMenu;
  globals.CurrentScene = globals.NextScene = scene::SceneId::kEdit;
  globals.PreviousScene = scene::SceneId::kSelect;
}

void KeepTestPlayStage(AppState& app) {
  if (!app.run.testPlay || app.scenes.globals.CurrentScene != scene::SceneId::kGame) return;
  const stage::SaveResult saved = editor::KeepUnsavedStage(app.run.editorFiles, app.run.stage, app.run.palette,
                                                           app.data.root, {platform::SyncFileToDisk});
  if (!saved.ok) app.messages.ErrorBox(saved.message);
}

}  // namespace vh::app
