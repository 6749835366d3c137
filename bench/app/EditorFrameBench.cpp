// One frame of the editor scene (its input, its update and drawing the whole
// screen) with a character's property page open, on the generated data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/FrameStep.h"
#include "app/startup/InitApp.h"
#include "app/startup/ShutdownApp.h"
#include "editor/scene/EditScene.h"

namespace vh::app {
namespace {

// Into the character layer, then a right click on palette entry 2.
constexpr const char* kOpenPage = "20 Down\n21\n22 Z\n23\n40 mouse 464 144 right\n41 mouse 464 144\n";

void BM_EditorFrameWithPageOpen(benchmark::State& state) {
  const std::filesystem::path script = std::filesystem::temp_directory_path() / "vh_editor_bench.txt";
  std::ofstream(script) << kOpenPage;
  AppOptions options;
  options.root = VH_GAME_DIR;
  options.headless = true;
  options.edit = true;
  options.scriptPath = script.string();
  platform::PlatformOptions platformOptions;
  platformOptions.kind = platform::BackendKind::Headless;
  platformOptions.scriptPath = options.scriptPath;
  std::string error;
  AppState app(options, platform::CreatePlatform(platformOptions, error));
  app.window.AppActive = 1;
  if (!InitApp(app)) {
    state.SkipWithError("start-up failed");
    ShutdownApp(app);
    return;
  }
  while (app.platform->FrameCount() < 60) RunFrame(app);
  const auto* editor = dynamic_cast<editor::EditScene*>(app.scenes.manager->Get(scene::SceneId::kEdit));
  if (editor == nullptr || !editor->Page().Shows()) {
    state.SkipWithError("the page did not open");
  } else {
    for (auto _ : state) app.scenes.manager->UpdateCurrent();
  }
  ShutdownApp(app);
  std::filesystem::remove(script);
}
BENCHMARK(BM_EditorFrameWithPageOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh::app
