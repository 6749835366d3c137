// vormholt-cli play: plays a stage file as a stage from the edit menu, with
// keys from an input script, and prints how the run ended; optionally a
// trace line per frame, and the attempt saved as a replay file.
// vormholt-cli replay: plays a replay file's records once through the same
// way. The frame hooks are where per-frame work plugs in: the replay logs,
// the drawing pass (which --no-draw leaves out) and the trace.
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
#include "PlayDrawing.h"
#include "PlayLoop.h"
#include "game/ReplayLog.h"
#include "game/StateDump.h"
#include "game/scene/ReplayFiles.h"
#include "input/KeyAssignment.h"
#include "platform/headless/InputScript.h"
#include "stage/ConstructionConfig.h"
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

// A stage from the edit menu: world -2, stage 1, the user stages' lives.
constexpr game::RunMode kUserStage{base::PlayMode::kEditMenu, false};
constexpr game::RunMode kReplay{base::PlayMode::kReplay, false};

std::unique_ptr<stage::LoadedStage> LoadStage(const PlayOptions& options, const base::DataFolder& data) {
  auto loaded = std::make_unique<stage::LoadedStage>();
  stage::StageLoadRequest request;
  request.path = FindInputFile(options.file, data.root);
  request.data = data;
  const stage::LoadResult result = stage::LoadStageFile(request, *loaded);
  if (result.status == stage::LoadStatus::CannotOpen) Fail("cannot open " + options.file);
  if (!result.ok()) Fail(options.file + ": " + result.message);
  return loaded;
}

platform::InputScript LoadScript(const std::string& file) {
  platform::InputScript script;
  if (file.empty()) return script;
  std::string error;
  if (!platform::LoadInputScript(file, script, error)) Fail(file + ": " + error);
  return script;
}

game::PlayProgress UserStageProgress(const base::DataFolder& data) {
  stage::ConstructionConfig config;
  stage::ReadConstructionConfig(data.ConstructionFile(), config);
  game::PlayProgress progress;
  progress.world = game::kUserStageWorld;
  progress.stage = 1;
  progress.startLives = config.livesUser;
  return progress;
}

std::vector<Screenshot> ParseScreenshots(const std::vector<std::string>& texts) {
  std::vector<Screenshot> shots;
  for (const std::string& text : texts) {
    const auto colon = text.find(':');
    Screenshot shot;
    std::size_t used = 0;
    try {
      shot.frame = std::stoull(text.substr(0, colon), &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (colon == std::string::npos || used != colon || colon + 1 == text.size())
      Fail("--screenshot expects N:FILE.png, got " + text);
    shot.file = text.substr(colon + 1);
    shots.push_back(std::move(shot));
  }
  return shots;
}

void PrintSummary(const PlaySummary& summary, const game::GameFlow& flow) {
  const game::PlaySession& session = flow.Session();
  Json out;
  out["frames"] = summary.frames;
  out["state"] = static_cast<int>(flow.State());
  out["result"] = OutcomeName(summary.outcome);
  out["misses"] = summary.misses;
  out["lives"] = flow.Progress().lives;
  out["score"] = flow.Progress().score;
  out["clearRate"] = flow.Progress().clearRate;
  out["timeLeft"] = session.TimeLeft();
  PrintLine(out.dump());
}

// The replay file of the run's current attempt, written as the save key does.
void SaveRecord(const PlayOptions& options, const stage::LoadedStage& loaded, const game::ReplayLog& log) {
  const stage::SaveResult saved = game::SaveReplay(options.record, loaded.stage, loaded.palette, log);
  if (!saved.ok) Fail(saved.message);
}

std::unique_ptr<PlayDrawing> MakeDrawing(const PlayOptions& options, const base::DataFolder& data,
                                         const stage::LoadedStage& loaded, game::RunMode mode) {
  if (options.noDraw) {
    if (!options.screenshots.empty()) Fail("--screenshot needs the drawing pass that --no-draw leaves out");
    return nullptr;
  }
  return std::make_unique<PlayDrawing>(data, loaded.stage.settings, mode, ParseScreenshots(options.screenshots));
}

void Play(const PlayOptions& options) {
  const DataFolderChoice folder = ChooseDataFolder(options.root, options.file);
  base::DataFolder data;
  data.root = folder.root;
  const auto loaded = LoadStage(options, data);
  platform::HeadlessPlatform platform(LoadScript(options.script), std::cerr);
  input::InputContext input;
  input::LoadKeyAssignment(data.CustomKeyFile(), input.keys);

  const game::RunMode mode = options.replay ? kReplay : kUserStage;
  game::PlayProgress progress = UserStageProgress(data);
  game::GameFlow flow(progress, mode, loaded->stage, true);
  flow.SetPalette(&loaded->palette);
  game::ReplayLogs logs;
  if (options.replay && loaded->inputLog) logs.current.records = *loaded->inputLog;
  game::ReplayPlayback playback(logs.current);

  std::vector<FrameHook> hooks;
  hooks.emplace_back([&logs, &options](const PlayedFrame& f) { logs.Follow(f.frame, options.replay); });
  const std::unique_ptr<PlayDrawing> drawing = MakeDrawing(options, data, *loaded, mode);
  if (drawing) hooks.emplace_back([&drawing](const PlayedFrame& f) { drawing->Draw(f); });
  std::ofstream trace;
  if (!options.trace.empty()) {
    trace.open(options.trace, std::ios::binary | std::ios::trunc);
    if (!trace) Fail("cannot write " + options.trace);
    hooks.emplace_back([&trace, &options](const PlayedFrame& f) {
      trace << game::DumpFlowState(static_cast<int64_t>(f.number), f.flow, f.frame, options.traceObjects)
            << '\n';
    });
  }

  const PlayLoopOptions loop{
      .maxFrames = options.frames,
      .closeMessagesAfter = options.script.empty() ? std::optional(kMessageWaitFrames) : std::nullopt,
      .replay = options.replay ? &playback : nullptr};
  const auto start = std::chrono::steady_clock::now();
  const PlaySummary summary = RunPlayLoop(flow, platform, input, loop, hooks);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (trace.is_open()) {
    trace.close();
    if (!trace) Fail("cannot write " + options.trace);
  }
  if (!options.record.empty()) SaveRecord(options, *loaded, logs.current);
  PrintSummary(summary, flow);
  if (options.timedemo) {
    const double fps = seconds.count() > 0 ? static_cast<double>(summary.frames) / seconds.count() : 0.0;
    std::fprintf(stderr, "timedemo: %llu frames in %.3f s, %.0f frames per second\n",
                 static_cast<unsigned long long>(summary.frames), seconds.count(), fps);
  }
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

void RegisterPlayCommands(CLI::App& app) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* play = app.add_subcommand("play", "Play a stage file headless as a stage from the edit menu");
  play->add_option("file", options->file, "Stage or replay file")->required();
  play->add_option("--record", options->record, "Write the attempt as a replay file when the run ends");
  AddRunOptions(*play, *options);
  play->callback([options] { Play(*options); });

  auto replayOptions = std::make_shared<PlayOptions>();
  replayOptions->replay = true;
  CLI::App* replay = app.add_subcommand(
      "replay", "Play a replay file's records once through headless (to a clear, a miss or their end)");
  replay->add_option("file", replayOptions->file, "Replay file")->required();
  AddRunOptions(*replay, *replayOptions);
  replay->callback([replayOptions] { Play(*replayOptions); });
}

}  // namespace vh::cli
