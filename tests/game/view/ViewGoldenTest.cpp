// Small reference pictures where a pixel comparison catches a real fault:
// the status bar and timer with known values, a bitmap-font line, the
// darkness disc around the player, and one character with its hit-point bar.
#include <gtest/gtest.h>

#include "Catalogues.h"
#include "GoldenPicture.h"
#include "ViewDevice.h"
#include "game/TestStage.h"
#include "game/view/Darkness.h"
#include "game/view/Hud.h"
#include "game/view/ObjectDrawing.h"

namespace vh::game::view {
namespace {

using game::test::Play;
using game::test::TestStage;

// The same layout as the defeat tests: player and one enemy on row fourteen over a floor.
std::vector<std::string> SmallStage() {
  std::vector<std::string> rows(13);
  rows.push_back("  P    E");
  rows.push_back(std::string(32, '#'));
  return rows;
}

class ViewGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(device.ready);
    // Clearing to black gives every golden comparison the same background.
    draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack);
  }
  draw::DrawDevice& dd() { return *device.dd; }
  test::ViewDevice device;
  lang::Catalogue texts = vh::test::SourceCatalogue(lang::Language::kJapanese);
};

TEST_F(ViewGolden, StatusBarAndTimer) {
  TestStage t;
  // Time 87 and the progress values below are the known numbers the 640 x 60 strip must show.
  t.Settings([](stage::StageSettings& s) { s.timeLimit = 87; });
  Play play(t.Build(SmallStage()));
  play.progress.world = 2;
  play.progress.stage = 3;
  play.progress.score = 1234;
  play.progress.lives = 5;
  play.Edit([](PlayState& s) { s.player.ApplyHpChange(-4); });  // 6 of 10
  DrawHud(dd(), dd().BackBuffer, play.session, ViewContext{texts});
  DrawTimer(dd(), dd().BackBuffer, play.session.State().timeLeft);
  EXPECT_TRUE(test::MatchesGolden(device.Frame(), {0, 0, 640, 60}, "hud_world"));
}

TEST_F(ViewGolden, EditMenuStatusBarShowsTheBestScore) {
  TestStage t;
  // ViewContext carries its own mode and best score, so both are set to match the run.
  Play play(t.Build(SmallStage()), RunMode{base::PlayMode::kEditMenu, false});
  play.progress.stage = 4;
  play.progress.score = 250;
  ViewContext ctx{texts};
  ctx.mode = RunMode{base::PlayMode::kEditMenu, false};
  ctx.bestScore = 900;
  DrawHud(dd(), dd().BackBuffer, play.session, ctx);
  EXPECT_TRUE(test::MatchesGolden(device.Frame(), {0, 0, 300, 24}, "hud_edit"));
}

TEST_F(ViewGolden, FontLine) {
  DrawFontText(dd(), dd().BackBuffer, {144, 456}, draw::kBmpFont16,
               base::Sjis("^ｽﾍﾟｰｽｷｰ@ﾃﾞ^ｴﾃﾞｨｯﾄ@ｶﾞﾒﾝﾍﾓﾄﾞﾙ"));
  EXPECT_TRUE(test::MatchesGolden(device.Frame(), {144, 456, 352, 16}, "font16_line"));
}

TEST_F(ViewGolden, DarknessDiscAroundThePlayer) {
  TestStage t;
  Play play(t.Build(SmallStage()));
  objects::Player p = play.session.State().player;
  p.viewRange = 48;
  p.viewKind = objects::TerritoryKind::kAround;
  // The mask must be built before DrawDarkness, and a white background makes the dark visible.
  // Drawing at (304, 224) centres a 32-pixel cell at (320, 240), and the 128 square around it
  // holds the 48-pixel disc.
  ASSERT_TRUE(BuildDarknessMask(dd(), p));
  draw::DDClear(dd(), dd().BackBuffer, draw::kPalWhite);
  DrawDarkness(dd(), dd().BackBuffer, p, {304, 224});
  EXPECT_TRUE(test::MatchesGolden(device.Frame(), {256, 176, 128, 128}, "darkness_disc"));
}

TEST_F(ViewGolden, CharacterWithAFreshHitPointBar) {
  TestStage t;
  Play play(t.Build(SmallStage()));
  objects::Enemy e = play.session.State().population.Characters().front();
  e.ApplyHpChange(-1);  // 2 of 3: 33 pixels left, 16 just lost
  DrawEnemy(dd(), dd().BackBuffer, e, {100, 100});
  // The bar is drawn after the enemy, and the compared area reaches 10 pixels above the sprite to
  // take it in.
  DrawHpBar(dd(), dd().BackBuffer, e, {100, 100});
  EXPECT_TRUE(test::MatchesGolden(device.Frame(), {80, 90, 72, 48}, "enemy_hp_bar"));
}

}  // namespace
}  // namespace vh::game::view
