/*
 * Tests how actions spawn shots, summoned characters and summoned items, and how those shots fly,
 * hit, pierce, drop items and stay within their list caps. Each test builds a small stage with
 * TestStage and wraps it in ShotPlay. Actions are fired through Act, which edits a copy of the
 * session's state with a Spawner over that copy's lists and id counters, then lets the session
 * play on from the copy. Frames then advance the simulation. The assertions read the shot lists,
 * the per-side index (counted by Linked), the characters' hit points and the sounds that Play
 * collects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestStage.h"
#include "objects/Trunc.h"

namespace vh::game {
namespace {

using test::Nth;
using test::Play;
using test::TestStage;

// Palette indices that TestPalette fills and that the action definitions below name through
// pickupItem and graphic, so the two must stay in step.
constexpr int kDropEntry = 5;
constexpr int kSummonEntry = 7;

// A one-shot action of the given speed with every multiplier at 1, so each test changes only the
// fields it checks; speed is narrowed to int8_t, so values outside -128..127 wrap.
objects::ActionSlot ShotSlot(int speed = 4) {
  objects::ActionSlot slot;
  stage::ActionDef& d = slot.def;
  d.actionType = 1;
  d.giantScale = 1;
  d.damage = 1;
  d.speed = static_cast<int8_t>(speed);
  d.count = 1;
  d.cloneSpeed = 1;
  d.faction = -1;
  return slot;
}

// Pads or cuts the rows to 14 and adds a solid floor row `width` cells wide; TestStage rounds the
// map width up to a power of two, so 64 and 128 stay as given.
std::vector<std::string> Floor(std::vector<std::string> rows, int width = 64) {
  rows.resize(14);
  rows.push_back(std::string(static_cast<std::size_t>(width), '#'));
  return rows;
}

// The palette of the summons and drops: an item that counts 3 towards the
// clear rate, and an enemy of two clones.
stage::Palette TestPalette() {
  stage::Palette p;
  p.entries[kDropEntry].item = test::ItemDef();
  p.entries[kDropEntry].item.score = 3;
  p.entries[kSummonEntry].chara = test::EnemyDef();
  p.entries[kSummonEntry].chara.cloneCount = 2;
  return p;
}

// Owner value that makes Act use the player rather than a listed character.
constexpr int kThePlayer = -1;

struct ShotPlay : Play {
  // The palette member is initialised before this body runs, so the pointer handed to the session
  // points at this object's own palette.
  explicit ShotPlay(const stage::Stage& stage) : Play(stage), stage(&stage) { session.SetPalette(&palette); }
  // The action by the player or by the character of that list index, carried
  // out on the state the session plays on from.
  void Shoot(const objects::ActionSlot& slot, int owner = kThePlayer) {
    Act(&objects::ActionHost::SpawnShots, slot, owner);
  }
  // Summons read the palette entry named by the slot's graphic and are made by the player.
  void Summon(const objects::ActionSlot& slot) { Act(&objects::ActionHost::SummonCharacters, slot, kThePlayer); }
  void SummonItems(const objects::ActionSlot& slot) { Act(&objects::ActionHost::SummonItems, slot, kThePlayer); }
  // Sums the sizes of every per-side index list; tests compare this with the two shot lists to
  // check that the index neither loses shots nor keeps ended ones.
  std::size_t Linked() const {
    std::size_t n = 0;
    for (const auto& list : session.State().shots.BySide()) n += list.size();
    return n;
  }
  stage::Palette palette = TestPalette();
  // Passed to each Spawner, so summons and drops read the same palette the session was given.
  const stage::Palette* const palettePointer = &palette;
  const stage::Stage* const stage;

 private:
  using Action = void (objects::ActionHost::*)(objects::Character&, const objects::ActionSlot&);
  // The Spawner is built over the copied state's lists and id counters, so any shots or characters
  // it adds, and the ids it takes, land in the copy the session is restored from.
  void Act(Action action, const objects::ActionSlot& slot, int owner) {
    Edit([&](PlayState& s) {
      Spawner host({s.world, s.player, s.population, s.items, s.shots, s.platforms, s.nextCharacterId,
                    s.nextItemId, palettePointer, stage});
      // A non-negative owner picks the character at that index of the population list through Nth.
      objects::Character& by = owner == kThePlayer ? static_cast<objects::Character&>(s.player) : Nth(s, owner);
      (host.*action)(by, slot);
    });
  }
};

TEST(Shots, SplitCopiesRepeatTheFormationFasterEachTimeUpToTheLimit) {
  TestStage t;
  // Thirteen empty rows put the player on row 13, standing on the floor row that Floor adds.
  ShotPlay play(t.Build(Floor({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  const objects::Units& u = play.session.State().world.units;
  // The limit is truncated first, so the expected speeds below are whole numbers.
  const int limit = objects::Trunc(u.speedLimit);
  // With cloneCount 2 and cloneSpeed 3 the formation is fired three times at speeds limit-5,
  // limit-2 and limit+1, and the last is held at the limit.
  objects::ActionSlot slot = ShotSlot(limit - 5);
  slot.def.cloneCount = 2;
  slot.def.cloneSpeed = 3;
  play.Shoot(slot);
  const auto& shots = play.session.State().player.playerShots;
  ASSERT_EQ(shots.size(), 3u);
  const int expected[] = {limit - 5, limit - 2, limit};
  int i = 0;
  for (const objects::Shot& s : shots) {
    // vx times u.n gives back each copy's speed, so the velocity it flies with matches the speed
    // recorded in its definition.
    EXPECT_NEAR(s.vx * u.n, expected[i], 1e-9) << i;
    EXPECT_EQ(s.shotDef.speed, expected[i]);
    EXPECT_EQ(s.id, i) << "ids from the shot counter";
    ++i;
  }
  // All three shots are indexed under side 0, the player's side.
  EXPECT_EQ(play.session.State().shots.BySide()[0].size(), 3u);
}

// The player's shot leaves as soon as it is out of view; an enemy's flies a
// whole screen further first.
TEST(Shots, PlayerShotsEndAtTheViewEnemyShotsAScreenLater) {
  TestStage t;
  std::vector<std::string> rows(14);
  // The enemy stands on its own block above the floor; it is set to face 1, like PlayerDef, so
  // both shots fly the same way.
  rows[10] = "         E";
  rows[11] = "         #";
  rows[13] = "  P";
  // A 128-cell map lets the shots fly more than a screen without leaving the map.
  ShotPlay play(t.Build(Floor(rows, 128)));
  play.Edit([](PlayState& s) { Nth(s, 0).facing = 1; });
  play.Shoot(ShotSlot(6));
  play.Shoot(ShotSlot(6), 0);
  const double camera = play.session.State().world.cameraX.pos;
  double lastPlayerX = 0, lastEnemyX = 0;
  // 400 frames are enough for both shots to end; the last x seen before each list emptied is where
  // that shot ended.
  for (int f = 0; f < 400; ++f) {
    play.Frames(1);
    const PlayState& state = play.session.State();
    if (!state.player.playerShots.empty()) lastPlayerX = state.player.playerShots.front().x;
    if (!state.shots.CharacterShots().empty()) lastEnemyX = state.shots.CharacterShots().front().x;
  }
  // The camera must not have moved, so both end points are measured from the starting view.
  EXPECT_EQ(play.session.State().world.cameraX.pos, camera);
  EXPECT_TRUE(play.session.State().player.playerShots.empty());
  EXPECT_TRUE(play.session.State().shots.CharacterShots().empty());
  // 640 is one screen width; the tolerance of 7 absorbs how far the final step carried each shot.
  EXPECT_NEAR(lastPlayerX, camera + 640, 7);
  EXPECT_NEAR(lastEnemyX, camera + 1280, 7);
  // Ended shots must also have left the per-side index.
  EXPECT_EQ(play.Linked(), 0u);
}

TEST(Shots, APiercingShotHitsEveryCharacterOnItsWayOthersEndAtTheFirst) {
  // Run once without and once with pierceChars, on a row with two 3 hp enemies ahead of the
  // player.
  for (const int pierce : {0, 1}) {
    TestStage t;
    std::vector<std::string> rows(14);
    rows[13] = "  P   E  E";
    ShotPlay play(t.Build(Floor(rows)));
    objects::ActionSlot slot = ShotSlot(4);
    slot.def.pierceChars = static_cast<int8_t>(pierce);
    play.Shoot(slot);
    play.Frames(60);
    // The first enemy is hit for 1 in both runs; the second only when the shot passes through, and
    // the damage sounds count the hits.
    EXPECT_EQ(Nth(play.session.State(), 0).hpNow, 2) << pierce;
    EXPECT_EQ(Nth(play.session.State(), 1).hpNow, pierce ? 2 : 3) << pierce;
    EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), base::SoundId::kDamage), pierce ? 2 : 1);
  }
}

TEST(Shots, PiercingBlocksLetsAShotThroughAWall) {
  for (const int pierce : {0, 1}) {
    TestStage t;
    std::vector<std::string> rows(14);
    // A block stands between the player and the only enemy; with pierce 0 the shot stops there and
    // the enemy keeps all 3 hp.
    rows[13] = "  P   #  E";
    ShotPlay play(t.Build(Floor(rows)));
    objects::ActionSlot slot = ShotSlot(4);
    slot.def.pierce = static_cast<int8_t>(pierce);
    play.Shoot(slot);
    play.Frames(60);
    EXPECT_EQ(Nth(play.session.State(), 0).hpNow, pierce ? 2 : 3) << pierce;
  }
}

TEST(Shots, AShotDropsItsItemOnTheCharacterItHits) {
  TestStage t;
  std::vector<std::string> rows(14);
  rows[13] = "  P   E";
  ShotPlay play(t.Build(Floor(rows)));
  objects::ActionSlot slot = ShotSlot(4);
  // pickupItem names palette entry 5, whose item scores 3, so the hit adds 3 to the clear count.
  slot.def.pickupItem = kDropEntry;
  play.Shoot(slot);
  play.Frames(40);
  EXPECT_EQ(play.session.State().clearItemsTaken, 3);
  // The hit still deals its 1 damage besides the drop.
  EXPECT_EQ(Nth(play.session.State(), 0).hpNow, 2);
}

TEST(Shots, ACharacterDefeatedByAShotHandsOverItsItem) {
  TestStage t;
  // 'G' puts an enemy and an item of score 4 in the same cell, so that enemy carries the item.
  t.Legend('G', [](stage::StageMap& m, int i) {
    m.Characters().Set(i, test::EnemyDef());
    stage::ItemDef carried = test::ItemDef();
    carried.score = 4;
    m.Items().Set(i, carried, {});
  });
  std::vector<std::string> rows(14);
  rows[13] = "  P   G";
  ShotPlay play(t.Build(Floor(rows)));
  objects::ActionSlot slot = ShotSlot(4);
  // Damage 3 equals EnemyDef's hp, so one hit defeats the enemy and its carried 4 is counted.
  slot.def.damage = 3;
  slot.def.impact = 2;
  play.Shoot(slot);
  play.Frames(40);
  EXPECT_EQ(play.session.State().clearItemsTaken, 4);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), base::SoundId::kDefeat), 1);
  // The defeated enemy is either already gone from the list or still listed as dead.
  EXPECT_TRUE(play.session.State().population.Characters().empty() || Nth(play.session.State(), 0).dead);
}

TEST(Shots, AnEnemyShotThatKillsThePlayerIsAMiss) {
  TestStage t;
  std::vector<std::string> rows(14);
  rows[13] = "  P   E";
  ShotPlay play(t.Build(Floor(rows)));
  // Facing 0 turns the enemy toward the player, who stands to its left.
  play.Edit([](PlayState& s) { Nth(s, 0).facing = 0; });
  objects::ActionSlot slot = ShotSlot(4);
  // 200 damage is far above PlayerDef's 10 hp.
  slot.def.damage = 200;
  play.Shoot(slot, 0);
  FrameResult r;
  // The loop stops at the first frame with a result, so r holds that frame's result rather than a
  // later one.
  for (int f = 0; f < 40 && r.result == Result::kNone; ++f) r = play.Frames(1);
  EXPECT_EQ(r.result, Result::kMiss);
  EXPECT_EQ(play.session.State().player.dead, 1);
}

// A shot that vanishes on shots ends where it meets the other side's shot,
// which flies on.
TEST(Shots, AVanishingShotEndsOnMeetingAShotOfTheOtherSide) {
  TestStage t;
  std::vector<std::string> rows(14);
  rows[13] = "  P         E";
  ShotPlay play(t.Build(Floor(rows)));
  objects::ActionSlot mine = ShotSlot(4);
  // pierce 2 on the player's shot is the setting under test; damage 0 on both shots keeps the
  // characters unhurt, so only the meeting of the shots decides what remains.
  mine.def.pierce = 2;
  mine.def.damage = 0;
  play.Shoot(mine);
  play.Edit([](PlayState& s) { Nth(s, 0).facing = 0; });
  objects::ActionSlot theirs = ShotSlot(4);
  theirs.def.damage = 0;
  play.Shoot(theirs, 0);
  // The enemy shot's starting x, used later to show that it kept flying toward the player.
  const double start = play.session.State().shots.CharacterShots().front().x;
  for (int f = 0; f < 100 && !play.session.State().player.playerShots.empty(); ++f) play.Frames(1);
  EXPECT_TRUE(play.session.State().player.playerShots.empty());
  ASSERT_EQ(play.session.State().shots.CharacterShots().size(), 1u);
  const PlayState& state = play.session.State();
  // The surviving enemy shot is still right of the player, so the shots met between the two
  // characters.
  EXPECT_GT(state.shots.CharacterShots().front().x, state.player.right) << "met before the player";
  EXPECT_LT(play.session.State().shots.CharacterShots().front().x, start);
  // Only the surviving enemy shot is left in the per-side index.
  EXPECT_EQ(play.Linked(), 1u);
}

TEST(Shots, SummonedCharactersAreListedOnTheirSideUnlessInABlock) {
  TestStage t;
  std::vector<std::string> rows(14);
  rows[13] = "  P";
  ShotPlay play(t.Build(Floor(rows)));
  objects::ActionSlot slot;
  // actionType 3 with graphic 7 summons palette entry 7, an enemy with cloneCount 2.
  slot.def.actionType = 3;
  slot.def.graphic = kSummonEntry;
  slot.def.count = 1;
  play.Summon(slot);
  ASSERT_EQ(play.session.State().population.Characters().size(), 3u) << "the entry's two clones as well";
  // All three summons are listed under side 1.
  EXPECT_EQ(play.session.State().population.BySide()[1].size(), 3u);
  for (const objects::Enemy& e : play.session.State().population.Characters()) {
    // Each faces 1 and appears right of the player.
    EXPECT_EQ(e.facing, 1);
    EXPECT_GT(e.x, play.session.State().player.right);
  }
  play.Frames(10);
  // Ten frames later all three are still listed.
  EXPECT_EQ(play.session.State().population.Characters().size(), 3u);

  TestStage walled;
  std::vector<std::string> blocked(14);
  // Blocks fill the two cells right of the player on both rows, so the summons would land inside
  // them and none are kept.
  blocked[12] = "   ##";
  blocked[13] = "  P##";
  ShotPlay inWall(walled.Build(Floor(blocked)));
  inWall.Summon(slot);
  EXPECT_TRUE(inWall.session.State().population.Characters().empty());
  EXPECT_TRUE(inWall.session.State().population.BySide()[1].empty());
}

TEST(Shots, SummonedItemsAreKeptOnlyInsideTheMap) {
  TestStage t;
  std::vector<std::string> rows(14);
  rows[13] = "  P";
  ShotPlay play(t.Build(Floor(rows)));
  objects::ActionSlot slot;
  slot.def.actionType = 4;
  // actionType 4 with graphic 5 summons the palette's item, twice.
  slot.def.graphic = kDropEntry;
  slot.def.count = 2;
  play.SummonItems(slot);
  EXPECT_EQ(play.session.State().items.size(), 2u);
  // The same summon spread by a ring of value 127; none of its items fit inside the map, so the
  // count stays at 2.
  objects::ActionSlot far = slot;
  far.def.formation = objects::kRing;
  far.def.formationValue = 127;  // 2032 pixels: beyond the map on every side
  far.def.count = 2;
  far.def.direction = 4;  // up and down
  play.SummonItems(far);
  EXPECT_EQ(play.session.State().items.size(), 2u);
}

// Definitions at their extremes: nothing crashes, every list stops at its
// cap and the per-side index holds exactly the listed shots.
TEST(Shots, HostileDefinitionsKeepTheListsWithinTheirCap) {
  // Each case fills the fields of one shot definition, using int8_t extremes and the formation
  // numbers 6 and -128.
  struct Case {
    int formation, count, value, speed, cloneCount, cloneSpeed, reach, direction;
  } cases[] = {
      {0, 127, 127, 127, 127, 127, 127, 0}, {1, 127, -128, -128, 20, -128, -128, 5},
      {2, 127, 127, 0, 20, 0, 0, 1},       {3, 127, 127, 5, 20, 1, 1, 4},
      {4, 0, 0, 5, 20, 1, 0, 2},           {4, 127, 0, 127, 20, 127, 127, 3},
      {5, 127, 0, 5, 20, 1, 0, 0},         {5, -128, 0, 5, -128, 1, 0, 0},
      {6, 5, 0, 5, 0, 1, 0, 0},            {-128, 5, 0, 5, 0, 1, 0, 127},
  };
  // Each case gets a fresh stage, with an enemy at index 0 as the second shooter.
  for (const Case& c : cases) {
    TestStage t;
    std::vector<std::string> rows(14);
    rows[13] = "  P  E";
    ShotPlay play(t.Build(Floor(rows)));
    objects::ActionSlot slot = ShotSlot(c.speed);
    slot.def.formation = static_cast<int8_t>(c.formation);
    slot.def.count = static_cast<int8_t>(c.count);
    slot.def.formationValue = static_cast<int8_t>(c.value);
    slot.def.cloneCount = static_cast<int8_t>(c.cloneCount);
    slot.def.cloneSpeed = static_cast<int8_t>(c.cloneSpeed);
    slot.def.reach = static_cast<int8_t>(c.reach);
    slot.def.direction = static_cast<int8_t>(c.direction);
    slot.def.moveType = 1;
    // pickupItem is also set to -128, so the drop path sees a negative index.
    slot.def.pickupItem = -128;
    // Four rounds from each side push both lists toward their cap.
    for (int i = 0; i < 4; ++i) {
      play.Shoot(slot);
      play.Shoot(slot, 0);
    }
    const PlayState& state = play.session.State();
    EXPECT_LE(state.player.playerShots.size(), kListCap);
    EXPECT_LE(state.shots.CharacterShots().size(), kListCap);
    // The per-side index must match the two lists right after spawning and again after two frames
    // of flight.
    EXPECT_EQ(play.Linked(), state.player.playerShots.size() + state.shots.CharacterShots().size());
    play.Frames(2);
    EXPECT_EQ(play.Linked(), state.player.playerShots.size() + state.shots.CharacterShots().size());
  }
}

TEST(Shots, ThePlayersShotListStopsAtItsCapExactly) {
  TestStage t;
  ShotPlay play(t.Build(Floor({"", "", "", "", "", "", "", "", "", "", "", "", "", "  P"})));
  // No frames run between the uses, so the count below is only what the cap allowed.
  objects::ActionSlot slot = ShotSlot(0);
  slot.def.formation = objects::kBurst;
  slot.def.count = 127;
  slot.def.cloneCount = 127;  // 16256 shots a use
  for (int i = 0; i < 4; ++i) play.Shoot(slot);
  // Four uses ask for far more than kListCap, yet the list is full to exactly the cap and the
  // index holds the same number.
  EXPECT_EQ(play.session.State().player.playerShots.size(), kListCap);
  EXPECT_EQ(play.Linked(), kListCap);
}

}  // namespace
}  // namespace vh::game
