/*
 * Loads a file into the application's current stage and palette through the stage loader, and
 * shows a load failure in an error box.
 */
#include "app/stage/CurrentStageLoad.h"

namespace vh::app {

stage::LoadResult LoadIntoCurrentStage(AppState& app, const std::filesystem::path& file, bool forEditor,
                                       std::vector<int32_t>* inputLog) {
  stage::LoadResult result =
      app.run.loader->Load({file, forEditor, app.data}, app.run.stage, app.run.palette, inputLog);
  // A result that asks for a close starts the failure close before the caller sees the result.
  if (result.closeWindow) app.CloseOnFailure();
  return result;
}

void ShowLoadFailure(AppState& app, const std::filesystem::path& file, const stage::LoadResult& result) {
  // With no reason given, the box names the file's full path followed by "cannot be opened."
  app.messages.ErrorBox(result.message.empty() ? file.string() + " cannot be opened." : result.message);
}

}  // namespace vh::app
