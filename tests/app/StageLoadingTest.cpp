// Loading a stage through the application's loader: the notice is shown once
// and the loaded stage replaces the current one.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup/InitApp.h"
#include "app/startup/ShutdownApp.h"
#include "app/HeadlessPlatform.h"
#include "draw/BitmapList.h"
#include "draw/Surfaces.h"
#include "stage/StageFile.h"
#include "ScratchFolder.h"

namespace vh::app {
namespace {

// Working on a copy of the game folder keeps the saved test stage, and anything the app writes,
// out of the real data.
TEST(StageLoading, ShowsTheNoticeOnceAndReplacesTheCurrentStage) {
  const auto root = vh::test::ScratchFolder("vh_stage_loading_");
  std::filesystem::remove_all(root);
  std::filesystem::copy(VH_GAME_DIR, root, std::filesystem::copy_options::recursive);

  stage::Stage saved;
  stage::Palette palette;
  stage::BuildDefaultPalette(palette);
  stage::NewStage(saved, palette);
  // A distinct time limit marks the saved stage, so the last check can tell that the loaded stage
  // replaced the current one.
  saved.settings.timeLimit = 123;
  ASSERT_TRUE(stage::SaveStageFile(root / "test.stg3p432", saved, palette).ok);

  AppState app(OptionsAt(root), HeadlessPlatform());
  ASSERT_TRUE(InitApp(app));
  // The window and font bitmaps are loaded because the notice draws a window with text.
  ASSERT_TRUE(draw::DDCreateSurfaceFromBitmapList(*app.display.draw, {draw::kBmpWindow, draw::kBmpFont32}));

  stage::StageLoadRequest request;
  request.path = root / "test.stg3p432";
  request.forEditor = true;
  const uint64_t framesBefore = app.platform->FrameCount();
  const stage::LoadResult result = app.run.loader->Load(request, app.run.stage, app.run.palette, nullptr);
  ASSERT_TRUE(result.ok()) << result.message;
  // Exactly one more frame means the loader presented its notice once during the load.
  EXPECT_EQ(app.platform->FrameCount(), framesBefore + 1) << "the notice is presented once";
  const auto& picture = app.platform->LastFrame();
  // Pixels are indexed as row times 640 plus column, so these sample a spot near the top-left
  // corner and then the centre of the picture.
  EXPECT_EQ(picture[10 * 640 + 10], 0u) << "the screen is cleared to black";
  EXPECT_NE(picture[240 * 640 + 320], 0u) << "the notice window is drawn in the middle";
  EXPECT_EQ(app.run.stage.settings.timeLimit, 123);

  ShutdownApp(app);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vh::app
