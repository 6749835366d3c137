// The editor driven by mouse and key scripts through the real frame step:
// painting with the player start kept unique, the rectangle copy, the fill
// with a two-cell pen, undo, the flag strip, settings dialogs, saving, the
// property page with the message dialog, a test play and its return, and
// the recovery file written when the program is closed with unsaved work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameStep.h"
#include "AnswerAtOnce.h"
#include "app/HeadlessPlatform.h"
#include "app/startup/InitApp.h"
#include "app/startup/ShutdownApp.h"
#include "draw/Present.h"
#include "game/view/GoldenPicture.h"
#include "editor/EditorFiles.h"
#include "editor/scene/EditScene.h"
#include "stage/ConstructionConfig.h"
#include "stage/StageFile.h"
#include "RunWithEvents.h"
#include "ScratchFolder.h"

namespace vh::app {
namespace {

namespace fs = std::filesystem;
using editor::EditScene;
using scene::SceneId;

// Screen places of the editor.
struct Place {
  int x;
  int y;
};
Place MapCell(int column, int row) { return {32 + column * 16 + 8, 112 + row * 16 + 8}; }
Place PaletteEntry(int entry) { return {448 + entry / 13 * 32 + 16, 64 + entry % 13 * 32 + 16}; }
constexpr Place kTestPlayButton{112, 420};
constexpr Place kSaveButton{112, 456};
constexpr Place kUndoButton{184, 420};
constexpr Place kLayerButton{336, 438};
constexpr Place kFillButton{276, 420};
constexpr Place kViewRightFarButton{368, 292};
constexpr Place kFlagBox0{32, 32};

// An input script built line by line: keys pressed for one frame, mouse
// clicks (pressed on one frame, released on the next) and drags.
class Script {
 public:
  Script& Key(int frame, const std::string& key) {
    text_ += std::to_string(frame) + " " + key + "\n" + std::to_string(frame + 1) + "\n";
    return *this;
  }
  Script& Keys(int frame, const std::string& key, int times) {
    for (int i = 0; i < times; ++i) Key(frame + 2 * i, key);
    return *this;
  }
  Script& Click(int frame, Place at, const std::string& button = "left") {
    return Mouse(frame, at, button).Mouse(frame + 1, at, "");
  }
  Script& Drag(int frame, Place from, Place to, const std::string& button) {
    return Mouse(frame, from, button).Mouse(frame + 1, to, button).Mouse(frame + 2, to, "");
  }
  Script& Mouse(int frame, Place at, const std::string& buttons) {
    text_ += std::to_string(frame) + " mouse " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
             buttons + "\n";
    return *this;
  }
  Script& Line(const std::string& line) {
    text_ += line + "\n";
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    root = vh::test::ScratchFolder("vh_editor_");
    fs::remove_all(root);
    fs::copy(VH_GAME_DIR, root, fs::copy_options::recursive);
    fs::remove(editor::RecoveryFile(root));  // left by a run of the game in the build folder
    stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
    construction.musicEnabled = 0;
    ASSERT_TRUE(stage::WriteConstructionConfig(root / "user_data" / "Construction.cnst3p", construction).ok);
  }
  void TearDown() override {
    Stop();
    fs::remove_all(root);
  }

  // Starts the application in the editor with the input of `script`; the
  // file dialog answers with `answer` under user_data/stg3.
  void Start(const Script& script, const std::string& answer = "answer.stg3p432",
             std::optional<fs::path> editFile = std::nullopt) {
    std::ofstream(root / "script.txt") << script.Text();
    AppOptions options = OptionsAt(root);
    options.scriptPath = (root / "script.txt").string();
    options.edit = true;
    options.editFile = editFile;
    app = std::make_unique<AppState>(options, HeadlessPlatform(options.scriptPath));
    ASSERT_TRUE(InitApp(*app));
    app->scenes.chooseFile = [this, answer](const scene::FileDialogRequest& request, scene::FileChosen done) {
      requests.push_back(request);
      return std::make_unique<test::AnswerAtOnce>(fs::path("user_data") / "stg3" / answer, std::move(done));
    };
  }
  void Stop() {
    if (app) ShutdownApp(*app);
    app.reset();
  }
  void RunTo(uint64_t frame) {
    while (app->platform->FrameCount() < frame) RunFrame(*app);
  }

  EditScene& Scene() const { return dynamic_cast<EditScene&>(*app->scenes.manager->Get(SceneId::kEdit)); }
  const stage::StageMap& Map() const { return app->run.stage.map; }
  const stage::CellRecord& Entry(int entry) const { return app->run.palette.entries[static_cast<size_t>(entry)]; }
  int BlockAt(int x, int y) const { return Map().Block(Map().Shape().IndexOf(x, y)).graphic; }
  int CharAt(int x, int y) const { return Map().Characters().At(Map().Shape().IndexOf(x, y)).graphic; }
  int SoundsPlayed(base::SoundId soundId, uint64_t from) const {
    int count = 0;
    for (const sound::SoundPlay& play : app->sound->Plays()) count += play.soundId == soundId && play.frame >= from;
    return count;
  }

  static stage::LoadedStage Load(const fs::path& file) {
    stage::LoadedStage loaded;
    EXPECT_TRUE(stage::LoadStageFile({file, true, {}}, loaded).ok()) << file;
    return loaded;
  }

  fs::path root;
  std::unique_ptr<AppState> app;
  std::vector<scene::FileDialogRequest> requests;
};

constexpr int kBlockA = 5;
constexpr int kBlockB = 6;
constexpr int kEnemy = 2;

// Blocks painted by a drag, the player painted elsewhere (the old start
// loses its character), an enemy painted over the player (the player moves
// to the first free cell), and the save button on a stage without a file
// asking for a name and writing it.
TEST_F(Editor, PaintingKeepsOnePlayerStartAndTheSaveButtonWritesTheStage) {
  Script script;
  script.Key(20, "Z")
      .Click(30, PaletteEntry(kBlockA))
      .Drag(40, MapCell(3, 5), MapCell(4, 5), "left")
      .Click(50, kLayerButton)
      .Click(60, PaletteEntry(1))
      .Click(70, MapCell(6, 3))
      .Click(80, PaletteEntry(kEnemy))
      .Click(90, MapCell(6, 3))
      .Click(100, kSaveButton);
  Start(script, "painted.stg3p432");
  RunTo(75);
  const stage::ChipPosition moved = stage::FindPlayerStart(Map());
  EXPECT_EQ(moved, (stage::ChipPosition{6, 3})) << "the player start follows the pen";
  EXPECT_EQ(CharAt(1, 13), 0) << "the old start lost its character";
  RunTo(110);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].kind, scene::FileDialogKind::kSave);
  EXPECT_EQ(requests[0].patterns, "*.stg3p432");
  EXPECT_EQ(requests[0].proposedName, "") << "a stage never saved proposes no name";

  const fs::path file = root / "user_data" / "stg3" / "painted.stg3p432";
  EXPECT_EQ(app->run.editorFiles.stage, file);
  const stage::LoadedStage saved = Load(file);
  const stage::StageMap& map = saved.stage.map;
  const int blockA = Entry(kBlockA).block.graphic;
  EXPECT_EQ(map.Block(map.Shape().IndexOf(3, 5)).graphic, blockA);
  EXPECT_EQ(map.Block(map.Shape().IndexOf(4, 5)).graphic, blockA);
  EXPECT_EQ(map.Block(map.Shape().IndexOf(5, 5)).graphic, 0);
  EXPECT_EQ(map.Characters().At(map.Shape().IndexOf(6, 3)).graphic, Entry(kEnemy).chara.graphic);
  EXPECT_EQ(stage::FindPlayerStart(map), (stage::ChipPosition{0, 0})) << "pushed to the first free cell";
}

// Escape quits at once while the stage is as it was loaded; after a change
// it asks first, and a second Escape quits with the stage kept in the
// recovery file.
TEST_F(Editor, EscapeAsksOnlyWithUnsavedChanges) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    fs::remove(editor::RecoveryFile(root));
    Script script;
    script.Key(20, "Z");
    if (changed) script.Click(30, PaletteEntry(kBlockA)).Click(40, MapCell(3, 5));
    script.Key(50, "Escape").Key(60, "Escape");
    Start(script);
    if (!changed) {
      EXPECT_FALSE(test::RunWithEvents(*app, 58));
      EXPECT_FALSE(app->quitQuestion.has_value());
    } else {
      ASSERT_TRUE(test::RunWithEvents(*app, 55));
      EXPECT_TRUE(app->quitQuestion.has_value());
      EXPECT_FALSE(test::RunWithEvents(*app, 80));
    }
    Stop();
    EXPECT_EQ(fs::exists(editor::RecoveryFile(root)), changed);
  }
}

// A right-drag from (3, 2) to (2, 2) takes A and B as a 2 x 1 pen whose
// first slot is the left cell; the fill from (1, 0) tiles it (A on odd
// columns, B on even ones) over the empty cells; undo brings the map back
// and a second undo is refused with the error sound; flag box 0 toggles.
TEST_F(Editor, CopyFillUndoAndTheFlagStrip) {
  Script script;
  script.Key(20, "Z")
      .Click(30, PaletteEntry(kBlockA))
      .Click(40, MapCell(2, 2))
      .Click(50, PaletteEntry(kBlockB))
      .Click(60, MapCell(3, 2))
      .Drag(70, MapCell(3, 2), MapCell(2, 2), "right")
      .Click(80, kFillButton)
      .Click(90, MapCell(1, 0))
      .Click(100, kUndoButton)
      .Click(110, kUndoButton)
      .Click(120, kFlagBox0)
      .Click(130, kFlagBox0);
  Start(script);
  const int a = Entry(kBlockA).block.graphic, b = Entry(kBlockB).block.graphic;
  const int wall = BlockAt(0, 5);
  RunTo(75);
  EXPECT_EQ(Scene().CurrentPen().width, 2);
  EXPECT_EQ(Scene().CurrentPen().height, 1);
  RunTo(95);
  EXPECT_EQ(Scene().CurrentTool(), editor::Tool::kFill);
  EXPECT_EQ(BlockAt(1, 0), a);
  EXPECT_EQ(BlockAt(2, 0), b);
  EXPECT_EQ(BlockAt(5, 7), a);
  EXPECT_EQ(BlockAt(6, 7), b);
  EXPECT_EQ(BlockAt(0, 5), wall) << "the walls are not the clicked block and stay";
  RunTo(105);
  EXPECT_EQ(BlockAt(5, 7), 0) << "undo restores the map";
  EXPECT_EQ(BlockAt(2, 2), a);
  EXPECT_EQ(BlockAt(3, 2), b);
  RunTo(115);
  EXPECT_EQ(SoundsPlayed(base::SoundId::kError, 110), 1) << "nothing left to undo";
  RunTo(125);
  EXPECT_EQ(app->run.stage.settings.initialFlags & 1u, 1u);
  RunTo(135);
  EXPECT_EQ(app->run.stage.settings.initialFlags & 1u, 0u);
}

// The time dialog wraps 601 up to 10 and keeps it; the width list makes the
// stage 64 chips wide; the frame rate stepped and cancelled returns to 60.
TEST_F(Editor, SettingsDialogsStepKeepAndCancel) {
  Script script;
  script.Keys(20, "Down", 3).Key(30, "Z").Key(34, "Up").Key(38, "Z");  // time
  script.Keys(50, "Down", 5).Key(62, "Z").Keys(66, "Up", 4).Key(76, "Z");  // width 64
  script.Keys(90, "Down", 6).Key(104, "Z").Key(108, "Up").Key(112, "X");  // frame rate
  Start(script);
  RunTo(45);
  EXPECT_EQ(app->run.stage.settings.timeLimit, 10);
  RunTo(85);
  EXPECT_EQ(app->run.stage.settings.widthChips, 64);
  EXPECT_EQ(Map().Shape().Width(), 64);
  RunTo(110);
  EXPECT_EQ(app->run.stage.settings.frameRate, 61) << "the frame rate changes while it is stepped";
  RunTo(120);
  EXPECT_EQ(app->run.stage.settings.frameRate, 60) << "cancel restores it";
  EXPECT_EQ(Scene().Current(), EditScene::State::kMainMenu);
}

// An item's page opened by a right click on its palette entry; the message
// row opens the message dialog, and the typed Japanese text is stored as
// Shift-JIS with its NUL.
TEST_F(Editor, TheMessageRowTakesTypedJapanese) {
  constexpr int kItemEntry = 27;
  constexpr int kMessageRowPlusY = 109 + 16 * 21 + 8;
  Script script;
  script.Keys(20, "Down", 2).Key(26, "Z").Click(40, PaletteEntry(kItemEntry), "right");
  script.Click(50, {508, kMessageRowPlusY}).Line("60 text \"はこ\"").Key(70, "Return");
  Start(script);
  RunTo(45);
  ASSERT_TRUE(Scene().Page().Shows());
  EXPECT_EQ(Scene().Page().Entry(), kItemEntry);
  RunTo(80);
  const std::string& message = app->run.palette.messages[kItemEntry];
  EXPECT_EQ(message, std::string("\x82\xcd\x82\xb1\0", 5));
  EXPECT_EQ(Entry(kItemEntry).item.messageLength, 5);
}

// The player painted at (35, 10) of a 64-chip stage; after a test play and
// the pause menu's way back, the editor centres the view on it.
TEST_F(Editor, ATestPlayReturnsToTheEditorCentredOnThePlayer) {
  Script script;
  script.Keys(20, "Down", 8).Key(36, "Z").Keys(40, "Up", 4).Key(50, "Z");  // width 64
  script.Keys(60, "Up", 7).Key(76, "Z");                                     // characters
  script.Click(80, kViewRightFarButton).Click(90, PaletteEntry(1)).Click(100, MapCell(15, 10));
  script.Click(110, kTestPlayButton).Key(320, "Space").Keys(330, "Up", 2).Key(340, "Z");
  Start(script);
  RunTo(105);
  EXPECT_EQ(stage::FindPlayerStart(Map()), (stage::ChipPosition{35, 10}));
  RunTo(200);
  EXPECT_EQ(app->scenes.globals.CurrentScene, SceneId::kGame);
  EXPECT_TRUE(app->run.testPlay);
  RunTo(420);
  ASSERT_EQ(app->scenes.globals.CurrentScene, SceneId::kEdit);
  EXPECT_EQ(Scene().ViewX(), 25);
  EXPECT_EQ(Scene().ViewY(), 0);
  EXPECT_EQ(Map().Shape().Width(), 64) << "the stage in memory came back";
}

// Escape with an unsaved change writes the recovery file; the next editor
// start offers it, and taking the offer brings the painted block back.
TEST_F(Editor, EscapeKeepsUnsavedWorkInTheRecoveryFile) {
  Script script;
  // The first Escape asks, the second quits.
  script.Key(20, "Z").Click(30, PaletteEntry(kBlockA)).Click(40, MapCell(4, 4)).Key(50, "Escape").Key(60, "Escape");
  std::ofstream(root / "escape.txt") << script.Text();
  const std::string command = std::string(VH_VORMHOLT) + " --headless --root " + root.string() + " --edit --script " +
                              (root / "escape.txt").string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const fs::path recovery = editor::RecoveryFile(root);
  ASSERT_TRUE(fs::exists(recovery));
  const stage::LoadedStage kept = Load(recovery);
  EXPECT_NE(kept.stage.map.Block(kept.stage.map.Shape().IndexOf(4, 4)).graphic, 0);

  Start(Script{}.Key(20, "Z"));
  RunTo(30);
  EXPECT_EQ(BlockAt(4, 4), Entry(kBlockA).block.graphic);
  EXPECT_FALSE(fs::exists(recovery)) << "the offer was taken";
  EXPECT_TRUE(app->run.editorFiles.stage.empty());
}

// The save button on a stage opened from a file of this version writes it
// at once and says so; decide closes the note.
TEST_F(Editor, TheSaveButtonOverwritesACurrentFileAtOnce) {
  const fs::path file = root / "user_data" / "stg3" / "mine.stg3p432";
  Start(Script{});
  ASSERT_TRUE(stage::SaveStageFile(file, app->run.stage, app->run.palette).ok);
  Stop();
  Start(Script{}.Key(20, "Z").Click(30, PaletteEntry(kBlockA)).Click(40, MapCell(4, 4)).Click(50, kSaveButton)
            .Key(60, "Z"),
        "unused.stg3p432", file);
  RunTo(55);
  EXPECT_TRUE(requests.empty()) << "no dialog";
  const stage::LoadedStage saved = Load(file);
  EXPECT_EQ(saved.stage.map.Block(saved.stage.map.Shape().IndexOf(4, 4)).graphic, Entry(kBlockA).block.graphic);
  RunTo(65);
  EXPECT_EQ(Scene().Current(), EditScene::State::kBlocks);
  Stop();
  EXPECT_FALSE(fs::exists(editor::RecoveryFile(root))) << "the saved stage counts as unchanged";
}

// Closing the program during a test play keeps the unsaved stage as well.
TEST_F(Editor, ClosingDuringATestPlayKeepsTheUnsavedStage) {
  Start(Script{}.Key(20, "Z").Click(30, PaletteEntry(kBlockA)).Click(40, MapCell(4, 4)).Click(50, kTestPlayButton));
  RunTo(150);
  ASSERT_EQ(app->scenes.globals.CurrentScene, SceneId::kGame);
  Stop();
  EXPECT_TRUE(fs::exists(editor::RecoveryFile(root)));
}

// Closing without changes writes no recovery file.
TEST_F(Editor, ClosingWithoutChangesWritesNothing) {
  Start(Script{});
  RunTo(40);
  Stop();
  EXPECT_FALSE(fs::exists(editor::RecoveryFile(root)));
}

// A save that cannot be written is shown; the editor goes on with the work
// in memory, still unsaved.
TEST_F(Editor, ASaveThatFailsKeepsTheWorkAndTheEditor) {
  Start(Script{}.Key(20, "Z").Click(30, PaletteEntry(kBlockA)).Click(40, MapCell(4, 4)).Click(50, kSaveButton),
        "../no_such_folder/lost.stg3p432");
  RunTo(60);
  EXPECT_EQ(SoundsPlayed(base::SoundId::kError, 50), 1);
  EXPECT_TRUE(app->window.alive);
  EXPECT_EQ(Scene().Current(), EditScene::State::kBlocks);
  EXPECT_TRUE(app->run.editorFiles.stage.empty());
  EXPECT_EQ(BlockAt(4, 4), Entry(kBlockA).block.graphic);
  Stop();
  EXPECT_TRUE(fs::exists(editor::RecoveryFile(root))) << "the change still counts as unsaved";
}

// Reference pictures of the editor screen with a painted block and the pen
// under the mouse, a character's property page, and the time dialog.
TEST_F(Editor, TheScreenAPageAndADialogMatchTheirReferences) {
  Script script;
  script.Key(20, "Z").Click(30, PaletteEntry(kBlockA)).Click(40, MapCell(5, 5)).Mouse(45, MapCell(8, 6), "");
  script.Key(60, "X").Key(64, "Down").Key(68, "Z").Click(80, PaletteEntry(kEnemy), "right");
  script.Key(100, "X").Keys(104, "Down", 2).Key(110, "Z");
  Start(script);
  const draw::Rect whole{0, 0, 640, 480};
  RunTo(50);
  EXPECT_TRUE(game::view::test::MatchesGolden(draw::ComposeFrame(*app->display.draw), whole, "editor-screen"));
  RunTo(90);
  EXPECT_TRUE(Scene().Page().Shows());
  EXPECT_TRUE(game::view::test::MatchesGolden(draw::ComposeFrame(*app->display.draw), whole, "editor-page"));
  RunTo(120);
  EXPECT_EQ(Scene().Current(), EditScene::State::kTime);
  EXPECT_TRUE(game::view::test::MatchesGolden(draw::ComposeFrame(*app->display.draw), whole, "editor-time"));
}

// The whole way a user takes: title, edit menu, editor; a painted floor,
// the time and the music set, an enemy given another action, a test play
// and back, the save button; then out to the edit menu, whose play entry
// starts the saved stage.
TEST_F(Editor, FromTheTitleToAPlayedStageOfOurOwn) {
  Script script;
  script.Keys(20, "Down", 2).Key(26, "Z").Key(70, "Down").Key(74, "Z");  // title -> edit menu -> editor
  script.Key(120, "Z").Click(130, PaletteEntry(kBlockA)).Drag(140, MapCell(2, 10), MapCell(3, 10), "left");
  script.Key(150, "X").Keys(152, "Down", 3).Key(160, "Z").Key(164, "Down").Key(168, "Z");  // time 600
  script.Keys(170, "Down", 8).Key(188, "Z");                                                 // music
  script.Keys(190, "Up", 10).Key(212, "Z").Click(220, PaletteEntry(kEnemy), "right");       // enemy page
  script.Click(230, {628, 68}).Click(240, {508, 85});                                       // action 1 type +1
  script.Click(250, kTestPlayButton).Key(460, "Space").Keys(470, "Up", 2).Key(478, "Z");  // test play
  script.Key(540, "Z").Click(550, kSaveButton).Key(560, "Z");                              // save
  script.Key(570, "X").Key(574, "Up").Key(578, "Z").Key(582, "Up").Key(586, "Z");         // leave
  script.Key(640, "Up").Key(644, "Z");                                                     // play it
  std::ofstream(root / "script.txt") << script.Text();
  AppOptions options = OptionsAt(root);
  options.scriptPath = (root / "script.txt").string();
  app = std::make_unique<AppState>(options, HeadlessPlatform(options.scriptPath));
  ASSERT_TRUE(InitApp(*app));
  app->scenes.chooseFile = [this](const scene::FileDialogRequest& request, scene::FileChosen done) {
    requests.push_back(request);
    const fs::path answer = request.patterns == "*.mid" ? fs::path("midi") / "Stage02.mid"
                                                        : fs::path("user_data") / "stg3" / "first.stg3p432";
    return std::make_unique<test::AnswerAtOnce>(answer, std::move(done));
  };
  const int typeBefore = Entry(kEnemy).chara.actions[0].actionType;
  RunTo(245);
  ASSERT_EQ(app->scenes.globals.CurrentScene, SceneId::kEdit);
  EXPECT_EQ(app->run.stage.settings.timeLimit, 600);
  EXPECT_STREQ(app->run.stage.settings.bgmPath, "midi\\Stage02.mid");
  EXPECT_NE(Entry(kEnemy).chara.actions[0].actionType, typeBefore);
  RunTo(400);
  EXPECT_EQ(app->scenes.globals.CurrentScene, SceneId::kGame);
  RunTo(565);
  ASSERT_EQ(app->scenes.globals.CurrentScene, SceneId::kEdit);
  const fs::path file = root / "user_data" / "stg3" / "first.stg3p432";
  ASSERT_TRUE(fs::exists(file));
  RunTo(700);
  ASSERT_EQ(app->scenes.globals.CurrentScene, SceneId::kGame);
  EXPECT_EQ(app->run.stageFile, file);
  EXPECT_EQ(app->run.stage.settings.timeLimit, 600);
  EXPECT_EQ(BlockAt(3, 10), Entry(kBlockA).block.graphic);
}

}  // namespace
}  // namespace vh::app
