// The benchmark loop of the game as it runs: the scripted player plays a
// stage and the game view is drawn after every frame that ran to its end.
#pragma once

#include <benchmark/benchmark.h>

#include "BenchDevice.h"
#include "BenchStages.h"
#include "game/view/GameView.h"
#include "lang/Catalogue.h"

namespace vh::game::bench {

// Plays `stage` on a device of `bits` colour bits, set up again every
// `restartEvery` frames. Counters: frames per second, the speed against 60
// frames per second, the characters at the end and the shots per frame.
inline void PlayAndDraw(benchmark::State& state, const stage::Stage& stage, int restartEvery, int bits) {
  Device device(bits);
  if (!device.ready) {
    state.SkipWithError("the default pictures did not load");
    return;
  }
  PlayProgress progress;
  PlaySession session(progress, RunMode{base::PlayMode::kNormal, true});
  session.SetStage(stage);
  const lang::Catalogue texts = lang::LoadCatalogue(VH_GAME_DIR, lang::Language::kJapanese).catalogue;
  view::ViewContext ctx{texts};
  ctx.mode = RunMode{base::PlayMode::kNormal, true};
  ctx.background = &device.background;
  view::ViewCounters counters;
  int frame = 0;
  std::size_t shots = 0;
  for (auto _ : state) {
    if (++frame % restartEvery == 0) {
      state.PauseTiming();
      session.SetStage(stage);
      state.ResumeTiming();
    }
    const FrameResult r = session.RunPlayFrame(ScriptedInput(frame));
    if (!r.endedEarly) view::DrawGameView(device.dd, session, ctx, counters, {true, false});
    shots += session.State().shots.CharacterShots().size() + session.State().player.playerShots.size();
    benchmark::DoNotOptimize(device.dd.BackBuffer.pixels.data());
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["realtime-x"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kIsRate);
  state.counters["characters"] = static_cast<double>(session.State().population.Characters().size());
  state.counters["shots/frame"] = static_cast<double>(shots) / frames;
}

}  // namespace vh::game::bench
