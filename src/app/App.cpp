/*
 * Builds the platform, headless or SDL as the options ask, and the AppState that owns everything
 * else. Run then takes the single-instance lock, opens the report, initialises and enters the main
 * loop. The loop handles every waiting event before running a frame, blocks while the window is
 * inactive, and shuts down on the exit code an event yields.
 */
#include "app/App.h"

#include <cstdio>
#include <filesystem>

#include "app/FrameStep.h"
#include "app/WindowEvents.h"
#include "app/startup/InitApp.h"
#include "app/startup/ShutdownApp.h"
#include "platform/MachineInfo.h"

namespace vh::app {

namespace {

constexpr const char* kInstanceName = "ゲーム";

}  // namespace

// On any failure state_ stays null, and Run then returns 1 without touching anything.
App::App(AppOptions options) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options.root, ec)) {
    std::fprintf(stderr, "vormholt: %s is not a folder to work in\n", options.root.c_str());
    return;
  }
  platform::PlatformOptions platformOptions;
  platformOptions.kind =
      options.headless ? platform::BackendKind::Headless : platform::BackendKind::Sdl;
  platformOptions.scriptPath = options.scriptPath;
  std::string error;
  auto platform = platform::CreatePlatform(platformOptions, error);
  if (!platform) {
    std::fprintf(stderr, "vormholt: %s\n", error.c_str());
    return;
  }
  state_ = std::make_unique<AppState>(std::move(options), std::move(platform));
}

App::~App() = default;

int App::Run() {
  if (!state_) return 1;
  AppState& app = *state_;
  app.report.SetDebugLogPath(app.data.DebugLogFile());

  // The lock is checked before the report is created, so a second copy
  // leaves the running copy's Report.txt alone.
  const auto lock = app.instanceLock.Acquire(app.data.root, kInstanceName);
  // The second copy only shows a box; it never opens the report or initialises.
  if (lock == platform::InstanceLock::Result::AlreadyRunning) {
    platform::MessageBoxRequest box{"二重起動", "既に起動しています"};
    app.platform->ShowMessageBox(box);
    return 1;
  }
  if (!app.report.ReportCreate(app.data.ReportFile())) {
    std::fprintf(stderr, "vormholt: cannot create %s\n", app.data.ReportFile().c_str());
    return 1;
  }
  app.report.ReportPrintf(std::string("App : ver ") + kVersionText);
  app.report.ReportSystem(platform::ReadMachineInfo(app.data.root));

  // ShutdownApp runs even after a failed InitApp, so it must cope with a partly built state.
  if (!InitApp(app)) {
    ShutdownApp(app);
    return 1;
  }
  return MainLoop();
}

int App::MainLoop() {
  AppState& app = *state_;
  for (;;) {
    platform::Event event;
    if (app.platform->PollEvent(event)) {
      // An event that yields an exit code ends the loop; the others go straight to the next poll,
      // so queued events drain before any frame.
      if (const auto exitCode = HandleEvent(app, event)) {
        ShutdownApp(app);
        return *exitCode;
      }
      continue;
    }
    if (app.window.AppActive == 0) {
      // An inactive window blocks here instead of spinning, and no frames run until an event
      // comes.
      app.platform->WaitEvent();
      continue;
    }
    RunFrame(app);
    // Frame pacing happens inside RunFrame; this one millisecond yields the CPU between frames.
    app.platform->SleepMs(1);
  }
}

}  // namespace vh::app
