// vormholt-cli play: plays a stage file as a stage from the edit menu, with
// keys from an input script, and prints how the run ended; optionally a
// trace line per frame. The frame hooks are where per-frame work plugs in:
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
#include "game/StateDump.h"
#include "input/KeyAssignment.h"
#include "platform/headless/InputScript.h"
#include "stage/ConstructionConfig.h"
#include "stage/StageFile.h"

namespace vh::cli {

namespace {

struct PlayOptions {
  std::string file;
  std::string root;
  std::string script;
  std::optional<uint64_t> frames;
  std::string trace;
  bool traceObjects = false;
  bool timedemo = false;
  bool noDraw = false;
  std::vector<std::string> screenshots;  // N:FILE.png
};

// A stage from the edit menu: world -2, stage 1, the user stages' lives.
constexpr game::RunMode kUserStage{game::kPlayModeEditMenu, false};

std::unique_ptr<stage::LoadedStage> LoadStage(const PlayOptions& options, const base::DataFolder& data) {
  auto loaded = std::make_unique<stage::LoadedStage>();
  stage::StageLoadRequest request;
  request.path = options.file;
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
  progress.world = -2;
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

void Play(const PlayOptions& options) {
  const DataFolderChoice folder = ChooseDataFolder(options.root, options.file);
  base::DataFolder data;
  data.root = folder.root;
  const auto loaded = LoadStage(options, data);
  platform::HeadlessPlatform platform(LoadScript(options.script), std::cerr);
  input::InputContext input;
  input::LoadKeyAssignment(data.CustomKeyFile(), input.keys);

  game::PlayProgress progress = UserStageProgress(data);
  game::GameFlow flow(progress, kUserStage, loaded->stage, true);
  flow.SetPalette(&loaded->palette);

  std::vector<FrameHook> hooks;
  std::unique_ptr<PlayDrawing> drawing;
  if (!options.noDraw) {
    drawing = std::make_unique<PlayDrawing>(data, loaded->stage.settings, kUserStage,
                                            ParseScreenshots(options.screenshots));
    hooks.emplace_back([&drawing](const PlayedFrame& f) { drawing->Draw(f); });
  } else if (!options.screenshots.empty()) {
    Fail("--screenshot needs the drawing pass that --no-draw leaves out");
  }
  std::ofstream trace;
  if (!options.trace.empty()) {
    trace.open(options.trace, std::ios::binary | std::ios::trunc);
    if (!trace) Fail("cannot write " + options.trace);
    hooks.emplace_back([&trace, &options](const PlayedFrame& f) {
      trace << game::DumpFlowState(static_cast<int64_t>(f.number), f.flow, f.frame, options.traceObjects)
            << '\n';
    });
  }

  const auto start = std::chrono::steady_clock::now();
  const PlaySummary summary = RunPlayLoop(flow, platform, input, options.frames, hooks);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (trace.is_open()) {
    trace.close();
    if (!trace) Fail("cannot write " + options.trace);
  }
  PrintSummary(summary, flow);
  if (options.timedemo) {
    const double fps = seconds.count() > 0 ? static_cast<double>(summary.frames) / seconds.count() : 0.0;
    std::fprintf(stderr, "timedemo: %llu frames in %.3f s, %.0f frames per second\n",
                 static_cast<unsigned long long>(summary.frames), seconds.count(), fps);
  }
}

}  // namespace

void RegisterPlayCommands(CLI::App& app) {
  auto options = std::make_shared<PlayOptions>();
  CLI::App* play = app.add_subcommand("play", "Play a stage file headless as a stage from the edit menu");
  play->add_option("file", options->file, "Stage or replay file")->required();
  play->add_option("--root", options->root, "Data folder (lives of user stages, key assignment)");
  play->add_option("--script", options->script, "Input script: held keys per frame");
  play->add_option("--frames", options->frames, "Stop after this many frames");
  play->add_option("--trace", options->trace, "Write one JSON line per frame to this file");
  play->add_flag("--trace-objects", options->traceObjects, "Add every character to the trace lines");
  play->add_flag("--timedemo", options->timedemo, "Print the frames per second reached to stderr");
  play->add_flag("--no-draw", options->noDraw, "Leave out the drawing pass");
  play->add_option("--screenshot", options->screenshots, "Save the picture of frame N: N:FILE.png (repeatable)");
  play->callback([options] { Play(*options); });
}

}  // namespace vh::cli
