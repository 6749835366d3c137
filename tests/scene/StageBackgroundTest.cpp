// The stage background: the picture's name, then its alternative, then a
// logged failure that closes the application.
#include "scene/StageBackground.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/DataFolder.h"
#include "base/RangeFallbacks.h"
#include "draw/BmpBuilder.h"
#include "draw/DrawDevice.h"
#include "draw/Surfaces.h"
#include "input/InputContext.h"
#include "lang/Catalogue.h"
#include "platform/Diagnostics.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "sound/SoundSystem.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::scene {
namespace {

namespace fs = std::filesystem;

// A real 32-bit drawing device over a temporary data folder with a "bmp" subfolder; each picture
// written has its own width, so the loaded surface's width tells which file was read.
class StageBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(data.root);
    fs::create_directories(data.root / "bmp");
    draw::DDInitParams params;
    params.colorBits = 32;
    ASSERT_TRUE(draw::DDInit(dd, params));
  }
  void TearDown() override {
    // The target surface is filled by each Load and released after every test.
    draw::DDReleaseSurface(target);
    fs::remove_all(data.root);
  }

  // A picture `width` pixels wide, so the test can tell which file loaded.
  void WritePicture(const char* name, int width) {
    draw::test::BmpLayout layout;
    layout.width = width;
    layout.height = 4;
    layout.bitCount = 24;
    draw::test::WriteFile(data.root / "bmp" / name, draw::test::BuildBmp(layout));
  }

  // A fresh stage with only the background index set; the result lands in `target`.
  bool Load(int index) {
    stage::Stage stage;
    stage.settings.backgroundIndex = index;
    return LoadStageBackground(context, target, stage.settings);
  }

  // Each test and each process its own folder: suites run in parallel.
  base::DataFolder data{fs::temp_directory_path() /
                            ("vh_stage_background_" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             "_" + std::to_string(::getpid())),
                        {}};
  platform::RecordingDiagnostics diagnostics;
  draw::DrawDevice dd{diagnostics, data.root};
  sound::SoundSystem sound{std::make_unique<platform::RecordingAudioDevice>(false), diagnostics,
                           data.root};
  input::InputContext input;
  stage::Stage stage;
  stage::Palette palette;
  SceneGlobals globals;
  int frameRate = 60;
  // The close callback below counts only kFailure requests.
  int closeRequests = 0;  // failures only
  // kCount records each out-of-range fallback instead of failing, so the last test can read
  // Count().
  base::RangeFallbacks fallbacks{base::RangeFallbacks::Policy::kCount};
  lang::Catalogue texts{lang::Language::kEnglish, {}, {}};
  // Members are built in declaration order, and the context holds references to the ones above it,
  // so it must come after them.
  SceneContext context{dd,      sound,   input.frame, input.menuCursor, data,
                       stage,   palette, globals,     frameRate,        diagnostics,
                       fallbacks, texts, [this](CloseReason reason) {
                         if (reason == CloseReason::kFailure) ++closeRequests;
                       }};
  draw::SurfaceDesc target;
};

// Index 1 is expected to read the width-8 file over the width-16 one. Index 5 finds only its
// alternative, width 24. Neither is a failure.
TEST_F(StageBackgroundTest, TakesTheNameThenTheAlternative) {
  WritePicture("背景＿森.bmp", 8);
  WritePicture("Back_Forest.bmp", 16);
  WritePicture("Back_Cave.bmp", 24);
  ASSERT_TRUE(Load(1));
  EXPECT_EQ(target.width, 8);
  ASSERT_TRUE(Load(5));
  EXPECT_EQ(target.width, 24) << "only the alternative of the cave exists";
  EXPECT_EQ(closeRequests, 0);
}

TEST_F(StageBackgroundTest, NeitherFileIsALoggedFailureThatClosesTheApplication) {
  // With no file for index 9, Load returns false, logs kBackgroundFailed as the last debug line
  // and requests one close.
  EXPECT_FALSE(Load(9));
  EXPECT_EQ(closeRequests, 1);
  ASSERT_FALSE(diagnostics.debugLines.empty());
  EXPECT_EQ(diagnostics.debugLines.back(), kBackgroundFailed);
}

// Index 10 lies outside the table: the fallback is counted once and the index-0 picture, width 8,
// is loaded.
TEST_F(StageBackgroundTest, AnIndexOutsideTheTableIsCountedAndTakesTheFirstPicture) {
  WritePicture("背景＿草原.bmp", 8);
  ASSERT_TRUE(Load(10));
  EXPECT_EQ(target.width, 8);
  EXPECT_EQ(fallbacks.Count(), 1u);
}

}  // namespace
}  // namespace vh::scene
