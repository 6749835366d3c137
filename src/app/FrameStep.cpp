#include "app/FrameStep.h"

#include <exception>

#include "app/quit/QuitView.h"
#include "draw/BitmapList.h"
#include "draw/Present.h"
#include "draw/ScreenshotRequests.h"
#include "draw/TextOut.h"
#include "input/InputReaders.h"

namespace vh::app {

namespace {

constexpr int kFpsX = 584;
constexpr int kFpsY = 460;

// The plain renderer is paced before the frame with the millisecond pacer.
void WaitForFrame(AppState& app) {
  if (app.display.draw->Direct3D == 1) return;
  while (!app.timing.pacer.FrameDue(app.timing.FrameRate)) app.platform->SleepMs(1);
}

void SwitchScene(AppState& app) {
  try {
    app.scenes.manager->Switch(app.scenes.globals.CurrentScene);
  } catch (const std::exception& error) {
    app.diagnostics.DebugLog(error.what());
    app.CloseOnFailure();
  }
}

// A frame of Escape's question; false when the scene runs this frame (the
// question was not open, or was answered No).
bool AskToQuit(AppState& app) {
  if (!app.quitQuestion) return false;
  switch (app.quitQuestion->Step(app.input.frame)) {
    case QuitAnswer::kStay:
      app.quitQuestion.reset();
      return false;
    case QuitAnswer::kQuit:
      app.platform->PostClose();
      break;
    case QuitAnswer::kUndecided: break;
  }
  DrawQuitQuestion(*app.display.draw, *app.quitQuestion, app.texts);
  return true;
}

void DrawFps(AppState& app, int fps) {
  if (app.display.settings.ShowFPS != 1) return;
  draw::DrawDevice& dd = *app.display.draw;
  draw::DDPrintf(dd, dd.BackBuffer, {kFpsX, kFpsY}, {8, 16}, dd.SurfaceTable[draw::kBmpDebug],
                 "FPS %2d", fps);
}

void SaveScreenshots(AppState& app, uint64_t frame, const std::vector<uint32_t>& picture) {
  for (const std::filesystem::path& file : draw::SaveScreenshots(app.options.screenshots, frame, picture))
    app.report.ReportError("Screenshot Err " + file.string());
}

}  // namespace

// The accelerated renderer paces here with the fractional pacer. It does so
// with V-sync too: a display faster than FrameRate must not speed the game up.
void PresentFrame(AppState& app) {
  if (app.display.draw->Direct3D == 1) {
    while (!app.timing.pacer.FrameDueD3D(app.timing.FrameRate)) app.platform->SleepMs(1);
  }
  const uint64_t frame = app.platform->FrameCount();
  const std::vector<uint32_t> picture = draw::ComposeFrame(*app.display.draw);
  app.platform->Present(picture.data());
  SaveScreenshots(app, frame, picture);
  if (app.options.frames && !app.window.closePosted && frame + 1 >= *app.options.frames) {
    app.window.closePosted = true;
    app.platform->PostClose();
  }
}

void RunFrame(AppState& app) {
  WaitForFrame(app);
  input::ReadSceneInput(app.input, app.inputDevices, app.platform->TakeTypedText(),
                        app.platform->TakeMouseWheel());
  if (!AskToQuit(app)) {
    SwitchScene(app);
    app.scenes.manager->UpdateCurrent();
  }
  app.platform->SetTextInput(app.input.frame.textInputWanted);
  const int fps = app.timing.pacer.CountFPS(1);
  if (scene::Scene* game = app.scenes.manager->Game()) game->SetFps(fps);
  DrawFps(app, fps);
  PresentFrame(app);
}

}  // namespace vh::app
