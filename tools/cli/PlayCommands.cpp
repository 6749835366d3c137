// vormholt-cli play: plays a stage file as a stage from the edit menu, or a
// world of the data folder as its select menu entry would, with keys from an
// input script, and prints how the run ended; optionally a trace line per
// frame, and the attempt saved as a replay file.
// vormholt-cli replay: plays a replay file's records once through the same
// way. The flow host carries out what the game asks for (the replay logs,
// the records, the next stage); the frame hooks are where per-frame work
// plugs in: the drawing pass (which --no-draw leaves out) and the trace.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "CliSupport.h"
#include "JsonInput.h"
#include "PlayDevices.h"
#include "PlayDrawing.h"
#include "PlayLoop.h"
#include "PlayStages.h"
#include "game/ReplayLog.h"
#include "game/StateDump.h"
#include "game/scene/FlowHost.h"
#include "game/scene/ReplayFiles.h"
#include "input/KeyAssignment.h"
#include "platform/headless/InputScript.h"
#include "stage/ConstructionConfig.h"
#include "stage/RecordTable.h"
#include "stage/StageFile.h"

namespace vh::cli {

namespace {

// Without --frames a run still ends: an hour of play at 60 frames a second.
constexpr uint64_t kDefaultFrameCap = 216'000;
// Without a script a message closes after two seconds, as a viewer would
// close it.
constexpr uint32_t kMessageWaitFrames = 120;

struct PlayOptions {
  std::string file;
  int world = 0;  // play: this world from its first stage instead of a file
  std::string root;
  std::string script;
  uint64_t frames = kDefaultFrameCap;
  std::string trace;
  bool traceObjects = false;
  bool timedemo = false;
  bool noDraw = false;
  std::vector<std::string> screenshots;  // N:FILE.png
  std::string record;                     // play: the replay file to write at the end
  bool replay = false;                    // the replay command: play the file's records
};

constexpr game::RunMode kUserStage{base::PlayMode::kEditMenu, false};
constexpr game::RunMode kWorld{base::PlayMode::kNormal, false};
constexpr game::RunMode kReplay{base::PlayMode::kReplay, false};

// The stage a run starts on, and how the run was started.
struct RunStart {
  std::unique_ptr<stage::LoadedStage> loaded;
  game::PlayProgress progress;
  game::RunMode mode;
};

// A world: its first stage, the worlds' lives. A file: a stage from the edit
// menu (world -2, stage 1, the user stages' lives), or a replay.
RunStart StartRun(const PlayOptions& options, const base::DataFolder& data,
                  const stage::ConstructionConfig& construction) {
  RunStart start;
  if (options.world != 0) {
    start.loaded = std::make_unique<stage::LoadedStage>();
    const std::filesystem::path first = game::WorldStageBase(data, options.world, 1);
    if (!LoadNumberedStage(first, data, *start.loaded))
      Fail("no stage of " + first.filename().string() + " loads from " + first.parent_path().string());
    start.progress.world = options.world;
    start.progress.startLives = construction.livesNormal;
    start.mode = kWorld;
    return start;
  }
  start.loaded = LoadNamedStage(options.file, data);
  start.progress.world = game::kUserStageWorld;
  start.progress.startLives = construction.livesUser;
  start.mode = options.replay ? kReplay : kUserStage;
  return start;
}

platform::InputScript LoadScript(const std::string& file) {
  platform::InputScript script;
  if (file.empty()) return script;
  std::string error;
  if (!platform::LoadInputScript(file, script, error)) Fail(file + ": " + error);
  return script;
}

// Record.rec of the data folder, with the construction file's all-open
// switches applied, as the game holds it.
stage::RecordTable ReadRecords(const base::DataFolder& data, const stage::ConstructionConfig& construction) {
  stage::RecordTable table = stage::EmptyRecordTable();
  stage::ReadRecordTable(data.RecordFile(), table);
  stage::ApplyOpenAllSwitches(table, construction);
  return table;
}

std::vector<draw::ScreenshotRequest> ParseScreenshots(const std::vector<std::string>& texts) {
  std::vector<draw::ScreenshotRequest> shots;
  for (const std::string& text : texts) {
    const std::optional<draw::ScreenshotRequest> shot = draw::ParseScreenshot(text);
    if (!shot) Fail("--screenshot expects N:FILE.png, got " + text);
    shots.push_back(*shot);
  }
  return shots;
}

// A world run also names the stage it ended in.
void PrintSummary(const PlaySummary& summary, const game::GameFlow& flow, bool worldRun) {
  const game::PlaySession& session = flow.Session();
  Json out;
  out["frames"] = summary.frames;
  out["state"] = static_cast<int>(flow.State());
  out["result"] = OutcomeName(summary.outcome);
  out["misses"] = summary.misses;
  out["lives"] = flow.Session().Progress().lives;
  out["score"] = flow.Session().Progress().score;
  out["clearRate"] = flow.Session().Progress().clearRate;
  out["timeLeft"] = session.State().timeLeft;
  if (worldRun) out["stage"] = flow.Session().Progress().stage;
  PrintLine(out.dump());
}

// The replay file of the run's current attempt, written as the save key does.
void SaveRecord(const PlayOptions& options, const stage::LoadedStage& loaded, const game::ReplayLog& log) {
  const stage::SaveResult saved = game::SaveReplay(options.record, loaded.stage, loaded.palette, log);
  if (!saved.ok) Fail(saved.message);
}

std::unique_ptr<PlayDrawing> MakeDrawing(const PlayOptions& options, const base::DataFolder& data,
                                         game::RunMode mode, lang::Language language) {
  if (options.noDraw) {
    if (!options.screenshots.empty()) Fail("--screenshot needs the drawing pass that --no-draw leaves out");
    return nullptr;
  }
  return std::make_unique<PlayDrawing>(data, mode, ParseScreenshots(options.screenshots), language);
}

// The trace file's hook; the stream must outlive the run.
FrameHook TraceHook(std::ofstream& trace, const PlayOptions& options) {
  trace.open(options.trace, std::ios::binary | std::ios::trunc);
  if (!trace) Fail("cannot write " + options.trace);
  return [&trace, &options](const PlayedFrame& f) {
    trace << game::DumpFlowState(static_cast<int64_t>(f.number), f.flow, f.frame, options.traceObjects) << '\n';
  };
}

void PrintTimedemo(const PlaySummary& summary, std::chrono::duration<double> seconds) {
  const double fps = seconds.count() > 0 ? static_cast<double>(summary.frames) / seconds.count() : 0.0;
  std::fprintf(stderr, "timedemo: %llu frames in %.3f s, %.0f frames per second\n",
               static_cast<unsigned long long>(summary.frames), seconds.count(), fps);
}

// Records are written only into the data folder: the world's best results
// go to its Record.rec, and a stage file's own best score is left alone.
void Play(const PlayOptions& options, lang::Language language) {
  const DataFolderChoice folder = ChooseDataFolder(options.root, options.file);
  base::DataFolder data;
  data.root = folder.root;
  stage::ConstructionConfig construction;
  stage::ReadConstructionConfig(data.ConstructionFile(), construction);
  RunStart start = StartRun(options, data, construction);
  stage::LoadedStage& loaded = *start.loaded;
  platform::HeadlessPlatform platform(LoadScript(options.script), std::cerr);
  input::InputContext input;
  input::LoadKeyAssignment(data.CustomKeyFile(), input.keys);

  stage::RecordTable table = ReadRecords(data, construction);
  game::ReplayLogs logs;
  if (options.replay && loaded.inputLog) logs.current.records = *loaded.inputLog;
  const auto loadNext = [&data, &loaded](const std::filesystem::path& base) {
    return LoadNumberedStage(base, data, loaded);
  };
  game::FlowRun run{start.progress, start.mode,
                    game::RunRecords{table, construction, data, std::nullopt, DurableWrites()}, loadNext, logs};
  const std::unique_ptr<PlayDrawing> drawing = MakeDrawing(options, data, start.mode, language);
  PlayDevices devices(drawing.get());
  game::FlowHost host(std::move(run), loaded.stage, loaded.palette, true, devices);

  std::vector<FrameHook> hooks;
  if (drawing) hooks.emplace_back([&drawing](const PlayedFrame& f) { drawing->Draw(f); });
  std::ofstream trace;
  if (!options.trace.empty()) hooks.push_back(TraceHook(trace, options));

  const PlayLoopOptions loop{
      .maxFrames = options.frames,
      .closeMessagesAfter = options.script.empty() ? std::optional(kMessageWaitFrames) : std::nullopt,
      .goOnAfterClear = options.world != 0};
  const auto begin = std::chrono::steady_clock::now();
  const PlaySummary summary = RunPlayLoop(host, platform, input, loop, hooks);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begin;
  if (trace.is_open()) {
    trace.close();
    if (!trace) Fail("cannot write " + options.trace);
  }
  if (!options.record.empty()) SaveRecord(options, loaded, logs.current);
  PrintSummary(summary, host.Flow(), options.world != 0);
  if (options.timedemo) PrintTimedemo(summary, seconds);
}

// The options both commands share.
void AddRunOptions(CLI::App& command, PlayOptions& options) {
  AddRootOption(command, options.root);
  command.add_option("--script", options.script,
                     "Input script: held keys per frame (without one, a message closes after 120 frames)");
  command.add_option("--frames", options.frames, "Stop after this many frames")->capture_default_str();
  command.add_option("--trace", options.trace, "Write one JSON line per frame to this file");
  command.add_flag("--trace-objects", options.traceObjects, "Add every character to the trace lines");
  command.add_flag("--timedemo", options.timedemo, "Print the frames per second reached to stderr");
  command.add_flag("--no-draw", options.noDraw, "Leave out the drawing pass");
  command.add_option("--screenshot", options.screenshots, "Save the picture of frame N: N:FILE.png (repeatable)");
}

}  // namespace

void RegisterPlayCommands(CLI::App& app, const CliLanguage& language) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* play = app.add_subcommand(
      "play", "Play a stage file headless as a stage from the edit menu, or a world of the data folder");
  CLI::Option* file = play->add_option("file", options->file, "Stage or replay file");
  CLI::Option* world =
      play->add_option("--world", options->world,
                       "Play this world from its first stage instead, going on after each clear and keeping its "
                       "best score in the data folder's Record.rec")
          ->check(CLI::Range(1, stage::kMaxWorlds))
          ->excludes(file);
  play->add_option("--record", options->record, "Write the attempt as a replay file when the run ends");
  AddRunOptions(*play, *options);
  play->callback([options, file, world, &language] {
    if (file->count() + world->count() == 0) throw CLI::RequiredError("a stage file or --world");
    Play(*options, language.language);
  });

  auto replayOptions = std::make_shared<PlayOptions>();
  replayOptions->replay = true;
  CLI::App* replay = app.add_subcommand(
      "replay", "Play a replay file's records once through headless (to a clear, a miss or their end)");
  replay->add_option("file", replayOptions->file, "Replay file")->required();
  AddRunOptions(*replay, *replayOptions);
  replay->callback([replayOptions, &language] { Play(*replayOptions, language.language); });
}

}  // namespace vh::cli
