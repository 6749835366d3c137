/*
 * Tears the application down in a fixed order, touching each part only if it exists. First, while
 * the scene manager still exists, the current scene gets BeforeShutdown and the test-play stage is
 * kept. Then the loader stops, the font report is logged, and sound and music are released. After
 * that the scenes, fonts, draw state and window go. On the headless back end the count of
 * out-of-range list fall-backs is printed to stderr.
 */
#include "app/startup/ShutdownApp.h"

#include <cstdio>

#include "app/edit/EditorStarts.h"
#include "sound/Music.h"
#include "sound/SoundEffects.h"

namespace vh::app {

void ShutdownApp(AppState& app) {
  if (app.scenes.manager) {
    if (scene::Scene* current = app.scenes.manager->Get(app.scenes.globals.CurrentScene)) current->BeforeShutdown();
    KeepTestPlayStage(app);
  }
  if (app.run.loader) app.run.loader->Stop();
  if (app.display.draw && app.display.fonts) {
    if (const auto line = app.display.fonts->ShutdownReport()) app.report.ReportPrintf(*line);
  }
  if (app.sound) {
    sound::ReleaseSound(*app.sound);
    sound::ReleaseMusic(*app.sound);
  }
  if (app.scenes.manager) app.scenes.manager->DestroyAll();
  app.scenes.manager.reset();
  app.scenes.context.reset();
  app.display.fonts.reset();
  app.display.fontLibrary.reset();
  if (app.display.draw) draw::DDRelease(*app.display.draw);
  app.display.draw.reset();
  if (app.window.alive) app.platform->CloseWindow();
  // alive is cleared in every case, so a second call does not close the window again.
  app.window.alive = false;
  // Scripted runs check this: a fall-back hides a fault that the sanitizer
  // builds would have stopped at.
  if (app.platform->Kind() == platform::BackendKind::Headless)
    std::fprintf(stderr, "vormholt: out-of-range list indexes: %zu\n", app.rangeFallbacks.Count());
}

}  // namespace vh::app
