// The editor's map tools on the largest stage, 512 x 512 chips: each must fit
// in one 16 ms frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/MapTools.h"

namespace {

using namespace vh;

struct LargeStage {
  LargeStage() {
    stage::BuildDefaultPalette(*palette);
    stage->map.Reset(512, 512);
    stage->undoMap.Reset(512, 512);
    // Every cell of the lower half holds an enemy and an item, so copies
    // carry full pools; no cell holds a block, so a fill may reach them all.
    for (int y = 256; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        const int i = stage->map.Shape().IndexOf(x, y);
        stage->map.Characters().Set(i, palette->entries[2].chara);
        stage->map.Items().Set(i, palette->entries[3].item, palette->messages[3]);
      }
  }
  std::unique_ptr<stage::Palette> palette = std::make_unique<stage::Palette>();
  std::unique_ptr<stage::Stage> stage = std::make_unique<stage::Stage>();
};

// One frame of a stroke with a full 20 x 15 pen, all three parts.
void BM_PenStrokeFrame(benchmark::State& state) {
  LargeStage s;
  editor::Pen pen;
  pen.width = editor::Pen::kMaxWidth;
  pen.height = editor::Pen::kMaxHeight;
  for (editor::PenSlot& slot : pen.slots) {
    slot.block = s.palette->entries[1].block;
    slot.chara = s.palette->entries[2].chara;
    slot.item = s.palette->entries[3].item;
  }
  int x = 0;
  for (auto _ : state) {
    editor::PaintPen(s.stage->map, *s.palette, pen, x, 300, editor::Layer::kBlock, editor::Parts::kAll);
    x = (x + 1) % 490;
  }
}
BENCHMARK(BM_PenStrokeFrame)->Unit(benchmark::kMillisecond);

// A fill from the corner of the blockless map, with its snapshot; the depth
// limit leaves the cells that only a longer chain reaches.
void BM_FillWholeMap(benchmark::State& state) {
  LargeStage s;
  editor::Pen a, b;
  a.At(0, 0).block = s.palette->entries[4].block;
  b.At(0, 0).block = stage::BlockDef{};
  editor::UndoState undo;
  bool flip = false;
  for (auto _ : state) {
    editor::TakeSnapshot(*s.stage, undo, editor::Layer::kBlock);
    editor::FillBlocks(s.stage->map, flip ? b : a, 0, 0);
    flip = !flip;
  }
}
BENCHMARK(BM_FillWholeMap)->Unit(benchmark::kMillisecond);

// The snapshot a stroke takes, then the undo that puts it back.
void BM_SnapshotAndUndo(benchmark::State& state) {
  LargeStage s;
  editor::UndoState undo;
  for (auto _ : state) {
    editor::TakeSnapshot(*s.stage, undo, editor::Layer::kBlock);
    editor::Undo(*s.stage, undo);
  }
}
BENCHMARK(BM_SnapshotAndUndo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
