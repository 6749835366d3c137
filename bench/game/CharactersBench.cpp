// Frames per second at hit-test level 10 with many characters and shots, the
// game view drawn after every frame: 2,000 characters awake at once on a
// 512 x 512 stage, a screen of 5,000 standing shots, and the cost of the
// shots-against-objects test as shots and objects grow.
#include <benchmark/benchmark.h>

#include "BenchDevice.h"
#include "CrowdStages.h"
#include "game/view/GameView.h"

namespace vh::game {
namespace {

using bench::Device;

// Plays `stage` with the scripted player, drawing every frame that ran to
// its end, and set up again every `restartEvery` frames.
void PlayAndDraw(benchmark::State& state, const stage::Stage& stage, int restartEvery) {
  Device device(32);
  if (!device.ready) {
    state.SkipWithError("the default pictures did not load");
    return;
  }
  PlayProgress progress;
  PlaySession session(progress, RunMode{0, true});
  session.SetStage(stage);
  view::ViewContext ctx;
  ctx.mode = RunMode{0, true};
  ctx.background = &device.background;
  view::ViewCounters counters;
  input::InputState in;
  int frame = 0;
  std::size_t shots = 0;
  for (auto _ : state) {
    if (++frame % restartEvery == 0) {
      state.PauseTiming();
      session.SetStage(stage);
      state.ResumeTiming();
    }
    const input::InputState keys = bench::ScriptedInput(frame);
    in.directions = keys.directions;
    in.buttons = keys.buttons;
    in.directionCode = keys.directionCode;
    const FrameResult r = session.RunPlayFrame(in, 0);
    if (!r.endedEarly) view::DrawGameView(device.dd, session, ctx, counters, {true, false});
    shots += session.CharacterShots().size() + session.Player().playerShots.size();
    benchmark::DoNotOptimize(device.dd.BackBuffer.pixels.data());
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["realtime-x"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                    benchmark::Counter::kIsRate);
  state.counters["characters"] = static_cast<double>(session.Characters().size());
  state.counters["shots/frame"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
}

void BM_TwoThousandAwakeCharacters(benchmark::State& state) {
  static const stage::Stage stage = bench::AwakeCrowdStage();
  PlayAndDraw(state, stage, 1 << 30);
}
BENCHMARK(BM_TwoThousandAwakeCharacters)->Unit(benchmark::kMicrosecond);

// Arguments: shots, objects they are tested against (besides the player).
void BM_ShotsOnScreen(benchmark::State& state) {
  const int shots = static_cast<int>(state.range(0));
  const int fountains = shots / 100;
  const stage::Stage stage = bench::ShotScreenStage(fountains, shots / fountains, static_cast<int>(state.range(1)));
  PlayAndDraw(state, stage, 600);
}
BENCHMARK(BM_ShotsOnScreen)
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({5000, 100})
    ->Args({5000, 400})
    ->Args({5000, 1600})
    ->Args({10000, 400})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh::game

BENCHMARK_MAIN();
