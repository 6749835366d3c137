// Speed of the largest stage: 512 x 512 chips, 20,000 characters (half of
// them with actions) and 5,000 items (every fifth with a message).
//
//   vh_stage_bench                   the benchmarks
//   vh_stage_bench --load FILE       loads FILE as the application does and
//                                    prints the process's peak memory
//   vh_stage_bench --write FILE      writes the benchmark stage to FILE
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "stage/StageFile.h"

namespace {

using namespace vh::stage;

// Passed as the memory limit to every resize here, so no size is refused on memory grounds.
constexpr uint64_t kNoMemoryLimit = std::numeric_limits<uint64_t>::max();

// Keeps the palette beside the stage built from it, because the build, resize, save and apply
// calls all take the two together.
struct BigStage {
  Palette palette;
  Stage stage;
};

// Builds the 512 x 512 stage from the default palette. Blocks go in every third cell, with palette
// entries 1 to 51 in turn. Characters go every 13 cells, using entries 2 to 61. Items go every 51
// cells, using entries 3 to 42.
std::unique_ptr<BigStage> MakeBigStage() {
  auto big = std::make_unique<BigStage>();
  BuildDefaultPalette(big->palette);
  NewStage(big->stage, big->palette);
  ResizeStageWidth(big->stage, big->palette, 512, kNoMemoryLimit);
  ResizeStageHeight(big->stage, big->palette, 512, kNoMemoryLimit);
  StageMap& map = big->stage.map;
  // For example, cell 6 gets entries[1 + 6 % 51], which is entries[7].block, and cells 1, 2, 4 and
  // 5 keep what NewStage and the resizes left.
  for (int i = 0; i < map.Shape().CellCount(); i += 3) map.Block(i) = big->palette.entries[1 + i % 51].block;
  for (int n = 0; n < 20000; ++n) {
    CharDef enemy = big->palette.entries[2 + n % 60].chara;
    if (n % 2 == 0) {
      enemy.actions[0].actionType = 1;
      enemy.actions[0].speed = 4;
      enemy.actions[5].actionType = 2;
      enemy.actions[5].useDuration = 7;
    }
    // The last character lands on cell 1 + 19999 * 13 = 259988, inside the 512 * 512 = 262144
    // cells; the last item, 2 + 4999 * 51 = 254951, is inside too.
    map.Characters().Set(1 + n * 13, enemy);
  }
  // The terminating zero is appended explicitly, so the view passed for each message counts it in
  // its size.
  const std::string message = std::string("A message of forty bytes, more or less.") + '\0';
  for (int n = 0; n < 5000; ++n) {
    ItemDef item = big->palette.entries[3 + n % 40].item;
    item.actions[1].actionType = 4;
    // Items 0, 5, 10 and so on get the message, which makes 1000 of the 5000; the rest get an
    // empty view.
    map.Items().Set(2 + n * 51, item, n % 5 == 0 ? std::string_view(message) : std::string_view());
  }
  // A full copy, so the undo grid is as large as the map, as after an edit.
  big->stage.undoMap = map;
  return big;
}

// One fixed name in the temporary folder; every benchmark and run overwrites the same file.
std::filesystem::path TempStagePath() {
  return std::filesystem::temp_directory_path() / "vh_stage_bench.stg3p432";
}

void BM_SaveStage(benchmark::State& state) {
  const auto big = MakeBigStage();
  const auto path = TempStagePath();
  for (auto _ : state) {
    const SaveResult result = SaveStageFile(path, big->stage, big->palette);
    if (!result.ok) state.SkipWithError(result.message.c_str());
  }
  // Read once after the loop, so it reports the size of the last save.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveStage)->Unit(benchmark::kMillisecond);

void BM_LoadStage(benchmark::State& state) {
  const auto big = MakeBigStage();
  const auto path = TempStagePath();
  // Saved once before timing, so each iteration measures only load and apply.
  SaveStageFile(path, big->stage, big->palette);
  // Lives across iterations, so each apply replaces the stage the previous iteration applied.
  auto current = std::make_unique<BigStage>();
  StageLoadRequest request;
  request.path = path;
  request.forEditor = true;
  for (auto _ : state) {
    // A fresh LoadedStage each time, because the apply below moves out of it.
    auto loaded = std::make_unique<LoadedStage>();
    const LoadResult result = LoadStageFile(request, *loaded);
    if (!result.ok()) state.SkipWithError(result.message.c_str());
    ApplyLoadedStage(std::move(*loaded), true, current->stage, current->palette, nullptr);
  }
}
BENCHMARK(BM_LoadStage)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshot(benchmark::State& state) {
  const auto big = MakeBigStage();
  for (auto _ : state) {
    // A copy assignment of the whole map; DoNotOptimize keeps the copy from being dropped as
    // unused.
    big->stage.undoMap = big->stage.map;
    benchmark::DoNotOptimize(big->stage.undoMap.Shape().CellCount());
  }
}
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_ResizeWidth512To32To512(benchmark::State& state) {
  const auto prototype = MakeBigStage();
  auto big = std::make_unique<BigStage>();
  for (auto _ : state) {
    // The restore from the prototype is left out of the timing, so only the two resizes are
    // measured.
    state.PauseTiming();
    big->palette = prototype->palette;
    big->stage = prototype->stage;
    state.ResumeTiming();
    ResizeStageWidth(big->stage, big->palette, 32, kNoMemoryLimit);
    ResizeStageWidth(big->stage, big->palette, 512, kNoMemoryLimit);
  }
}
BENCHMARK(BM_ResizeWidth512To32To512)->Unit(benchmark::kMillisecond);

// Peak resident memory of this process, from /proc/self/status.
std::string PeakMemory() {
  // Linux only. The VmHWM line holds the peak resident set size, and rfind with position 0 tests
  // for the prefix.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return line;
  // The answer when the file or the line is missing, as on other systems.
  return "VmHWM: unknown";
}

// Sets up a default palette and a new stage before loading, as the application has one already, so
// the first figure is the baseline. Returns 1 after printing the reader's message.
int LoadAndReport(const char* file) {
  auto current = std::make_unique<BigStage>();
  BuildDefaultPalette(current->palette);
  NewStage(current->stage, current->palette);
  std::printf("before load %s\n", PeakMemory().c_str());
  StageLoadRequest request;
  request.path = file;
  request.forEditor = true;
  auto loaded = std::make_unique<LoadedStage>();
  const LoadResult result = LoadStageFile(request, *loaded);
  if (!result.ok()) {
    std::fprintf(stderr, "%s\n", result.message.c_str());
    return 1;
  }
  ApplyLoadedStage(std::move(*loaded), true, current->stage, current->palette, nullptr);
  // The two grid sizes show how much of the peak the map and its undo copy account for.
  std::printf("after load %s; grids %zu + %zu bytes\n", PeakMemory().c_str(), current->stage.map.MemoryBytes(),
              current->stage.undoMap.MemoryBytes());
  return 0;
}

}  // namespace

// The two modes need exactly one file argument. Any other command line goes to the benchmark
// library, which reads its own flags.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--load") == 0) return LoadAndReport(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    const auto big = MakeBigStage();
    // The exit status comes only from the save's ok flag.
    return SaveStageFile(argv[2], big->stage, big->palette).ok ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
