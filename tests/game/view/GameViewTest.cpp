// The whole game view: drawing leaves the simulation as it was, the objects
// land where a player expects them, and the view's own counters (colour
// cycling, carried-item marks) run as they should.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Catalogues.h"
#include "GoldenPicture.h"
#include "ViewDevice.h"
#include "game/StateDump.h"
#include "game/TestStage.h"
#include "game/view/Darkness.h"
#include "game/view/GameView.h"

namespace vh::game::view {
namespace {

using game::test::Play;
using game::test::TestStage;

// 64 columns: a floor, a wall, the player, enemies, items and a ledge.
std::vector<std::string> Level() {
  // Fifteen rows, each padded to 64 cells so TestStage builds a 64-wide map: a ledge on row 9,
  // items on row 12 above the player and the two enemies on row 13, a wall at column 34, and the
  // floor on row 14.
  std::vector<std::string> rows(15);
  rows[9] = "                    ####";
  rows[12] = "           i    i           i";
  rows[13] = "  P      E       E                #";
  rows[14] = std::string(64, '#');
  for (std::string& r : rows) r.resize(64, ' ');
  return rows;
}

// The default legend plus 'i' for the plain test item, and a time limit of 300; it is returned by
// value, so each test gets its own legend and settings.
TestStage LevelStage() {
  TestStage t;
  t.Legend('i', [](stage::StageMap& m, int i) { m.Items().Set(i, game::test::ItemDef(), {}); });
  t.Settings([](stage::StageSettings& s) { s.timeLimit = 300; });
  return t;
}

class GameView : public ::testing::Test {
 protected:
  // Fails the test before any drawing if the device or the grassland background cannot be made;
  // the background then reaches every draw through ctx.
  void SetUp() override {
    ASSERT_TRUE(device.ready);
    const auto grass = std::filesystem::path(VH_GAME_DIR) / "bmp" / "背景＿草原.bmp";
    ASSERT_EQ(draw::CreateSurfaceFromPath(dd(), background, grass, 0, 0, 0), draw::kCreateOk);
    ctx.background = &background;
  }
  void TearDown() override { draw::DDReleaseSurface(background); }
  draw::DrawDevice& dd() { return *device.dd; }
  // Clears the back buffer to black first, so each frame holds only what this pass drew; the
  // default pass is the normal drawing, and {false, true} leaves the stage's objects out.
  std::vector<uint32_t> Draw(const PlaySession& s, ViewPass pass = {true, false}) {
    draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack);
    DrawGameView(dd(), s, ctx, counters, pass);
    return device.Frame();
  }
  // Saves the frame when VH_VIEW_SHOTS names a folder, for looking at it.
  void Keep(const std::vector<uint32_t>& frame, const std::string& name) {
    if (const char* dir = std::getenv("VH_VIEW_SHOTS"))
      test::WriteFrame(frame, std::string(dir) + "/" + name + ".png");
  }
  test::ViewDevice device;
  draw::SurfaceDesc background;
  lang::Catalogue texts = vh::test::SourceCatalogue(lang::Language::kJapanese);
  ViewContext ctx{texts};
  ViewCounters counters;
};

// Counts the pixels inside r where two 640-wide frames differ; r must lie inside both frames.
int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, draw::Rect r) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      n += a[static_cast<size_t>(y) * 640 + x] != b[static_cast<size_t>(y) * 640 + x];
  return n;
}

TEST_F(GameView, DrawingLeavesTheSimulationAsItWas) {
  TestStage t = LevelStage();
  Play play(t.Build(Level()));
  // Thirty frames of walking right; then one enemy loses 1 hp and the last is marked dead, so
  // hp-bar and death timers would move if drawing advanced them.
  play.Frames(30, input::kRight);
  play.Edit([](PlayState& s) {
    s.population.Characters().front().ApplyHpChange(-1);
    s.population.Characters().back().dead = 1;
  });
  const FrameResult none;
  const std::string before = DumpState(play.session, none, true);
  const objects::Enemy first = play.session.State().population.Characters().front();
  const int32_t popupTimer = play.session.State().popup.timer;
  // Both the normal pass and a pass with neither flag set are drawn before comparing.
  for (const ViewPass pass : {ViewPass{true, false}, ViewPass{false, false}}) Draw(play.session, pass);
  // Drawing must change neither the dump, the enemy's hp bar and animation, the dead enemy's death
  // timer nor the popup timer.
  EXPECT_EQ(DumpState(play.session, none, true), before);
  const objects::Enemy& after = play.session.State().population.Characters().front();
  EXPECT_EQ(after.hpBar.timer, first.hpBar.timer);
  EXPECT_EQ(after.hpBar.delta, first.hpBar.delta);
  EXPECT_EQ(after.anim, first.anim);
  EXPECT_EQ(play.session.State().population.Characters().back().deathTimer, 0);
  EXPECT_EQ(play.session.State().popup.timer, popupTimer);
}

// Against the background alone: the floor along the bottom, the player in
// its column standing on the floor, the enemy and the item where they were
// placed, and the status bar along the top.
TEST_F(GameView, ObjectsAppearWhereTheyStand) {
  TestStage t = LevelStage();
  Play play(t.Build(Level()));
  play.Frames(1);
  const auto frame = Draw(play.session);
  Keep(frame, "level_start");
  const auto bare = Draw(play.session, {false, true});
  const objects::World& w = play.session.State().world;
  // A 16 by 16 square 8 pixels in from an object's screen corner, where its sprite covers the
  // background.
  const auto at = [&](const objects::GameObject& o) {
    const objects::ScreenPos p = o.ScreenPosIn(w);
    return draw::Rect{p.left + 8, p.top + 8, 16, 16};
  };
  const objects::Player& p = play.session.State().player;
  const objects::ScreenPos pp = p.PlayerScreenPosIn(w);
  // More than 40 of the 256 pixels in each square must differ from the background-only frame.
  EXPECT_GT(Differing(frame, bare, {pp.left + 8, pp.top + 8, 16, 16}), 40) << "player";
  EXPECT_GT(Differing(frame, bare, at(play.session.State().population.Characters().front())), 40) << "enemy";
  EXPECT_GT(Differing(frame, bare, at(play.session.State().items.front())), 40) << "item";
  const int floorTop = (14 + 10) * 32 - static_cast<int>(w.cameraY.pos);
  // The sprite's bottom edge, its top plus drawHeight, must equal the top of the floor on screen.
  EXPECT_EQ(pp.top + p.drawHeight, floorTop) << "the player's sprite stands on the floor";
  EXPECT_GT(Differing(frame, bare, {0, floorTop, 640, 16}), 640 * 8) << "floor";
  // A patch of air left of the player, above the floor, matches the background-only frame exactly.
  EXPECT_EQ(Differing(frame, bare, {0, floorTop - 100, 40, 60}), 0) << "empty air shows the background";
  // The top 22 rows hold the status bar, where more than ten pixels per column differ from the
  // background.
  EXPECT_GT(Differing(frame, bare, {0, 0, 640, 22}), 640 * 10) << "status bar";
}

TEST_F(GameView, WalkingRightScrollsTheStageUnderAPlayerKeptInTheMiddle) {
  TestStage t = LevelStage();
  Play play(t.Build(Level()));
  play.Frames(1);
  const auto start = Draw(play.session);
  play.Frames(90, input::kRight);
  const auto later = Draw(play.session);
  Keep(later, "level_walked");
  const objects::ScreenPos pp = play.session.State().player.PlayerScreenPosIn(play.session.State().world);
  EXPECT_GT(play.session.State().world.cameraX.pos, 0);
  // After the scroll the player's left edge sits 16 pixels left of the screen centre at 320.
  EXPECT_EQ(pp.left, 320 - 16);
  // Below the status bar more than 1000 pixels have changed.
  EXPECT_GT(Differing(start, later, {0, 22, 640, 400}), 1000);
}

TEST_F(GameView, PausedWithTheStageHiddenShowsTheBackgroundAlone) {
  TestStage t = LevelStage();
  Play play(t.Build(Level()));
  // With no background picture, the pass that hides the stage draws nothing at all.
  ctx.background = nullptr;
  const auto hidden = Draw(play.session, {false, true});
  draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack);
  // The comparison frame is the back buffer freshly cleared to black.
  EXPECT_EQ(hidden, device.Frame()) << "without a background picture nothing is drawn";
}

TEST_F(GameView, CarriedItemMarksShowInTheLastThirdOfEachCycle) {
  TestStage t = LevelStage();
  t.Legend('C', [](stage::StageMap& m, int i) {
    m.Characters().Set(i, game::test::EnemyDef());
    m.Items().Set(i, game::test::ItemDef(), {});
  });
  // Thirteen empty rows, then the player and a 'C' enemy that carries an item, then the floor.
  std::vector<std::string> rows(13);
  rows.push_back("  P    C");
  rows.push_back(std::string(32, '#'));
  Play play(t.Build(rows));
  const objects::Enemy& e = play.session.State().population.Characters().front();
  ASSERT_FALSE(e.carried.Empty());
  const objects::ScreenPos at = e.ScreenPosIn(play.session.State().world);
  // A 16 by 16 area centred over the sprite, ending 3 pixels above its top, where the carried mark
  // is drawn.
  const draw::Rect mark{at.left + e.drawWidth / 2 - 8, at.top - 19, 16, 16};
  std::vector<std::vector<uint32_t>> frames;
  // Each draw advances the counters once, so 96 passes run one whole cycle and carriedMarks comes
  // back to 0.
  for (int pass = 0; pass < 96; ++pass) frames.push_back(Draw(play.session));
  EXPECT_EQ(counters.carriedMarks, 0);
  // Passes 0 to 63 show no mark; from 64, the last third of 96, the mark appears, changes picture
  // at 80 and holds through 95.
  for (int pass : {0, 63}) EXPECT_EQ(Differing(frames[pass], frames[0], mark), 0) << pass;
  EXPECT_GT(Differing(frames[64], frames[0], mark), 20);
  EXPECT_GT(Differing(frames[80], frames[64], mark), 0) << "the second picture";
  EXPECT_EQ(Differing(frames[95], frames[80], mark), 0);
}

TEST_F(GameView, DarknessLeavesOnlyTheHoleAroundThePlayerLit) {
  TestStage t = LevelStage();
  Play play(t.Build(Level()));
  play.Edit([](PlayState& s) {
    s.player.viewRange = 64;
    s.player.viewKind = objects::TerritoryKind::kWhileRidden;
  });
  const objects::Player& p = play.session.State().player;
  // The mask is built for a view range of 64 before the player walks into the stage.
  ASSERT_TRUE(BuildDarknessMask(dd(), p));
  play.Frames(60, input::kRight);
  const auto frame = Draw(play.session);
  Keep(frame, "level_dark");
  const objects::ScreenPos at = p.PlayerScreenPosIn(play.session.State().world);
  const draw::PaletteEntry e = dd().TruePalette[draw::kPalBlack];
  // Palette black packed as 0xRRGGBB, the form the frame's pixels are compared in.
  const uint32_t dark = uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue;
  const auto pixel = [&](int x, int y) { return frame[static_cast<size_t>(y) * 640 + x]; };
  const int cx = at.left + 16, cy = at.top + 16;
  EXPECT_NE(pixel(cx, cy), dark);
  // The lit hole is a square reaching 64 pixels out from the sprite centre: 63 out is lit, 65 out
  // is dark.
  EXPECT_NE(pixel(cx - 63, cy - 63), dark) << "inside the square";
  EXPECT_EQ(pixel(cx - 65, cy), dark) << "just outside it";
  EXPECT_EQ(pixel(cx + 65, cy - 65), dark);
  EXPECT_NE(pixel(20, 5), dark) << "the status bar is drawn over the darkness";
}

TEST(GameViewPalette, EightBitScreensCycleSixGroupsOnePlaceEverySixPasses) {
  // An 8-bit device, where colour cycling shows in ShownPalette.
  test::ViewDevice device(8, 0);
  ASSERT_TRUE(device.ready);
  draw::DrawDevice& dd = *device.dd;
  TestStage t = LevelStage();
  Play play(t.Build(Level()));
  ViewCounters counters;
  const lang::Catalogue texts(lang::Language::kEnglish, {}, {});
  const ViewContext ctx(texts);
  // Five passes leave the shown palette unchanged.
  for (int pass = 0; pass < 5; ++pass) DrawGameView(dd, play.session, ctx, counters, {true, false});
  EXPECT_EQ(dd.ShownPalette, dd.TruePalette);
  DrawGameView(dd, play.session, ctx, counters, {true, false});
  // On the sixth pass each group of eight from 192 rotates by one place: the group's first shown
  // entry takes its last true colour, and the second shown entry takes its first.
  for (int g = 0; g < 6; ++g) {
    const int first = 192 + 8 * g;
    EXPECT_EQ(dd.ShownPalette[first], dd.TruePalette[first + 7]) << g;
    EXPECT_EQ(dd.ShownPalette[first + 1], dd.TruePalette[first]) << g;
  }
  // Entry 240, just past the sixth group, is not cycled.
  EXPECT_EQ(dd.ShownPalette[240], dd.TruePalette[240]);
}

}  // namespace
}  // namespace vh::game::view
