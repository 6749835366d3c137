// The title and select screens and the replay save keys driven by input
// scripts through the real frame step: the entries the construction file
// enables, the world list's paging, cancel and the remembered rows, the
// clear marks, the whole way from the title through a world to its
// unlocking, and F1/F2 with the names they propose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "app/FrameStep.h"
#include "AnswerAtOnce.h"
#include "app/HeadlessPlatform.h"
#include "app/menus/SelectScene.h"
#include "app/menus/TitleScene.h"
#include "app/play/GameRunSetup.h"
#include "stage/StageFile.h"
#include "app/startup/InitApp.h"
#include "app/startup/ShutdownApp.h"
#include "stage/ConstructionConfig.h"
#include "stage/RecordTable.h"
#include "RunWithEvents.h"
#include "ScratchFolder.h"

namespace vh::app {
namespace {

namespace fs = std::filesystem;
using scene::SceneId;

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    root = vh::test::ScratchFolder("vh_menus_");
    fs::remove_all(root);
    fs::copy(VH_GAME_DIR, root, fs::copy_options::recursive);
    // Each test lays out the worlds it plays; the built-in ones would add stages.
    fs::remove_all(root / "data");
    fs::create_directories(root / "data");
    construction = stage::DefaultConstructionConfig();
    construction.musicEnabled = 0;
    construction.worldCount = 30;
    construction.hellCount = 30;
    record = stage::EmptyRecordTable();
    record.worldProgress = record.hellProgress = 1;
  }
  void TearDown() override {
    if (app) ShutdownApp(*app);
    app.reset();
    fs::remove_all(root);
  }

  // Starts the application on the data folder with the keys of `script`.
  void Start(const std::string& script) {
    ASSERT_TRUE(stage::WriteConstructionConfig(root / "user_data" / "Construction.cnst3p", construction).ok);
    ASSERT_TRUE(stage::WriteRecordTable(root / "user_data" / "Record.rec", record).ok);
    std::ofstream(root / "script.txt") << script;
    AppOptions options = OptionsAt(root);
    options.scriptPath = (root / "script.txt").string();
    app = std::make_unique<AppState>(options, HeadlessPlatform(options.scriptPath));
    ASSERT_TRUE(InitApp(*app));
  }
  // Runs frames until `frame` frames were presented.
  void RunTo(uint64_t frame) {
    while (app->platform->FrameCount() < frame) RunFrame(*app);
  }
  // A stage file of the data folder from a compact source.
  void BuildStage(const std::string& name, const std::string& map) {
    BuildStageAt(root / "data" / name, map);
  }
  void BuildStageAt(const fs::path& file, const std::string& map) {
    const fs::path source = root / "source.json";
    std::ofstream(source) << R"({"legend": {"#": {"block": 1}, "P": {"player": true},
      "o": {"item": {"entry": 3, "score": 1}}, "G": {"item": {"entry": 4, "stageClear": 0}}},
      "map": [")" << map << R"(", "################################"]})";
    const std::string command = std::string(VH_CLI) + " stage build " + source.string() + " -o '" +
                                file.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  SceneId Current() const { return app->scenes.globals.CurrentScene; }
  const input::MenuCursor& Cursor() const { return app->input.menuCursor; }
  SelectScene& Select() const { return dynamic_cast<SelectScene&>(*app->scenes.manager->Get(SceneId::kSelect)); }

  // From frame `from` on: Right held, and Z pressed every 30 frames (on the
  // clear show it goes on).
  static std::string WalkAndDecide(int from, int to) {
    std::string script;
    for (int frame = from; frame < to; frame += 30)
      script += std::to_string(frame) + " Right Z\n" + std::to_string(frame + 1) + " Right\n";
    return script;
  }

  fs::path root;
  stage::ConstructionConfig construction{};
  stage::RecordTable record{};
  std::unique_ptr<AppState> app;
};

// Fades take 16 frames: the title's menu runs from frame 16, and a screen
// entered at frame f runs its menu from f + 17.
TEST_F(Menus, TheTitleShowsTheEnabledEntriesThenReplayAndQuit) {
  construction.normalWorldsEntry = construction.userStagesEntry = 0;
  Start("30 Up\n31\n");
  RunTo(30);
  const auto& title = dynamic_cast<TitleScene&>(*app->scenes.manager->Get(SceneId::kTitle));
  EXPECT_EQ(title.Entries(),
            (std::vector<base::PlayMode>{base::PlayMode::kHell, base::PlayMode::kReplay, base::PlayMode::kQuit}));
  EXPECT_EQ(Cursor().row, 0);
  EXPECT_EQ(Cursor().y, 320);
  RunTo(32);
  EXPECT_EQ(Cursor().row, 2) << "up from the first row wraps to quit";
  EXPECT_EQ(Cursor().y, 384);
}

TEST_F(Menus, TheWorldListPagesByNineRows) {
  record.worldProgress = 25;
  Start("30 Z\n31\n70 Right\n71\n80 Right\n81\n90 Right\n91\n100 Left\n101\n");
  RunTo(71);
  ASSERT_EQ(Current(), SceneId::kSelect);
  EXPECT_EQ(Select().ListScroll(), 9) << "worlds 10-19 shown";
  EXPECT_EQ(Cursor().row, 9) << "on world 10";
  RunTo(81);
  EXPECT_EQ(Select().ListScroll(), 15) << "worlds 16-25 shown";
  EXPECT_EQ(Cursor().row, 18) << "on world 19";
  RunTo(91);
  EXPECT_EQ(Select().ListScroll(), 15);
  EXPECT_EQ(Cursor().row, 24) << "on world 25";
  EXPECT_EQ(Cursor().y, 128 + 32 * 9);
  RunTo(101);
  EXPECT_EQ(Select().ListScroll(), 6);
  EXPECT_EQ(Cursor().row, 15);
}

TEST_F(Menus, CancelReturnsToTheTitleOnTheChosenEntry) {
  record.hellProgress = 3;
  Start("30 Down\n31\n40 Z\n41\n80 Down\n81\n90 X\n91\n");
  RunTo(85);
  ASSERT_EQ(Current(), SceneId::kSelect);
  EXPECT_EQ(app->scenes.globals.PlayMode, base::PlayMode::kHell);
  EXPECT_EQ(Cursor().row, 1);
  RunTo(140);
  ASSERT_EQ(Current(), SceneId::kTitle);
  EXPECT_EQ(Cursor().row, 1) << "the hell-stage entry";
  EXPECT_EQ(Cursor().y, 352);
}

// The "#" of a cleared world is drawn at x = 544 of its row; the row below,
// not cleared, shows only the window there.
TEST_F(Menus, ClearedWorldsAreMarked) {
  record.worldProgress = 2;
  record.worldCleared[0] = 1;
  record.bestScore[0] = 123;
  Start("30 Z\n31\n");
  RunTo(80);
  ASSERT_EQ(Current(), SceneId::kSelect);
  const auto& picture = app->platform->LastFrame();
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 544; x < 576; ++x) differing += picture[(128 + y) * 640 + x] != picture[(160 + y) * 640 + x];
  EXPECT_GT(differing, 20);
}

// A world of two stages whose goals lie beside the player: each clear goes
// on to the next stage, the last one finishes the world, opens the next and
// returns to the list, on the row of the world played.
TEST_F(Menus, ClearingAWorldOpensTheNextOne) {
  BuildStage("通常1-1.stg3p432", "#PG.............................");
  BuildStage("通常1-2.stg3p432", "#P.G............................");
  Start("30 Z\n31\n70 Z\n71\n" + WalkAndDecide(120, 1500));
  RunTo(90);
  ASSERT_EQ(Current(), SceneId::kGame);
  EXPECT_EQ(app->run.progress.world, 1);
  int stagesSeen = 1;
  while (app->platform->FrameCount() < 1500 && Current() != SceneId::kSelect) {
    RunFrame(*app);
    stagesSeen = std::max(stagesSeen, app->run.progress.stage);
  }
  ASSERT_EQ(Current(), SceneId::kSelect);
  EXPECT_EQ(stagesSeen, 2);
  EXPECT_EQ(app->run.record.worldProgress, 2);
  EXPECT_EQ(app->run.record.worldCleared[0], 1);
  stage::RecordTable stored = stage::EmptyRecordTable();
  stage::ReadRecordTable(root / "user_data" / "Record.rec", stored);
  EXPECT_EQ(stored, app->run.record) << "the record file is written";
  EXPECT_EQ(app->scenes.manager->menuMemory.listRow, 0);
}

// Escape in a run asks first and the picture stands still meanwhile; cancel
// goes back to the run, and a second Escape while it asks quits.
TEST_F(Menus, EscapeMidRunAsksBeforeItQuits) {
  BuildStage("通常1-1.stg3p432", "#P..............................");
  Start("30 Z\n31\n70 Z\n71\n150 Escape\n151\n170 X\n171\n200 Escape\n201\n210 Escape\n211\n");
  ASSERT_TRUE(test::RunWithEvents(*app, 152));
  ASSERT_EQ(Current(), SceneId::kGame);
  ASSERT_TRUE(app->quitQuestion.has_value());
  const std::vector<uint32_t> asking = app->platform->LastFrame();
  ASSERT_TRUE(test::RunWithEvents(*app, 168));
  EXPECT_EQ(app->platform->LastFrame(), asking) << "the run stands still";
  ASSERT_TRUE(test::RunWithEvents(*app, 175));
  EXPECT_FALSE(app->quitQuestion.has_value()) << "cancel answers No";
  EXPECT_NE(app->platform->LastFrame(), asking) << "the box is gone";
  ASSERT_TRUE(test::RunWithEvents(*app, 205));
  EXPECT_TRUE(app->quitQuestion.has_value());
  EXPECT_FALSE(test::RunWithEvents(*app, 230)) << "the second Escape quits";
}

TEST_F(Menus, EscapeOnTheTitleQuitsAtOnce) {
  Start("30 Escape\n31\n");
  EXPECT_FALSE(test::RunWithEvents(*app, 60));
  EXPECT_FALSE(app->quitQuestion.has_value());
}

TEST_F(Menus, AHellStageClearKeepsItsClearRate) {
  BuildStage("地獄1.stg3p432", "#PoG............................");
  Start("30 Down\n31\n40 Z\n41\n80 Z\n81\n" + WalkAndDecide(120, 1000));
  while (app->platform->FrameCount() < 1000 && app->run.record.hellCleared[0] == 0) RunFrame(*app);
  EXPECT_EQ(app->run.record.hellCleared[0], 1);
  EXPECT_EQ(app->run.record.bestClearRate[0], 100);
  EXPECT_EQ(app->run.record.hellProgress, 2);
  EXPECT_EQ(app->run.record.bestScore[0], 0) << "a hell stage keeps no score";
}

// F2 before any miss finds no earlier attempt: the error sound, no dialog.
// F1 saves the attempt so far under the first free proposed name, and the
// saved file holds the stage with one record per sub-step played.
TEST_F(Menus, TheSaveKeysProposeNumberedNamesAndSaveTheAttempt) {
  const fs::path stageFile = root / "user_data" / "stg3" / "walk.stg3p432";
  BuildStageAt(stageFile, "#P..............................");
  Start("120 F2\n121 Right\n150 Right F1\n151 Right\n180 Right F1\n181\n");
  std::vector<std::string> asked;
  app->scenes.chooseFile = [&asked](const scene::FileDialogRequest& request, scene::FileChosen done) {
    EXPECT_EQ(request.kind, scene::FileDialogKind::kSave);
    EXPECT_EQ(request.patterns, "*.rpl3p432");
    asked.push_back(request.proposedName);
    return std::make_unique<test::AnswerAtOnce>(fs::path("user_data") / "rpl3" / request.proposedName, std::move(done));
  };
  StartWithStage(*app, stageFile);
  RunTo(200);
  ASSERT_EQ(Current(), SceneId::kGame);
  const fs::path folder = root / "user_data" / "rpl3";
  EXPECT_EQ(asked, (std::vector<std::string>{"walk_00.rpl3p432", "walk_01.rpl3p432"}));
  EXPECT_TRUE(fs::exists(folder / "walk_01.rpl3p432"));

  int errors = 0, decides = 0;
  for (const sound::SoundPlay& play : app->sound->Plays()) {
    errors += play.soundId == base::SoundId::kError;
    decides += play.soundId == base::SoundId::kDecide && play.frame > 100;
  }
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(decides, 2);

  stage::LoadedStage saved;
  stage::StageLoadRequest request;
  request.path = folder / "walk_00.rpl3p432";
  ASSERT_TRUE(stage::LoadStageFile(request, saved).ok());
  ASSERT_TRUE(saved.inputLog.has_value());
  const std::vector<int32_t>& records = *saved.inputLog;
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.size() % 10, 0u) << "ten sub-steps per frame";
  EXPECT_EQ(records.back(), 2) << "Right held";
  EXPECT_EQ(records.front(), 0);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The picture between the status bar and the bottom line, whose texts differ
// between a played stage and its replay.
std::vector<uint32_t> PlayArea(const std::vector<uint32_t>& picture) {
  return {picture.begin() + 24 * 640, picture.begin() + 448 * 640};
}

// A stage played to its clear, saved with F1 through the file dialog under
// its proposed name, then chosen from the title's replay entry: the replay
// shows the same play, frame for frame from the start of the stage.
TEST_F(Menus, AnAttemptSavedWithF1PlaysBackFromTheTitle) {
  const fs::path stageFile = root / "user_data" / "stg3" / "alive.stg3p432";
  const std::string build = std::string(VH_CLI) + " stage build " + VH_TEST_DATA +
                            "/golden/characters-alive.json -o " + stageFile.string();
  ASSERT_EQ(std::system(build.c_str()), 0);
  Start(ReadText(std::string(VH_TEST_DATA) + "/golden/characters-alive.script") +
        "1150 Right F1\n1151 Right\n1165 Return\n1166\n");
  StartWithStage(*app, stageFile);
  RunTo(691);
  const std::vector<uint32_t> played = PlayArea(app->platform->LastFrame());
  RunTo(1180);
  const fs::path replay = root / "user_data" / "rpl3" / "alive_00.rpl3p432";
  ASSERT_TRUE(fs::exists(replay));
  ShutdownApp(*app);
  app.reset();

  // Title: down to the replay entry, decide; in the dialog ".." comes
  // first, the file below it.
  Start("20 Down\n21\n24 Down\n25\n28 Down\n29\n34 Z\n35\n45 Down\n46\n55 Return\n56\n");
  while (app->platform->FrameCount() < 200 && Current() != SceneId::kGame) RunFrame(*app);
  ASSERT_EQ(Current(), SceneId::kGame);
  EXPECT_EQ(app->scenes.globals.PlayMode, base::PlayMode::kReplay);
  const uint64_t gameStart = app->platform->FrameCount();
  RunTo(gameStart + 691);
  EXPECT_TRUE(PlayArea(app->platform->LastFrame()) == played);

  const std::string command = std::string(VH_CLI) + " replay " + replay.string() + " --root " + root.string() +
                              " --no-draw > " + (root / "replay.json").string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(ReadText(root / "replay.json").find("\"result\":\"cleared\""), std::string::npos);
}

// The edit menu's play entry on a damaged file: the reason is shown and the
// menu stays, where the program used to close.
TEST_F(Menus, AUserFileThatDoesNotLoadLeavesTheEditMenuOpen) {
  std::ofstream(root / "user_data" / "stg3" / "broken.stg3p432") << "not a stage";
  Start("20 Down\n21\n24 Down\n25\n30 Z\n31\n70 Z\n71\n85 Down\n86\n95 Return\n96\n");
  RunTo(140);
  EXPECT_EQ(Current(), SceneId::kSelect);
  EXPECT_EQ(Select().Current(), SelectScene::State::kSelect);
  platform::Event event{};
  bool closeAsked = false;
  while (app->platform->PollEvent(event)) closeAsked = closeAsked || event.type == platform::EventType::CloseRequested;
  EXPECT_FALSE(closeAsked);
}

}  // namespace
}  // namespace vh::app
