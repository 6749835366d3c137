// Everything the running application holds, owned by App and grouped by the
// part of the program that owns it. Members are declared in start-up order so
// that destruction runs in reverse.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/messages/AppDiagnostics.h"
#include "app/messages/Messages.h"
#include "app/pacing/FramePacer.h"
#include "app/quit/QuitQuestion.h"
#include "app/report/ReportLog.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SystemIni.h"
#include "base/DataFolder.h"
#include "base/RangeFallbacks.h"
#include "draw/DrawDevice.h"
#include "draw/SystemFont.h"
#include "editor/EditorFiles.h"
#include "game/PlayProgress.h"
#include "game/ReplayLog.h"
#include "input/InputContext.h"
#include "input/InputDevices.h"
#include "lang/Catalogue.h"
#include "platform/InstanceLock.h"
#include "platform/PathMapping.h"
#include "platform/Platform.h"
#include "platform/fonts/FontLibrary.h"
#include "scene/dialogs/FileChooser.h"
#include "scene/SceneContext.h"
#include "scene/SceneGlobals.h"
#include "sound/SoundSystem.h"
#include "stage/ConstructionConfig.h"
#include "stage/Palette.h"
#include "stage/RecordTable.h"
#include "stage/Stage.h"
#include "stage/StageLoader.h"

namespace vh::app {

inline constexpr int kDefaultFrameRate = 60;

// The main window as the main loop sees it.
struct WindowState {
  int AppActive = 0;         // the window has the focus: frames run
  bool alive = false;        // opened and not yet closed
  bool closePosted = false;  // --frames has asked to close
  int exitCode = 0;          // what the program ends with: 1 once a failure has closed it
};

// The display settings and the drawing layer built from them.
struct DisplayState {
  SystemSettings settings;
  std::unique_ptr<draw::DrawDevice> draw;
  std::unique_ptr<platform::FontLibrary> fontLibrary;
  std::unique_ptr<draw::SystemFontSet> fonts;  // null when no Japanese face is installed
};

struct FrameTiming {
  explicit FrameTiming(FramePacer::Clock clock) : pacer(std::move(clock)) {}
  int FrameRate = kDefaultFrameRate;
  FramePacer pacer;
};

// The run's data: menus and records, and the one current stage and palette
// with the worker that loads them while the window stays responsive.
struct RunData {
  stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
  stage::RecordTable record = stage::EmptyRecordTable();
  stage::Stage stage;
  stage::Palette palette;
  std::unique_ptr<stage::StageLoaderHost> loaderHost;
  std::unique_ptr<stage::StageLoader> loader;
  game::PlayProgress progress;
  game::ReplayLogs replays;  // this attempt and the one before; a loaded replay plays the current one
  std::filesystem::path stageFile;  // the file the current stage came from
  bool testPlay = false;  // the editor's test play: back to it after the game
  editor::EditorFiles editorFiles;  // the editor's current files, kept across its test plays
  // The user stage played from the edit menu: the first of its series, whose
  // side file keeps the best score.
  std::optional<std::filesystem::path> userStage;
};

struct SceneState {
  scene::SceneGlobals globals;
  std::unique_ptr<scene::SceneContext> context;
  std::unique_ptr<SceneManager> manager;
  scene::FileChooser chooseFile;  // the file dialog the menus and the replay save keys open
};

struct AppState {
  AppState(AppOptions opts, std::unique_ptr<platform::Platform> p)
      : options(std::move(opts)),
        data{options.root,
             [root = options.root](std::string_view stored) { return platform::MapPath(root, stored); }},
        catalogueLoad(lang::LoadCatalogue(options.root, options.language)),
        texts(catalogueLoad.catalogue),
        platform(std::move(p)),
        messages(*platform, [this] { CloseOnFailure(); }),
        diagnostics(report, messages),
        timing([this] { return platform->NowMs(); }),
        inputDevices(*platform) {}

  // The orderly shutdown after a failure the user has been told of: the
  // program then ends with a non-zero status, so a script or launcher can
  // tell it from a played game.
  void CloseOnFailure() {
    window.exitCode = 1;
    platform->PostClose();
  }

  AppOptions options;
  base::DataFolder data;  // every file is found through it; the working directory is not used
  lang::CatalogueLoad catalogueLoad;  // the catalogues read, and which could not be (for the report)
  const lang::Catalogue& texts;       // the program's own texts in the chosen language
  std::unique_ptr<platform::Platform> platform;
  platform::InstanceLock instanceLock;
  ReportLog report;
  Messages messages;
  AppDiagnostics diagnostics;
  base::RangeFallbacks rangeFallbacks;

  WindowState window;
  DisplayState display;
  FrameTiming timing;
  std::unique_ptr<sound::SoundSystem> sound;
  RunData run;
  input::InputContext input;
  input::PlatformInputDevices inputDevices;
  SceneState scenes;
  // Open while Escape's question waits for an answer; the scene stands still.
  std::optional<QuitQuestion> quitQuestion;
};

}  // namespace vh::app
