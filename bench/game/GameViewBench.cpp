// Frames per second of the play simulation with the drawing of the game view
// after every frame: the typical stage at hit-test level 10 run through by
// the scripted player, drawn with the default pictures on the headless device.
#include <benchmark/benchmark.h>

#include "BenchDevice.h"
#include "BenchStages.h"
#include "game/view/GameView.h"

namespace vh::game {
namespace {

using bench::Device;

void BM_TypicalStageWithDrawing(benchmark::State& state) {
  static const stage::Stage stage = bench::TypicalStage();
  Device device(static_cast<int>(state.range(0)));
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
  for (auto _ : state) {
    if (++frame % 1500 == 0) {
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
    benchmark::DoNotOptimize(device.dd.BackBuffer.pixels.data());
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TypicalStageWithDrawing)->Arg(32)->Arg(16)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh::game

BENCHMARK_MAIN();
