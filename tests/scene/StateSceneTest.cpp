// The common scene update and the hand-over between scenes, on a headless
// platform and a 32-bit drawing device with no pictures loaded.
#include "scene/PlaceholderScene.h"

#include <gtest/gtest.h>

#include "draw/DrawDevice.h"
#include "base/DataFolder.h"
#include "base/RangeFallbacks.h"
#include "input/InputContext.h"
#include "lang/Catalogue.h"
#include "stage/Palette.h"
#include "stage/Stage.h"
#include "platform/Diagnostics.h"
#include "platform/Platform.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "scene/SceneError.h"
#include "sound/SoundSystem.h"

namespace vh::scene {
namespace {

// The error text is filled only on failure and is not checked here.
std::unique_ptr<platform::Platform> HeadlessPlatform() {
  platform::PlatformOptions options;
  options.kind = platform::BackendKind::Headless;
  std::string error;
  return platform::CreatePlatform(options, error);
}

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Draining the events queued before the test means that Events() later returns only the ones
    // the test causes.
    platform::Event activated;
    while (platform->PollEvent(activated)) {
    }
    draw::DDInitParams params;
    params.direct3D = 1;
    ASSERT_TRUE(draw::DDInit(dd, params));
  }

  // Events queued since the last call.
  std::vector<platform::EventType> Events() {
    std::vector<platform::EventType> types;
    platform::Event event;
    while (platform->PollEvent(event)) types.push_back(event.type);
    return types;
  }

  // Declared before the context so the close callback's `platform` exists; closeReasons is only
  // touched when the callback runs.
  std::unique_ptr<platform::Platform> platform = HeadlessPlatform();
  platform::RecordingDiagnostics diagnostics;
  draw::DrawDevice dd{diagnostics, "."};
  input::InputContext input;
  sound::SoundSystem sound{std::make_unique<platform::RecordingAudioDevice>(false), diagnostics,
                           "."};
  base::DataFolder data;
  stage::Stage stage;
  stage::Palette palette;
  SceneGlobals globals;
  int frameRate = 60;
  base::RangeFallbacks fallbacks{base::RangeFallbacks::Policy::kCount};
  lang::Catalogue texts{lang::Language::kEnglish, {}, {}};
  SceneContext context{dd,      sound,   input.frame, input.menuCursor, data,
                       stage,   palette, globals,     frameRate,        diagnostics,
                       fallbacks, texts, [this](CloseReason reason) {
                         // Each close request is recorded and also posted, so Events() can see the
                         // CloseRequested it produces.
                         closeReasons.push_back(reason);
                         platform->PostClose();
                       }};
  std::vector<CloseReason> closeReasons;
};

// A scene whose entry fails the way a scene with a missing picture does.
class FailingScene : public StateScene {
 public:
  explicit FailingScene(SceneContext& context) : StateScene(context, {}) {}
  int handled = 0;

 protected:
  // Thrown on every entry attempt; the fixture expects Update to catch it rather than let it
  // escape.
  void Enter() override { throw SceneError(kBitmapListError); }
  void RunState() override { ++handled; }
};

// One Update logs the error text once, posts one close with kFailure, still marks the scene
// entered and runs RunState in that same call. A second Update does not enter again, so nothing
// more is logged.
TEST_F(SceneFixture, AFailedEntryIsLoggedClosesTheApplicationAndTheSceneStillRuns) {
  FailingScene scene(context);
  scene.Update();
  EXPECT_EQ(diagnostics.debugLines, std::vector<std::string>{kBitmapListError});
  EXPECT_EQ(Events(), std::vector<platform::EventType>{platform::EventType::CloseRequested});
  EXPECT_EQ(closeReasons, std::vector<CloseReason>{CloseReason::kFailure});
  EXPECT_TRUE(scene.Entered());
  EXPECT_EQ(scene.handled, 1);
  scene.Update();
  EXPECT_EQ(diagnostics.debugLines.size(), 1u) << "Enter runs once per entry";
}

TEST_F(SceneFixture, LeavingFadesOutThenHandsOverToTheNextScene) {
  PlaceholderScene::Setup setup;
  setup.id = SceneId::kSelect;
  PlaceholderScene scene(context, setup);
  // FinishLeaving is expected to move this into PreviousScene when it sets CurrentScene to the
  // next scene.
  globals.CurrentScene = SceneId::kSelect;
  int frames = 0;
  // The 100-frame bound stops a fade that never completes from looping forever.
  while (scene.Current() != PlaceholderScene::State::kIdle && frames < 100) {
    scene.Update();
    ++frames;
  }
  ASSERT_EQ(scene.Current(), PlaceholderScene::State::kIdle) << "the fade-in completes";

  scene.Leave(SceneId::kGame);
  frames = 0;
  // The loop ends once FinishLeaving clears Entered; the frame count checks how long the fade-out
  // takes with the scene's fade step.
  while (scene.Entered() && scene.Current() == PlaceholderScene::State::kFadeOut) {
    scene.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 16) << "the fade-out completes on its 16th frame";
  EXPECT_FALSE(scene.Entered());
  EXPECT_EQ(globals.CurrentScene, SceneId::kGame);
  EXPECT_EQ(globals.PreviousScene, SceneId::kSelect);
  // A normal hand-over requests no close, unlike the failed entry above.
  EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace vh::scene
