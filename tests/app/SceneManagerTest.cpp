/*
 * Tests SceneManager with a factory that builds logging TestScene objects, so each test checks the
 * exact order of creation, entry, update and destruction in one shared log. Switching to a new id
 * destroys the live scene before the next is created, while switching to the live id keeps the
 * object. Ids past the known scenes leave nothing alive. A factory that returns null makes Switch
 * throw a SceneError after the other scenes are already gone.
 */
#include "app/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scene/SceneError.h"

namespace vh::app {
namespace {

// Records its life and enters like every scene: the first update enters.
class TestScene : public scene::Scene {
 public:
  // The id is logged as its integer value, so the expected logs show kTitle as "0", kSelect as
  // "1", kGame as "2" and kEdit as "3".
  TestScene(scene::SceneId id, std::vector<std::string>& log)
      : id_(std::to_string(static_cast<int>(id))), log_(log) {
    log_.push_back("create " + id_);
  }
  ~TestScene() override { log_.push_back("destroy " + id_); }
  void Update() override {
    // entered is public so a test can clear it to model a scene asking to be entered again; the
    // next Update then logs "enter" a second time.
    if (!entered) {
      log_.push_back("enter " + id_);
      entered = true;
    }
    log_.push_back("update " + id_);
  }
  bool entered = false;

 private:
  std::string id_;
  std::vector<std::string>& log_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManager::Factory Factory() {
    return [this](scene::SceneId id) -> std::unique_ptr<scene::Scene> {
      // Setting failingId partway through a test makes only that id come back null, which the
      // manager reports as a Create Error.
      if (id == failingId) return nullptr;
      return std::make_unique<TestScene>(id, log);
    };
  }

  std::vector<std::string> log;
  std::optional<scene::SceneId> failingId;
  scene::SceneGlobals globals;
};

TEST_F(SceneManagerTest, KeepsExactlyOneSceneAndTracksTheGameScene) {
  SceneManager manager(globals, Factory());
  manager.Switch(scene::SceneId::kTitle);
  manager.Switch(scene::SceneId::kTitle);  // already alive: nothing happens
  manager.Switch(scene::SceneId::kGame);
  EXPECT_NE(manager.Game(), nullptr);
  manager.Switch(scene::SceneId::kEdit);
  EXPECT_EQ(manager.Game(), nullptr);
  // The second kTitle switch adds nothing to the log, and each switch logs the old scene's
  // destruction before the new scene's creation.
  EXPECT_EQ(log, (std::vector<std::string>{"create 0", "destroy 0", "create 2", "destroy 2",
                                           "create 3"}));
  manager.DestroyAll();
  EXPECT_EQ(log.back(), "destroy 3");
}

TEST_F(SceneManagerTest, IdsAboveThreeLeaveNoSceneAndUpdateNothing) {
  SceneManager manager(globals, Factory());
  manager.Switch(scene::SceneId::kSelect);
  // Casting 7 puts CurrentScene past every known id, so Switch only destroys the select scene and
  // UpdateCurrent finds nothing to run.
  globals.CurrentScene = static_cast<scene::SceneId>(7);
  manager.Switch(static_cast<scene::SceneId>(7));
  manager.UpdateCurrent();
  EXPECT_EQ(log, (std::vector<std::string>{"create 1", "destroy 1"}));
  for (int id = 0; id < scene::kSceneCount; ++id)
    EXPECT_EQ(manager.Get(static_cast<scene::SceneId>(id)), nullptr);
}

TEST_F(SceneManagerTest, HandingOverToItselfKeepsTheObjectAndEntersAgain) {
  SceneManager manager(globals, Factory());
  globals.CurrentScene = scene::SceneId::kGame;
  manager.Switch(globals.CurrentScene);
  manager.UpdateCurrent();
  // The cast holds because this fixture's factory makes only TestScene objects.
  auto* game = static_cast<TestScene*>(manager.Game());
  game->entered = false;  // what a scene does when its fade-out ends on its own id
  manager.Switch(globals.CurrentScene);
  manager.UpdateCurrent();
  // The same pointer, with no second "create 2" in the log, shows that a switch to the live id
  // reuses the scene instead of rebuilding it.
  EXPECT_EQ(manager.Game(), game);
  EXPECT_EQ(log, (std::vector<std::string>{"create 2", "enter 2", "update 2", "enter 2",
                                           "update 2"}));
}

TEST_F(SceneManagerTest, ASceneThatCannotBeMadeRaisesCreateError) {
  SceneManager manager(globals, Factory());
  manager.Switch(scene::SceneId::kTitle);
  failingId = scene::SceneId::kEdit;
  try {
    manager.Switch(scene::SceneId::kEdit);
    FAIL() << "expected Create Error";
  } catch (const scene::SceneError& error) {
    EXPECT_STREQ(error.what(), "Create Error");
  }
  EXPECT_EQ(manager.Get(scene::SceneId::kTitle), nullptr) << "the others were destroyed first";
  globals.CurrentScene = scene::SceneId::kEdit;
  manager.UpdateCurrent();  // nothing to update
  // "destroy 0" being last shows that the failed switch logged nothing after tearing down the
  // title scene.
  EXPECT_EQ(log.back(), "destroy 0");
}

}  // namespace
}  // namespace vh::app
