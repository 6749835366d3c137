#include "stage/StageLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "FakeLoaderHost.h"
#include "SampleStage.h"
#include "StageTestSupport.h"

namespace vh::stage {
namespace {

class StageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::BuildSampleStage(sample, samplePalette);
    // Every test reads this file. The log {5, 6} lets the editor test check that the replay tail
    // reaches the caller's log.
    ASSERT_TRUE(SaveStageFile(dir / "sample.rpl3p432", sample, samplePalette, &sampleLog).ok);
    BuildDefaultPalette(palette);
    NewStage(stage, palette);
  }

  StageLoadRequest Request(const char* name, bool forEditor) const {
    StageLoadRequest request;
    request.path = dir / name;
    request.forEditor = forEditor;
    return request;
  }

  test::TempDir dir;
  Stage sample;
  Palette samplePalette;
  std::vector<int32_t> sampleLog = {5, 6};
  Stage stage;
  Palette palette;
  std::vector<int32_t> log;
  test::FakeLoaderHost host;
};

// A worker that only ends when it is told to stop.
LoadResult WaitForCancel(const StageLoadRequest&, LoadedStage&, const std::atomic<bool>* cancel) {
  while (!cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Reports Interrupted only once the cancel flag is set, so the loader's wait decides the
  // outcome.
  return LoadFailure(LoadStatus::Interrupted);
}

// A worker that notes when it is told to stop, then finishes a load of its
// own anyway, as a late reader would.
struct LateWorker {
  std::atomic<bool> sawCancel{false};

  StageLoader::LoadFunction Function() {
    // Fills out with a valid stage whose time limit is 20, so a result applied after abandonment
    // would show up in the caller's settings.
    return [this](const StageLoadRequest&, LoadedStage& out, const std::atomic<bool>* cancel) {
      while (!cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      sawCancel = true;
      Palette palette;
      BuildDefaultPalette(palette);
      NewStage(out.stage, palette);
      out.stage.settings.timeLimit = 20;
      out.palette = palette;
      return LoadResult{};
    };
  }

  // Waits a while for the worker to see the cancel without anyone stopping it.
  bool CancelSeenUnprompted() const {
    // Polls for up to about five seconds without calling Stop, which proves the cancel flag was
    // raised by Load itself.
    for (int i = 0; i < 5000 && !sawCancel; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return sawCancel;
  }
};

TEST_F(StageLoaderTest, EditorLoadReplacesStagePaletteUndoMapAndLog) {
  StageLoader loader(host);
  // An undo snapshot of another size and content, from the stage before.
  ASSERT_TRUE(ResizeStageWidth(stage, palette, 64, ~uint64_t{0}).ok);
  stage.undoMap = stage.map;
  const LoadResult result = loader.Load(Request("sample.rpl3p432", true), stage, palette, &log);
  ASSERT_TRUE(result.ok()) << result.message;
  // An editor load shows one notice on the host.
  EXPECT_EQ(host.notices, 1);
  EXPECT_TRUE(stage.map == sample.map);
  EXPECT_EQ(std::memcmp(&stage.settings, &sample.settings, sizeof(StageSettings)), 0);
  EXPECT_TRUE(palette == samplePalette);
  StageMap zeroed;
  zeroed.Reset(32, 15);
  // After an editor load, the undo map is all blank at the loaded stage's size, not the previous
  // snapshot.
  EXPECT_TRUE(stage.undoMap == zeroed);
  EXPECT_EQ(log, sampleLog);
  EXPECT_FALSE(loader.Busy());
}

TEST_F(StageLoaderTest, GameLoadShowsNoNoticeAndEmptiesTheUndoMap) {
  StageLoader loader(host);
  ASSERT_EQ(stage.undoMap.Shape().CellCount(), 32 * 15);
  ASSERT_TRUE(loader.Load(Request("sample.rpl3p432", false), stage, palette, nullptr).ok());
  EXPECT_EQ(host.notices, 0);
  EXPECT_EQ(stage.undoMap.Shape().CellCount(), 0);
  EXPECT_TRUE(stage.map == sample.map);
}

TEST_F(StageLoaderTest, MissingFileFailsAtOnceAndChangesNothing) {
  StageLoader loader(host);
  const Stage before = stage;
  const LoadResult result = loader.Load(Request("missing.stg3p432", true), stage, palette, &log);
  EXPECT_EQ(result.status, LoadStatus::CannotOpen);
  // A missing file gives CannotOpen with an empty message and no request to close the window. The
  // editor notice is still shown.
  EXPECT_TRUE(result.message.empty());
  EXPECT_FALSE(result.closeWindow);
  EXPECT_EQ(host.notices, 1);
  EXPECT_TRUE(stage.map == before.map);
}

TEST_F(StageLoaderTest, GivesUpAfterTenWholeSeconds) {
  StageLoader loader(host, WaitForCancel);
  host.clockStep = 3333;  // readings 0, 3333, 6666, 9999, 13332
  const Stage before = stage;
  const LoadResult result = loader.Load(Request("sample.rpl3p432", false), stage, palette, &log);
  // Four clock readings up to 9999 ms are still within the limit; the fifth, 13332, is past ten
  // seconds and gives TimedOut with a fixed message and closeWindow set.
  EXPECT_EQ(result.status, LoadStatus::TimedOut);
  EXPECT_EQ(result.message, "メモリ不足により、ファイルの読み込みに失敗しました！");
  EXPECT_TRUE(result.closeWindow);
  EXPECT_EQ(host.pumps, 4);  // 9.999 s was still within the limit
  EXPECT_TRUE(stage.map == before.map);
  // The worker is still waiting on its flag after the time-out, so the loader stays Busy until
  // Stop ends it.
  EXPECT_TRUE(loader.Busy());
  loader.Stop();
  EXPECT_FALSE(loader.Busy());
}

TEST_F(StageLoaderTest, QuitRequestEndsTheWaitAndStopEndsTheWorker) {
  StageLoader loader(host, WaitForCancel);
  host.quit = true;
  const LoadResult result = loader.Load(Request("sample.rpl3p432", true), stage, palette, &log);
  EXPECT_EQ(result.status, LoadStatus::Interrupted);
  // With quit already set, a single pump is enough to end the wait.
  EXPECT_EQ(host.pumps, 1);
  // The interrupted load leaves the caller's log empty.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(loader.Busy());
  loader.Stop();
  EXPECT_FALSE(loader.Busy());
}

TEST_F(StageLoaderTest, AnAbandonedWorkerIsCancelledAndItsLoadDropped) {
  struct Case {
    const char* what;
    bool quit;
    uint32_t clockStep;
    LoadStatus status;
  };
  const Case cases[] = {
      {"time-out", false, 5000, LoadStatus::TimedOut},
      {"quit", true, 0, LoadStatus::Interrupted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakeLoaderHost waitingHost;
    waitingHost.quit = c.quit;
    waitingHost.clockStep = c.clockStep;
    LateWorker worker;
    StageLoader loader(waitingHost, worker.Function());
    // Saved before the call so the check below can prove that the late worker's time limit of 20
    // was never applied.
    const int32_t timeBefore = stage.settings.timeLimit;
    EXPECT_EQ(loader.Load(Request("sample.rpl3p432", false), stage, palette, &log).status, c.status);
    EXPECT_TRUE(worker.CancelSeenUnprompted());
    loader.Stop();
    EXPECT_FALSE(loader.Busy());
    EXPECT_EQ(stage.settings.timeLimit, timeBefore);
    // The undo map keeps its 32×15 size, so the abandoned load reset nothing.
    EXPECT_EQ(stage.undoMap.Shape().CellCount(), 32 * 15);
  }
}

}  // namespace
}  // namespace vh::stage
