// Defeat animations and giant sprites: the quarters move apart by the
// character's step per counted frame, and a giant's defeat shows the
// unscaled picture centred where the large sprite stood.
#include <gtest/gtest.h>

#include "ViewDevice.h"
#include "game/TestStage.h"
#include "game/view/ObjectDrawing.h"

namespace vh::game::view {
namespace {

using game::test::Play;
using game::test::TestStage;

class ObjectDrawing : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(device.ready); }
  draw::DrawDevice& dd() { return *device.dd; }
  void Clear() { draw::DDClear(dd(), dd().BackBuffer, draw::kPalBlack); }
  // Copies the rectangle row by row out of the composed 640-wide frame, so equal vectors mean
  // identical pixels. No bounds are checked, so the rectangle must lie inside 640 x 480.
  std::vector<uint32_t> Crop(draw::Rect r) {
    const auto frame = device.Frame();
    std::vector<uint32_t> out;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(frame[static_cast<size_t>(y) * 640 + x]);
    return out;
  }
  test::ViewDevice device;
};

// Thirteen empty rows put the row holding P and E fourteenth, above a 32-cell row of '#'.
std::vector<std::string> OneEnemy() {
  std::vector<std::string> rows(13);
  rows.push_back("  P    E");
  rows.push_back(std::string(32, '#'));
  return rows;
}

TEST_F(ObjectDrawing, DefeatQuartersMoveApartByTheStepOfEachCountedFrame) {
  struct Case {
    bool player;
    int step;
  };
  // Steps per counted frame: 4 pixels for the enemy, 10 for the player.
  for (const Case c : {Case{false, 4}, Case{true, 10}}) {
    TestStage t;
    Play play(t.Build(OneEnemy()));
    objects::Player player = play.session.State().player;
    objects::Enemy enemy = play.session.State().population.Characters().front();
    // player and enemy are copies of the session's state, so the timers set below change only
    // these locals.
    objects::Character& ch = c.player ? static_cast<objects::Character&>(player) : enemy;
    const objects::ScreenPos at{300, 200};
    ch.deathTimer = 1;  // the frame of the defeat: the picture still whole
    Clear();
    DrawDeath(dd(), dd().BackBuffer, ch, at, c.player);
    const auto whole = Crop({300, 200, 16, 16});
    ch.deathTimer = 3;
    Clear();
    DrawDeath(dd(), dd().BackBuffer, ch, at, c.player);
    // Timer 3 is two counted frames after the whole picture at 1, so the top-left quarter moves 2
    // * step up and left: 8 pixels for the enemy, 20 for the player.
    const int d = 2 * c.step;
    EXPECT_EQ(Crop({300 - d, 200 - d, 16, 16}), whole) << c.player;
    EXPECT_NE(Crop({300, 200, 16, 16}), whole) << c.player;
  }
}

TEST_F(ObjectDrawing, AnAlwaysTransparentEnemyShowsNoDefeatButThePlayerDoes) {
  TestStage t;
  Play play(t.Build(OneEnemy()));
  objects::Enemy e = play.session.State().population.Characters().front();
  objects::Player p = play.session.State().player;
  Clear();
  const auto empty = Crop({280, 180, 80, 80});
  // Only the kind differs between the two calls: the enemy leaves the 80 x 80 area black, while
  // the player still draws.
  e.alwaysTransparent = p.alwaysTransparent = 1;
  DrawDeath(dd(), dd().BackBuffer, e, {300, 200}, false);
  EXPECT_EQ(Crop({280, 180, 80, 80}), empty);
  DrawDeath(dd(), dd().BackBuffer, p, {300, 200}, true);
  EXPECT_NE(Crop({280, 180, 80, 80}), empty);
}

TEST_F(ObjectDrawing, AGiantIsStretchedButItsDefeatShowsTheSmallPictureCentred) {
  TestStage t;
  t.Legend('G', [](stage::StageMap& m, int i) {
    stage::CharDef d = game::test::EnemyDef();
    d.giantScale = 3;
    m.Characters().Set(i, d);
  });
  // Eleven empty rows, the G row and two empty rows keep the floor at row fourteen, as in
  // OneEnemy.
  std::vector<std::string> rows(11);
  rows.push_back("  P    G");
  rows.push_back("");
  rows.push_back("");
  rows.push_back(std::string(32, '#'));
  Play play(t.Build(rows));
  objects::Enemy e = play.session.State().population.Characters().front();
  // giantScale 3 on a 32-pixel picture gives 96.
  ASSERT_EQ(e.drawWidth, 96);
  Clear();
  DrawEnemy(dd(), dd().BackBuffer, e, {100, 100});
  const auto giant = Crop({100, 100, 96, 96});
  Clear();
  const auto empty = Crop({100, 100, 96, 96});
  EXPECT_NE(giant, empty);
  e.deathTimer = 1;
  DrawDeath(dd(), dd().BackBuffer, e, {100, 100}, false);
  // The unscaled 32 x 32 picture stands centred in the 96 square: (96 - 32) / 2 = 32, so it starts
  // at 100 + 32 = 132.
  const auto small = Crop({132, 132, 32, 32});
  EXPECT_NE(small, Crop({100, 100, 32, 32})) << "the picture stands in the middle";
  Clear();
  // Turns the copy back into a living, unscaled enemy drawn at 132, whose pixels the defeat
  // picture must equal.
  e.deathTimer = 0;
  e.dead = 0;
  e.def.giantScale = 1;
  e.drawWidth = e.drawHeight = 32;
  DrawEnemy(dd(), dd().BackBuffer, e, {132, 132});
  EXPECT_EQ(Crop({132, 132, 32, 32}), small) << "at its unscaled size";
}

}  // namespace
}  // namespace vh::game::view
