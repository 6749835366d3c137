// The flow host between the game flow and the side it runs on: what the side
// is asked for, what the records keep, and the stage that follows a clear.
#include "game/scene/FlowHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestStage.h"
#include "input/InputState.h"
#include "stage/StageTestSupport.h"

namespace vh::game {
namespace {

namespace fs = std::filesystem;
using base::PlayMode;

constexpr uint16_t kZ = 1;  // decide

// What the host asked of its side.
struct RecordingDevices final : FlowDevices {
  // Each call only appends to a log, so the length of bestScores counts the stages entered and its
  // values are the best scores the host handed over for them.
  void EnterStage(const stage::StageSettings&, int32_t bestScore) override { bestScores.push_back(bestScore); }
  void LoadGamePictures() override { ++pictureLoads; }
  void ShowFailure(const std::string& message) override { failures.push_back(message); }
  void StopOnFailure(const std::string& message) override { stops.push_back(message); }
  void SetTitleCursor(int32_t row) override { titleRows.push_back(row); }

  std::vector<int32_t> bestScores;  // one per stage entered
  // Counts LoadGamePictures calls; a world run that goes on into its next stage expects exactly
  // one.
  int pictureLoads = 0;
  std::vector<std::string> failures;
  std::vector<std::string> stops;
  std::vector<int32_t> titleRows;
};

class FlowHostTest : public ::testing::Test {
 protected:
  // The user data folder is made before each test so the records can be written; the write-failure
  // test removes it again.
  void SetUp() override {
    fs::create_directories(data.UserData());
    // The player walks right over a clear item (5 points of 5: rate 100)
    // into the goal.
    testStage.Legend('c', test::PlaceItem([](stage::ItemDef& d) { d.score = 5; }));
    testStage.Legend('G', test::PlaceItem([](stage::ItemDef& d) { d.stageClear = 0; }));
    testStage.Settings([](stage::StageSettings& s) { s.timeLimit = stage::kUnlimitedTime; });
    // The fourteenth row puts the player, the clear item and the goal in one line, so holding
    // right walks over the item and then into the goal.
    testStage.Build(test::Rows({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P c G"}));
  }

  void Start(RunMode mode, std::optional<fs::path> userStage = std::nullopt) {
    // The loader only notes each base path it is asked for and reports success, so a test can see
    // which stage the host moves on to without anything being loaded.
    const StageFileLoader loader = [this](const fs::path& base) {
      asked.push_back(base);
      return true;
    };
    FlowRun run{progress, mode, RunRecords{table, construction, data, std::move(userStage)}, loader, logs};
    // The host only exists after Start, so Until and Step must not be called before it.
    host = std::make_unique<FlowHost>(std::move(run), testStage.stage, palette, true, devices);
  }
  // Steps holding the keys until the flow is in `state`; false after 2000 frames.
  bool Until(GameState state, uint16_t directions, uint16_t buttons = 0) {
    // Buttons are sent only on even steps, so a held decide reaches the flow as repeated fresh
    // presses instead of one key that stays down.
    for (int i = 0; i < 2000 && host->Flow().State() != state; ++i) Step(directions, i % 2 == 0 ? buttons : 0);
    return host->Flow().State() == state;
  }
  FlowFrame Step(uint16_t directions = 0, uint16_t buttons = 0) {
    input.directions = directions;
    input.buttons = buttons;
    return host->Step(input, {});
  }
  stage::RecordTable ReadBack() const {
    // Starting from an empty table means a missing or unreadable record file shows up as default
    // values rather than as leftovers.
    stage::RecordTable back = stage::EmptyRecordTable();
    stage::ReadRecordTable(data.RecordFile(), back);
    return back;
  }

  stage::test::TempDir dir;
  base::DataFolder data{dir.path(), {}};
  test::TestStage testStage;
  stage::Palette palette;
  stage::RecordTable table = stage::EmptyRecordTable();
  stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
  PlayProgress progress;
  ReplayLogs logs;
  RecordingDevices devices;
  std::vector<fs::path> asked;
  input::InputState input;
  std::unique_ptr<FlowHost> host;
};

TEST_F(FlowHostTest, AWorldRunKeepsItsScoreAtTheClearAndGoesOnIntoItsNextStage) {
  progress.world = 3;
  Start(RunMode{PlayMode::kNormal, false});
  ASSERT_TRUE(Until(GameState::kClearShow, input::kRight));
  EXPECT_EQ(progress.score, 100);
  // The record of world 3 sits at index 2 of the table, so world numbers count from one and the
  // indices from zero.
  EXPECT_EQ(ReadBack().bestScore[2], 100);
  EXPECT_FALSE(logs.current.records.empty());

  ASSERT_TRUE(Until(GameState::kFadeOut, 0, kZ));
  EXPECT_EQ(asked, std::vector<fs::path>{WorldStageBase(data, 3, 2)});
  EXPECT_EQ(progress.stage, 2);
  EXPECT_TRUE(logs.current.records.empty()) << "a new stage starts new replay logs";
  FlowFrame frame;
  // Steps through the fade-out until the frame that hands over to the next scene.
  while ((frame = Step()).handOver.kind == HandOverKind::kNone) {}
  EXPECT_EQ(frame.handOver.scene, FlowScene::kGame);

  // The step after the hand-over enters the next stage, which makes the second EnterStage call.
  Step();
  EXPECT_EQ(devices.bestScores, (std::vector<int32_t>{0, 0})) << "the next stage is entered";
  EXPECT_EQ(devices.pictureLoads, 1) << "within the run the pictures stay";
  EXPECT_TRUE(devices.failures.empty());
  EXPECT_TRUE(devices.stops.empty());
}

TEST_F(FlowHostTest, AStageFileShowsItsBestScoreAndKeepsABetterOne) {
  const fs::path file = data.root / "mine-1.stg3p432";
  // A clear mark of 42 is written first, so entering shows 42 and the clear with rate 100 replaces
  // it.
  ASSERT_TRUE(stage::UpdateClearMark(file, 42).ok);
  Start(RunMode{PlayMode::kEditMenu, false}, file);
  ASSERT_TRUE(Until(GameState::kClearShow, input::kRight));
  EXPECT_EQ(devices.bestScores, std::vector<int32_t>{42});
  EXPECT_EQ(stage::ReadClearMark(file), 100);
  EXPECT_TRUE(devices.failures.empty());
}

TEST_F(FlowHostTest, ARecordThatCannotBeWrittenIsShownAndPlayGoesOn) {
  // Without the user data folder the record write fails; this must come through ShowFailure, not
  // StopOnFailure, and the clear display must still follow.
  fs::remove_all(data.UserData());
  Start(RunMode{PlayMode::kNormal, false});
  ASSERT_TRUE(Until(GameState::kClearShow, input::kRight));
  EXPECT_EQ(devices.failures.size(), 1u);
  EXPECT_TRUE(devices.stops.empty());
  EXPECT_EQ(Step().overlay.kind, OverlayKind::kClearShow);
}

}  // namespace
}  // namespace vh::game
