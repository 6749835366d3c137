// Frames per second of the play simulation with the drawing of the game view
// after every frame: the typical stage at hit-test level 10 run through by
// the scripted player, drawn with the default pictures on the headless device.
#include <benchmark/benchmark.h>

#include "DrawnPlay.h"

namespace vh::game {
namespace {

void BM_TypicalStageWithDrawing(benchmark::State& state) {
  static const stage::Stage stage = bench::TypicalStage();
  bench::PlayAndDraw(state, stage, 1500, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_TypicalStageWithDrawing)->Arg(32)->Arg(16)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh::game

BENCHMARK_MAIN();
