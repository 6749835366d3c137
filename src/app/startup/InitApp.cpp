/*
 * Starts the application in a fixed order. The steps are settings and the draw-mode choice, the
 * display mode, the window and renderer, the palette and surfaces, fonts, and sound. After those
 * come the construction and record files, the keys, the stage loader, the scenes, and any start
 * asked for on the command line. Any step that returns false makes InitApp return false at once; a
 * font failure and a bad construction file are only reported. Later steps rely on earlier ones:
 * the scene context refers to the draw device, the sound system and the stage, and StartWithStage
 * needs the loader.
 */
#include "app/startup/InitApp.h"

#include "app/edit/EditorStarts.h"
#include "app/play/GameRunSetup.h"
#include "app/scenes/SceneFactory.h"
#include "app/stage/AppStageLoaderHost.h"
#include "app/startup/DisplayMode.h"
#include "scene/dialogs/FileChooser.h"
#include "app/startup/LaunchDialog.h"
#include "draw/Surfaces.h"
#include "draw/PaletteOps.h"
#include "input/KeyAssignment.h"
#include "sound/Music.h"
#include "sound/SoundEffects.h"
#include "stage/ConstructionConfig.h"
#include "stage/RecordTable.h"

namespace vh::app {

namespace {

constexpr const char* kSystemIniFailed = "System.ini の読み込みに失敗しました！";
constexpr const char* kWindowTitle = "Game";

void ReadSettings(AppState& app) {
  // Any status other than Read resets every setting to its default, and the failure is both logged
  // and shown; start-up goes on.
  if (ReadSystemIni(app.data.SystemIni(), app.display.settings) != SystemIniStatus::Read) {
    app.display.settings = SystemSettings{};
    app.report.ReportError(kSystemIniFailed);
    app.messages.ErrorBox(kSystemIniFailed);
  }
}

// Resolves "ask" (2 or more) to 0 or 1 through Boot.dat and the dialog.
bool ChooseDrawMode(AppState& app) {
  SystemSettings& settings = app.display.settings;
  // Values 0 and 1 are already a choice, so Boot.dat is not read.
  if (settings.Direct3D < 2) return true;
  BootSettings boot;
  // The read result is ignored; a missing or bad Boot.dat leaves boot default-built.
  ReadBoot(app.data.BootFile(), boot);
  // The dialog runs only when hideDialog is 0, and a false return from it ends start-up.
  if (boot.hideDialog == 0 && !LaunchDialog(*app.platform, boot, app.data.BootFile())) return false;
  // Any drawMode other than 1 becomes 0; for example, 5 gives 0.
  settings.Direct3D = boot.drawMode == 1 ? 1 : 0;
  return true;
}

bool OpenWindow(AppState& app, const DisplayMode& mode, std::string& error) {
  platform::WindowConfig config;
  config.title = kWindowTitle;
  config.windowed = mode.windowed != 0;
  config.scale = app.display.settings.Scale;
  config.accelerated = mode.direct3D == 1;
  config.vsync = mode.vsync != 0;
  // alive records whether the platform window opened, and the window is shown only then.
  app.window.alive = app.platform->OpenWindow(config, error);
  if (app.window.alive) app.platform->ShowWindow();
  return app.window.alive;
}

bool StartDrawing(AppState& app, DisplayMode& mode) {
  app.display.draw = std::make_unique<draw::DrawDevice>(app.diagnostics, app.data.root);
  draw::DDInitParams params;
  params.windowed = mode.windowed;
  params.colorBits = mode.colorBits;
  params.vsync = mode.vsync;
  // waitForRefresh follows the vsync setting as well.
  params.waitForRefresh = mode.vsync;
  std::string error;
  if (mode.direct3D == 1) {
    params.direct3D = 1;
    if (OpenWindow(app, mode, error) && draw::DDInit(*app.display.draw, params)) return true;
    // One silent fall-back to the software renderer, same depth and mode.
    app.report.ReportError(error.empty() ? "Direct3D start failed" : error);
    // The failed device and window are released before the retry. settings.Direct3D is lowered
    // too, so later readers see the renderer in use.
    draw::DDRelease(*app.display.draw);
    app.platform->CloseWindow();
    mode.direct3D = 0;
    app.display.settings.Direct3D = 0;
  }
  params.direct3D = 0;
  if (OpenWindow(app, mode, error) && draw::DDInit(*app.display.draw, params)) return true;
  if (!error.empty()) app.report.ReportError(error);
  app.report.DebugLogLine("DDInit失敗");
  return false;
}

void ReportDisplay(AppState& app, const DisplayMode& mode) {
  ReportLog& report = app.report;
  report.ReportPrintf(mode.windowed ? "Mode : Window" : "Mode : Fullscreen");
  report.ReportPrintf("Bpp : " + std::to_string(mode.colorBits));
  report.ReportPrintf(mode.direct3D == 1 ? "Draw : Direct3D" : "Draw : DirectDraw");
  report.ReportPrintf("Renderer : " + app.platform->RendererName());
  report.ReportPrintf(std::string("BackBuffer : ") + draw::BackBufferFormatName(*app.display.draw));
  report.ReportPrintf("RR : " + std::to_string(app.platform->RefreshRate()));
}

bool LoadPaletteAndTransmit(AppState& app) {
  draw::DrawDevice& dd = *app.display.draw;
  // The palette comes from the file listed for the palette bitmap, and the transmit setup reads
  // the same file.
  const std::string_view paletteFile = dd.bitmapList[draw::kBmpPalette].fileName;
  if (!draw::DDLoadPaletteFromFile(dd, dd.TruePalette, paletteFile)) {
    app.report.DebugLogLine("DDLoadPaletteFromFile失敗");
    return false;
  }
  // The shown palette starts as a copy of the true one.
  dd.ShownPalette = dd.TruePalette;
  if (!draw::DDSetTransmit(dd, paletteFile)) {
    app.report.DebugLogLine("DDSetTransmit失敗");
    return false;
  }
  return true;
}

// The system-font texts (messages, names) need a Japanese gothic face. Without
// one the game still runs; those texts are then not drawn.
void BuildFontSet(AppState& app) {
  std::string error;
  // Without the library no font set is attempted, and error keeps the library's reason.
  app.display.fontLibrary = platform::FontLibrary::Create(error);
  if (app.display.fontLibrary) {
    app.display.fonts = draw::SystemFontSet::Create(*app.display.draw, *app.display.fontLibrary,
                                            {draw::MessageFontDesc()}, error);
  }
  // The fonts stay null in that case; MakeGameRun and CreateScenes check for this and pass a null
  // font.
  if (!app.display.fonts) app.report.ReportError("Font : " + error);
}

// Effects at 22050 Hz, 8 bits, mono. Without an output device every sound
// call is a silent no-op and start-up goes on.
bool StartSoundEffects(AppState& app) {
  app.sound = std::make_unique<sound::SoundSystem>(*app.platform, app.diagnostics, app.data.root);
  if (!sound::DS_Init(*app.sound, 22050, 8, 1)) {
    app.report.DebugLogLine("DS_Init失敗！");
    return false;
  }
  if (!sound::DSCreateBufferGroup(*app.sound)) {
    app.report.DebugLogLine("DSCreateBufferGroup失敗！");
    return false;
  }
  return true;
}

bool StartMusic(AppState& app, bool musicOn) {
  // With music off, music stays disabled and no resize happens.
  if (!musicOn) return true;
  app.sound->music.enabled = true;
  if (!sound::ResizeSound(*app.sound, 1)) {
    app.report.DebugLogLine("ResizeSound失敗！");
    return false;
  }
  return true;
}

void CreateScenes(AppState& app) {
  // The context holds references into app, so app must outlive every scene.
  app.scenes.context.reset(new scene::SceneContext{
      *app.display.draw, *app.sound, app.input.frame, app.input.menuCursor, app.data,
      app.run.stage, app.run.palette, app.scenes.globals, app.timing.FrameRate, app.diagnostics,
      app.rangeFallbacks, app.texts, [&app](scene::CloseReason reason) {
        // A failure close takes the application's failure path; any other reason posts a normal
        // close to the platform.
        if (reason == scene::CloseReason::kFailure) return app.CloseOnFailure();
        app.platform->PostClose();
      }});
  // The factory reads app.scenes.context, which is set just above.
  app.scenes.manager = std::make_unique<SceneManager>(app.scenes.globals, MakeSceneFactory(app));
  draw::SystemFont* font = app.display.fonts ? &app.display.fonts->Message() : nullptr;
  app.scenes.chooseFile = scene::MakeFileChooser(*app.scenes.context, font);
}

}  // namespace

bool InitApp(AppState& app) {
  // Range fallbacks of the map and the undo map are written to the debug log.
  app.rangeFallbacks.SetLog([&app](std::string_view line) { app.diagnostics.DebugLog(line); });
  app.run.stage.map.ReportFallbacksTo(app.rangeFallbacks);
  app.run.stage.undoMap.ReportFallbacksTo(app.rangeFallbacks);
  // Catalogue problems are only logged; start-up goes on.
  for (const std::string& problem : app.catalogueLoad.problems)
    app.diagnostics.DebugLog("catalogue not read: " + problem);
  ReadSettings(app);
  if (!ChooseDrawMode(app)) return false;

  const SystemSettings& s = app.display.settings;
  const int desktopBits = app.platform->DesktopBitsPerPixel();
  DisplayMode mode = ResolveDisplayMode(s.Direct3D, s.Window, s.Bpp, s.VSyncMode, desktopBits);
  // A message from validation is shown, and start-up stops.
  if (const auto message = ValidateDisplayMode(mode, desktopBits)) {
    app.messages.ErrorBox(*message);
    return false;
  }
  if (!StartDrawing(app, mode)) return false;
  ReportDisplay(app, mode);
  app.report.DebugLogLine("DDInit成功");

  if (!LoadPaletteAndTransmit(app)) return false;
  if (!draw::DDCreateSurfaceFromBitmapList(*app.display.draw, {draw::kBmpDebug})) return false;

  BuildFontSet(app);
  if (!StartSoundEffects(app)) return false;
  // A missing or damaged file leaves the defaults (every menu, 4 worlds, 8
  // hell stages, 3 lives, 60 frames per second, music on).
  stage::ReadConstructionConfig(app.data.ConstructionFile(), app.run.construction);
  // The frame rate follows the construction file read just above, or its defaults when that read
  // failed.
  app.timing.FrameRate = stage::FrameRateTarget(app.run.construction);
  if (!StartMusic(app, app.run.construction.musicEnabled != 0)) return false;
  stage::ReadRecordTable(app.data.RecordFile(), app.run.record);
  // The open-all switches are applied only after both the record and construction files are read.
  stage::ApplyOpenAllSwitches(app.run.record, app.run.construction);
  input::LoadKeyAssignment(app.data.CustomKeyFile(), app.input.keys);
  CreateStageLoader(app);
  CreateScenes(app);
  // A successful replay start overwrites the scene globals that a stage start set.
  if (app.options.playFile) StartWithStage(app, *app.options.playFile);
  if (app.options.replayFile) StartWithReplay(app, *app.options.replayFile);
  if (app.options.edit) StartInEditor(app, app.options.editFile);
  return true;
}

}  // namespace vh::app
