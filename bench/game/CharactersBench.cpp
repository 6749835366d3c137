// Frames per second at hit-test level 10 with many characters and shots, the
// game view drawn after every frame: 2,000 characters awake at once on a
// 512 x 512 stage, a screen of 5,000 standing shots, and the cost of the
// shots-against-objects test as shots and objects grow.
#include <benchmark/benchmark.h>

#include "CrowdStages.h"
#include "DrawnPlay.h"

namespace vh::game {
namespace {

void BM_TwoThousandAwakeCharacters(benchmark::State& state) {
  static const stage::Stage stage = bench::AwakeCrowdStage();
  bench::PlayAndDraw(state, stage, 1 << 30, 32);
}
BENCHMARK(BM_TwoThousandAwakeCharacters)->Unit(benchmark::kMicrosecond);

// Arguments: shots, objects they are tested against (besides the player).
void BM_ShotsOnScreen(benchmark::State& state) {
  const int shots = static_cast<int>(state.range(0));
  const int fountains = shots / 100;
  const stage::Stage stage = bench::ShotScreenStage(fountains, shots / fountains, static_cast<int>(state.range(1)));
  bench::PlayAndDraw(state, stage, 600, 32);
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
