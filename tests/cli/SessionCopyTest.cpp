// The play state is a value: a game flow copied in the middle of each golden
// run, fed the same keys from then on, goes on frame for frame as the
// original does, down to every character in the traces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildTestSupport.h"
#include "game/GameFlow.h"
#include "game/StateDump.h"
#include "input/InputContext.h"
#include "input/InputDevices.h"
#include "input/InputReaders.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/InputScript.h"

namespace vh::cli {
namespace {

namespace fs = std::filesystem;

// One line of runs.txt: the name of the golden files and the number of frames to step.
struct GoldenRun {
  std::string name;
  int frames = 0;
};

// Reads the whole file into a string. A file that cannot be opened yields an empty string, not an
// error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each line gives a name and a frame count separated by whitespace. Blank lines and lines starting
// with '#' are skipped.
std::vector<GoldenRun> GoldenRuns(const fs::path& folder) {
  std::vector<GoldenRun> runs;
  std::istringstream lines(ReadText(folder / "runs.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    GoldenRun run;
    fields >> run.name >> run.frames;
    runs.push_back(run);
  }
  return runs;
}

// One flow fed from the devices: its own input record, its trace lines.
struct Player {
  // progress is declared before flow, so it already holds the copied progress when flow is built
  // from the other flow with it.
  Player(const game::GameFlow& other, const game::PlayProgress& otherProgress, const input::InputContext& in)
      : progress(otherProgress), flow(other, progress), input(in) {}
  // Starts a fresh flow on the given stage in the edit-menu run mode.
  Player(const stage::Stage& stage, game::PlayProgress start)
      : progress(start), flow(progress, game::RunMode{base::PlayMode::kEditMenu, false}, stage, true) {}

  // Reads one frame of input into this player's own input context and steps the flow with that
  // state and its direct keys. It returns the trace line dumped for that frame.
  std::string Step(input::InputDevices& devices, int64_t frame) {
    input::ReadSceneInput(input, devices, {});
    const game::FlowFrame f = flow.Step(input.frame.state, {input.frame.directKeys, std::nullopt});
    return game::DumpFlowState(frame, flow, f, true);
  }

  game::PlayProgress progress;
  game::GameFlow flow;
  input::InputContext input;
};

TEST(SessionCopy, ACopyMidRunPlaysOnAsTheOriginal) {
  const char* data = std::getenv("VH_TEST_DATA");
  ASSERT_NE(data, nullptr);
  const fs::path golden = fs::path(data) / "golden";
  const std::vector<GoldenRun> runs = GoldenRuns(golden);
  // Requires more than 20 runs, so an almost empty runs.txt cannot pass.
  ASSERT_GT(runs.size(), 20u);
  for (const GoldenRun& run : runs) {
    SCOPED_TRACE(run.name);
    const auto loaded = test::BuildOk(ReadText(golden / (run.name + ".json")));
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::LoadInputScript(golden / (run.name + ".script"), script, error)) << error;
    platform::HeadlessPlatform platform(script, std::cerr);
    input::PlatformInputDevices devices(platform);
    game::PlayProgress start;
    start.world = -2;
    start.stage = 1;
    start.startLives = 3;
    Player original(loaded->stage, start);
    original.flow.SetPalette(&loaded->palette);
    std::unique_ptr<Player> copy;
    int compared = 0;
    for (int frame = 0; frame < run.frames; ++frame) {
      // The copy is made before the original steps that frame, so both start from the same state.
      // For 101 frames it is made at frame 50 and 51 frames are compared.
      if (frame == run.frames / 2) copy = std::make_unique<Player>(original.flow, original.progress, original.input);
      const std::string expected = original.Step(devices, frame);
      if (copy) {
        // The copy's trace line must match the original's character for character, frame after
        // frame.
        ASSERT_EQ(copy->Step(devices, frame), expected) << "frame " << frame;
        ++compared;
      }
      // Called once per frame, after both players have stepped.
      platform.Present(nullptr);
    }
    EXPECT_EQ(compared, run.frames - run.frames / 2);
  }
}

}  // namespace
}  // namespace vh::cli
