#include "app/WindowEvents.h"

#include "platform/VirtualKeys.h"
#include "sound/Music.h"

namespace vh::app {

namespace {

// Escape ends the application at once from the menus; during a run or with
// unsaved editing it asks first, and a second Escape while it asks quits.
// While a dialog of the last frame was open it is the dialog's cancel.
void OnEscape(AppState& app) {
  if (app.input.frame.dialogOpen) return;
  const scene::Scene* current =
      app.scenes.manager ? app.scenes.manager->Get(app.scenes.globals.CurrentScene) : nullptr;
  if (!app.quitQuestion && current != nullptr && current->AsksBeforeQuit()) {
    app.quitQuestion.emplace(app.input.frame);
    return;
  }
  app.platform->PostClose();
}

}  // namespace

std::optional<int> HandleEvent(AppState& app, const platform::Event& event) {
  switch (event.type) {
    case platform::EventType::CloseRequested:
      CloseMainWindow(app);
      break;
    case platform::EventType::Activated:
      app.window.AppActive = 1;
      break;
    case platform::EventType::Deactivated:
      app.window.AppActive = 0;
      break;
    case platform::EventType::KeyDown:
      if (event.value == platform::vk::kEscape) OnEscape(app);
      break;
    case platform::EventType::MusicFinished:
      // The song ended: play it again from the start, so the music loops.
      if (app.sound) sound::OnMusicFinished(*app.sound, event.value);
      break;
    case platform::EventType::Quit:
      return event.value;
  }
  return std::nullopt;
}

void CloseMainWindow(AppState& app) {
  if (!app.window.alive) return;
  if (app.run.loader) app.run.loader->Stop();
  app.platform->CloseWindow();
  app.window.alive = false;
  app.platform->PostEvent({platform::EventType::Quit, app.window.exitCode});
}

}  // namespace vh::app
