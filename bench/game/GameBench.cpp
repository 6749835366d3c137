// Logic frames per second of the play simulation at hit-test level 10: a
// typical stage run through by a scripted player, and the largest character
// list asleep outside the view; and what copying the play state costs.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStages.h"
#include "game/PlaySession.h"

namespace vh::game {
namespace {

using bench::CrowdedStage;
using bench::ScriptedInput;
using bench::TypicalStage;

// Plays the stage one frame per benchmark iteration, with the frame number driving the scripted
// keys. Every restartEvery frames the stage is loaded again with the timer paused, so the reload
// is not counted; with 1500, frames 1500, 3000 and so on start from the beginning.
void RunFrames(benchmark::State& state, const stage::Stage& stage, int restartEvery) {
  PlayProgress progress;
  PlaySession session(progress, RunMode{base::PlayMode::kNormal, true});
  session.SetStage(stage);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % restartEvery == 0) {
      state.PauseTiming();
      session.SetStage(stage);
      state.ResumeTiming();
    }
    // DoNotOptimize keeps the frame's result from being dropped as unused.
    benchmark::DoNotOptimize(session.RunPlayFrame(ScriptedInput(frame)));
  }
  // kIsRate divides the iteration count by the elapsed seconds, which gives frames per second.
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
  // The character count after the last frame, not an average over the run.
  state.counters["characters"] = static_cast<double>(session.State().population.Characters().size());
}

void BM_TypicalStage(benchmark::State& state) {
  static const stage::Stage stage = TypicalStage();
  RunFrames(state, stage, 1500);
}
BENCHMARK(BM_TypicalStage)->Unit(benchmark::kMicrosecond);

void BM_FiftyThousandSleepingCharacters(benchmark::State& state) {
  static const stage::Stage stage = CrowdedStage();
  // With 1 << 30 the restart never comes within a normal run, so the stage plays on from its
  // start.
  RunFrames(state, stage, 1 << 30);
}
BENCHMARK(BM_FiftyThousandSleepingCharacters)->Unit(benchmark::kMillisecond);

// A session 300 frames into the typical stage: what a search copies.
struct MidRun {
  // The members are built in declaration order (stage, progress, session), so progress exists
  // before the session is given it and stage is ready for SetStage.
  MidRun() : session(progress, RunMode{base::PlayMode::kNormal, true}) {
    session.SetStage(stage);
    for (int frame = 0; frame < 300; ++frame) session.RunPlayFrame(ScriptedInput(frame));
  }
  const stage::Stage stage = TypicalStage();
  PlayProgress progress;
  PlaySession session;
};

void BM_SnapshotTypicalStage(benchmark::State& state) {
  // Static, so the 300 frames are played only once, on the first call.
  static const MidRun run;
  for (auto _ : state) {
    // The copy is bound to its own copy of the progress, not to the run's.
    PlayProgress progress = run.progress;
    PlaySession copy(run.session, progress);
    benchmark::DoNotOptimize(copy.State().frameCount);
  }
  state.counters["characters"] = static_cast<double>(run.session.State().population.Characters().size());
}
BENCHMARK(BM_SnapshotTypicalStage)->Unit(benchmark::kMicrosecond);

void BM_RestoreTypicalStage(benchmark::State& state) {
  static const MidRun run;
  PlayProgress progress;
  PlaySession target(progress, RunMode{base::PlayMode::kNormal, true});
  // The target is loaded once with the same stage; each iteration then restores the mid-run state
  // over it.
  target.SetStage(run.stage);
  for (auto _ : state) {
    target.Restore(run.session);
    benchmark::DoNotOptimize(target.State().frameCount);
  }
}
BENCHMARK(BM_RestoreTypicalStage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh::game

BENCHMARK_MAIN();
