/*
 * Tests the action slots that players and enemies run once per sub-step. RecordingHost stands in
 * for ActionHost, logging each creation request as a label and answering SpawnBlocked from a flag.
 * PlayerFixture and EnemyFixture build a one-floor ObjectWorld holding a character whose
 * definition carries the given actions. They then call RunPlayerActions or RunEnemyActions one
 * sub-step at a time and read back the host calls, recorded sounds, hit points, poses and
 * velocities. Timings in the definitions are in tenths of a second. With level 1, a tenth spans 6
 * sub-steps, and world.units.n scales that count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "objects/ActionHost.h"
#include "objects/ActionMoves.h"
#include "objects/ActionSlots.h"
#include "objects/Actions.h"
#include "objects/Construction.h"
#include "objects/ObjectWorld.h"

namespace vh::objects {
namespace {

using base::SoundId;
using test::ObjectWorld;

// The played sounds as the group numbers the traces print.
std::vector<int> Numbers(const std::vector<SoundId>& sounds) {
  std::vector<int> numbers;
  // SoundIndex gives the group number, so tests compare plain ints such as 12 or 13.
  for (const SoundId id : sounds) numbers.push_back(base::SoundIndex(id));
  return numbers;
}

// Records what the actions ask to create; the spawn test answers `blocked`.
class RecordingHost final : public ActionHost {
 public:
  // The labels are what the Calls lists in the tests are compared against.
  void SpawnShots(Character&, const ActionSlot&) override { calls.emplace_back("shots"); }
  void SummonCharacters(Character&, const ActionSlot&) override { calls.emplace_back("characters"); }
  void SummonItems(Character&, const ActionSlot&) override { calls.emplace_back("items"); }
  void SwingSword(Player&, const ActionSlot&) override { calls.emplace_back("sword"); }
  bool SpawnBlocked(const Character&) const override { return blocked; }

  std::vector<std::string> calls;
  // SpawnBlocked returns this flag; the warp test sets it to force a refusal.
  bool blocked = false;
};

// Button bits: a definition with useKey 1 is fired by kKeyA and one with useKey 2 by kKeyB. The
// tests use useKey -1 for automatic slots.
constexpr uint16_t kKeyA = 1, kKeyB = 2;

// Every field not listed stays zero from value-initialisation; each value is narrowed to int8_t.
stage::ActionDef Action(int type, int key, int interval = 1, int duration = 1, int timing = 0) {
  stage::ActionDef a{};
  a.actionType = static_cast<int8_t>(type);
  a.useKey = static_cast<int8_t>(key);
  a.useInterval = static_cast<int8_t>(interval);
  a.useDuration = static_cast<int8_t>(duration);
  a.timing = static_cast<int8_t>(timing);
  return a;
}

// A walking player on a floor, one sub-step a frame, with the given actions.
struct PlayerFixture {
  explicit PlayerFixture(std::vector<stage::ActionDef> actions, int hp = 10, int level = 1)
      : ow(32, 15, level) {
    ow.Floor(10);
    stage::CharDef def = test::PlayerDef();
    def.hp = static_cast<uint8_t>(hp);
    // Every slot of the default player definition is cleared first, so only the given actions
    // exist.
    for (stage::ActionDef& a : def.actions) a = stage::ActionDef{};
    for (std::size_t i = 0; i < actions.size(); ++i) def.actions[i] = actions[i];
    InitPlayer(p, ow.world, 0, def, 5, 9, {});
  }
  // One sub-step of actions with `buttons` held; returns the host's new calls.
  std::vector<std::string> Step(uint16_t buttons = 0) {
    host.calls.clear();
    // StepInput holds directions then buttons; directions are always zero here.
    input::StepInput in{0, buttons};
    RunPlayerActions(p, ow.world, host, in);
    return host.calls;
  }
  int Count(SoundId sound) const { return static_cast<int>(std::count(ow.world.sounds.begin(), ow.world.sounds.end(), sound)); }

  ObjectWorld ow;
  Player p;
  RecordingHost host;
};

using Calls = std::vector<std::string>;

TEST(PlayerActions, HitPointPriceMustBeBelowTheHitPointsUnlessInvincible) {
  struct Case { int hp, cost; bool fires; int hpAfter; };
  // The cost must be strictly below the hit points: 10 against 10 is refused with an error sound,
  // while 9 leaves 1. With 255 hit points a cost of 200 is taken but the hit points stay at 255.
  for (const Case& c : {Case{10, 10, false, 10}, Case{10, 9, true, 1}, Case{255, 200, true, 255}}) {
    stage::ActionDef shot = Action(kActionShot, 1);
    shot.hpCost = static_cast<uint8_t>(c.cost);
    PlayerFixture f({shot}, c.hp);
    // Presetting actionCounter to 60 lets a refusal on the very first sub-step sound the error, as
    // the sixty-frame test shows.
    f.p.actionCounter = 60;
    EXPECT_EQ(f.Step(kKeyA), c.fires ? Calls{"shots"} : Calls{}) << c.hp << " " << c.cost;
    EXPECT_EQ(f.p.hpNow, c.hpAfter);
    EXPECT_EQ(f.Count(SoundId::kError), c.fires ? 0 : 1);
  }
}

TEST(PlayerActions, RefusedKeyUseSoundsTheErrorOncePerSixtyFrames) {
  stage::ActionDef shot = Action(kActionShot, 1);
  shot.hpCost = 50;
  PlayerFixture f({shot});
  f.p.actionCounter = 60;
  // With 121 refused sub-steps the error sounds on 1, 61 and 121 only.
  for (int i = 0; i < 121; ++i) f.Step(kKeyA);
  EXPECT_EQ(f.Count(SoundId::kError), 3);  // sub-steps 1, 61 and 121
}

TEST(PlayerActions, AutomaticSlotWithTimingAtItsIntervalFiresOnTheFirstSubStep) {
  for (const int level : {1, 4}) {
    // Automatic slot (key -1) with interval 2 and timing 2: timing equal to the interval fires on
    // sub-step 1. The next shot comes 12 * n sub-steps later.
    PlayerFixture f({Action(kActionShot, -1, 2, 1, 2)}, 10, level);
    const int n = f.ow.world.units.n;
    EXPECT_EQ(f.Step(), Calls{"shots"}) << level;
    int next = 0;
    for (int i = 2; i <= 30 * n && next == 0; ++i)
      if (!f.Step().empty()) next = i;
    EXPECT_EQ(next, 1 + 12 * n) << "then every interval of two tenths";
  }
}

TEST(PlayerActions, AutomaticSlotFirstFiresAfterIntervalLessTiming) {
  // Interval 3 less timing 1 leaves 2 tenths, that is 12 sub-steps at level 1, before the first
  // shot.
  PlayerFixture f({Action(kActionShot, -1, 3, 1, 1)});
  int first = 0;
  for (int i = 1; i <= 30 && first == 0; ++i)
    if (!f.Step().empty()) first = i;
  EXPECT_EQ(first, 12);
}

TEST(PlayerActions, KeySlotAddedWhileItsKeyIsHeldWaitsForARelease) {
  PlayerFixture f({});
  // The slot is added while kKeyA is held, so holding the key for 20 sub-steps fires nothing. Only
  // a release followed by a fresh press fires.
  AddAction(f.p, Action(kActionShot, 1), {0, kKeyA}, f.ow.world.units);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(f.Step(kKeyA), Calls{}) << i;
  EXPECT_EQ(f.Step(0), Calls{});
  EXPECT_EQ(f.Step(kKeyA), Calls{"shots"});
}

TEST(PlayerActions, ShotsAndSwordsAreExclusiveBetweenLists) {
  // A key A shot lasting 2 tenths shows pose 3 and blocks the sword on key B. Clearing the pose
  // and actionRunning releases that block. The sword then shows pose 2 and plays its sound once,
  // and a held key B does not swing again.
  PlayerFixture f({Action(kActionShot, 1, 1, 2), Action(kActionSword, 2)});
  EXPECT_EQ(f.Step(kKeyA), Calls{"shots"});
  EXPECT_EQ(f.p.anim.pose, 3);
  EXPECT_EQ(f.Step(kKeyA | kKeyB), Calls{}) << "list A shows its action pose";
  f.p.anim.SetPose(0);
  f.p.actionRunning = {};
  EXPECT_EQ(f.Step(kKeyB), Calls{"sword"});
  EXPECT_EQ(f.p.anim.pose, 2);
  EXPECT_EQ(f.Count(SoundId::kSword), 1);
  EXPECT_EQ(f.Step(kKeyB), Calls{}) << "one swing a use";
}

TEST(PlayerActions, ActionPoseEndsWhenItsAnimationSwitchesBack) {
  PlayerFixture f({Action(kActionShot, 1)});
  f.Step(kKeyA);
  ASSERT_EQ(f.p.anim.pose, 3);
  // Six animation advances finish the shot pose. The next sub-step then returns to pose 0 and
  // clears actionRunning[0].
  for (int i = 0; i < 6; ++i) f.p.anim.Advance();
  f.Step();
  EXPECT_EQ(f.p.anim.pose, 0);
  EXPECT_EQ(f.p.actionRunning[0], 0);
}

TEST(PlayerActions, ShotSoundFollowsTheGraphicAndSummonsSoundElevenOnly) {
  struct Case { int type, graphic, sound; const char* call; };  // sound -1: none
  // The shot sound depends on the graphic: 2 gives 12, 11 gives 15, 24 gives 7 and 26 gives none.
  // Both summon types play 11 whatever the graphic.
  for (const Case& c : {Case{kActionShot, 2, 12, "shots"}, Case{kActionShot, 11, 15, "shots"},
                       Case{kActionShot, 24, 7, "shots"}, Case{kActionShot, 26, -1, "shots"},
                       Case{kActionSummonCharacters, 2, 11, "characters"},
                       Case{kActionSummonItems, 11, 11, "items"}}) {
    stage::ActionDef a = Action(c.type, 1);
    a.graphic = static_cast<int8_t>(c.graphic);
    PlayerFixture f({a});
    EXPECT_EQ(f.Step(kKeyA), Calls{c.call});
    const std::vector<int> expected = c.sound < 0 ? std::vector<int>{} : std::vector<int>{c.sound};
    EXPECT_EQ(Numbers(f.ow.world.sounds), expected) << c.type << " " << c.graphic;
  }
}

TEST(PlayerActions, RepeatedShotsFireEveryTenthOfASecondOfTheUse) {
  // At level 2 a tenth is 12 sub-steps. Interval 5 with duration 3 fires once per tenth for three
  // tenths (1, 13, 25), and nothing more within 60 sub-steps.
  PlayerFixture f({Action(kActionShot, 1, 5, 3)}, 10, 2);
  std::vector<int> fired;
  for (int i = 1; i <= 60; ++i)
    if (!f.Step(kKeyA).empty()) fired.push_back(i);
  EXPECT_EQ(fired, (std::vector<int>{1, 13, 25}));
}

TEST(PlayerActions, WalkingMoveUpOrDownEndsAtOnce) {
  // Directions 4 and 5 on a walking player end the use at once and leave vy at 0.5.
  for (const int direction : {4, 5}) {
    stage::ActionDef move = Action(kActionMoveB, 1, 1, 3);
    move.speed = 2;
    move.direction = static_cast<int8_t>(direction);
    PlayerFixture f({move});
    f.p.vy = 0.5;
    f.Step(kKeyA);
    EXPECT_EQ(f.p.actionLists[0][0].remaining, 0);
    EXPECT_EQ(f.p.vy, 0.5);
  }
}

TEST(PlayerActions, MovesAddTheirSpeedForTheUse) {
  stage::ActionDef a = Action(kActionMoveA, 1, 1, 1);
  a.impact = 6;  // three cells over one tenth of a second
  a.direction = 1;
  PlayerFixture f({a});
  double moved = 0;
  for (int i = 0; i < 10; ++i) {
    // vx is cleared before each sub-step so the sum counts only what the move adds.
    f.p.vx = 0;
    f.Step(i == 0 ? kKeyA : 0);
    moved += f.p.vx;
  }
  // Three cells of 32 pixels give 96. The result is negative because direction 1 points behind a
  // player facing right.
  EXPECT_DOUBLE_EQ(moved, -96.0) << "backwards of a right-facing player";
}

TEST(PlayerActions, MoveOfNoDurationHasNoSpeedAndStops) {
  // Interval and duration 0: MakeSlot gives speed 0, and ApplyMove then zeroes vx and inertiaVy
  // instead of leaving the 3s in place.
  stage::ActionDef a = Action(kActionMoveA, 1, 0, 0);
  a.impact = 6;
  const ActionSlot s = MakeSlot(a, Units{}, true);
  EXPECT_EQ(s.speed, 0.0);
  Player p;
  p.vx = p.vy = p.inertiaVx = p.inertiaVy = 3;
  ApplyMove(p, s);
  EXPECT_EQ(p.vx, 0.0);
  EXPECT_EQ(p.inertiaVy, 0.0);
}

TEST(PlayerActions, AcceleratedMoveBuildsInertiaUpToItsMaxSpeed) {
  stage::ActionDef a = Action(kActionAcceleratedMove, 1, 1, 10);
  a.speed = 60;  // one pixel per frame per frame
  a.maxSpeed = 3;
  a.direction = 2;
  PlayerFixture f({a});
  std::vector<double> inertia;
  for (int i = 0; i < 5; ++i) {
    f.Step(kKeyA);
    inertia.push_back(f.p.inertiaVx);
  }
  // Inertia grows by 1 each sub-step and stops at maxSpeed 3. Direction 2 makes it negative in x.
  EXPECT_EQ(inertia, (std::vector<double>{-1, -2, -3, -3, -3}));
}

TEST(PlayerActions, KeyLocksRunFirstAndClearTheirInput) {
  // The automatic button lock sits after key A's shot in list order, yet
  // clears the buttons before the shot looks at them.
  PlayerFixture f({Action(kActionShot, 1), Action(kActionActionKeysOff, -1, 1, 1, 1)});
  EXPECT_EQ(f.Step(kKeyA), Calls{});
  EXPECT_EQ(f.p.actionKeysOff, 1);

  // The key-5 MoveKeysOff is sorted to the front of list 0 even though it was defined second. It
  // clears the held Left, zeroes vx and puts facing back to savedFacing.
  PlayerFixture g({Action(kActionShot, 1), Action(kActionMoveKeysOff, 5)});
  ASSERT_EQ(g.p.actionLists[0].front().def.actionType, kActionMoveKeysOff);
  g.p.facing = 0;
  g.p.savedFacing = 1;
  g.p.vx = 2;
  input::StepInput in{input::kLeft, kKeyA};
  RunPlayerActions(g.p, g.ow.world, g.host, in);
  EXPECT_EQ(g.p.moveKeysOff, 1);
  EXPECT_EQ(in.directions, 0);
  EXPECT_EQ(g.p.vx, 0.0);
  EXPECT_EQ(g.p.facing, 1) << "the facing of the sub-step's start";
}

TEST(PlayerActions, TurnFlipsEveryTenthAndKeepsTheNewFacing) {
  // Turn with interval 3 and duration 2: facing changes from 0 to 1 on the seventh sub-step and
  // stays there through the thirteenth, and savedFacing takes the new facing.
  PlayerFixture f({Action(kActionTurn, 1, 3, 2)});
  std::vector<int> facing;
  for (int i = 0; i < 13; ++i) {
    f.Step(kKeyA);
    facing.push_back(f.p.facing);
  }
  EXPECT_EQ(facing, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(f.p.savedFacing, 1);
}

TEST(PlayerActions, TransparencySoundsOnceAndLastsTheUse) {
  // A one-tenth use keeps the player transparent for 6 of the 10 sub-steps, with a single vanish
  // sound.
  PlayerFixture f({Action(kActionTransparency, 1, 1, 1)});
  int transparent = 0;
  for (int i = 0; i < 10; ++i) {
    f.Step(i == 0 ? kKeyA : 0);
    transparent += f.p.transparentNow;
  }
  EXPECT_EQ(transparent, 6);
  EXPECT_EQ(f.Count(SoundId::kVanish), 1);
}

TEST(PlayerActions, WarpMovesOrStaysWithTheErrorSound) {
  struct Case { int direction; bool blocked; double dx, dy; SoundId sound; };
  // Two tenths of warp move one cell, 32 pixels. Direction 0 moves right, 2 left and 4 up. When
  // blocked the player stays put and the error sound plays. Either way the use ends at once.
  for (const Case& c : {Case{0, false, 32, 0, SoundId::kVanish}, Case{2, false, -32, 0, SoundId::kVanish},
                       Case{4, false, 0, -32, SoundId::kVanish}, Case{0, true, 0, 0, SoundId::kError}}) {
    stage::ActionDef a = Action(kActionWarp, 1, 1, 2);  // two tenths: one cell
    a.direction = static_cast<int8_t>(c.direction);
    PlayerFixture f({a});
    f.p.actionCounter = 60;
    f.host.blocked = c.blocked;
    const double x = f.p.x, y = f.p.y;
    f.Step(kKeyA);
    EXPECT_EQ(f.p.x - x, c.dx) << c.direction;
    EXPECT_EQ(f.p.y - y, c.dy) << c.direction;
    EXPECT_EQ(f.ow.world.sounds, std::vector<SoundId>{c.sound});
    EXPECT_EQ(f.p.actionLists[0][0].remaining, 0);
  }
}

// Warp places an enemy relative to the target. Direction 6 puts it 64 pixels on the side the
// target faces, 7 on the side behind it, 10 above and 11 below. Flying enemies take the centre
// height and walking ones the feet height.
TEST(Warp, BesideOrAboveTheTargetAtItsFeetOrCentre) {
  ObjectWorld ow;
  Player target;
  InitPlayer(target, ow.world, 0, test::PlayerDef(), 10, 8, {});
  Enemy e;
  InitEnemy(e, ow.world, 1, test::EnemyDef(), 3, 5, nullptr);
  RecordingHost host;
  stage::ActionDef a = Action(kActionWarp, -1, 1, 4);  // 64 pixels
  struct Case { int direction, targetFacing; double x; bool flying; double y; };
  const double cx = target.x + 8 - 8;
  const double feet = target.bottom - 29, centre = target.y + 12 - 15;
  for (const Case& c : {Case{6, 1, cx + 64, false, feet}, Case{6, 0, cx - 64, false, feet},
                       Case{7, 1, cx - 64, false, feet}, Case{9, 0, cx + 64, true, centre},
                       Case{10, 1, cx, false, feet - 64}, Case{11, 1, cx, true, centre + 64}}) {
    target.facing = c.targetFacing;
    e.flying = c.flying ? 1 : 0;
    a.direction = static_cast<int8_t>(c.direction);
    ASSERT_TRUE(Warp(e, MakeSlot(a, ow.world.units, false), target, ow.world, host)) << c.direction;
    EXPECT_EQ(e.x, c.x) << c.direction;
    EXPECT_EQ(e.y, c.y) << c.direction;
  }
}

// An enemy standing on a floor in view of a player standing to its left.
struct EnemyFixture {
  // The player stands at cell (2, 9) and the enemy at (12, 9), ten cells to its right. Both screen
  // rects are computed and the enemy is made active, so territory and sound checks see them.
  explicit EnemyFixture(std::vector<stage::ActionDef> actions, int compat = 0, int hp = 3) {
    ow.Floor(10);
    ow.world.objectCompat = compat;
    InitPlayer(p, ow.world, 0, test::PlayerDef(), 2, 9, {});
    stage::CharDef def = test::EnemyDef();
    def.hp = static_cast<uint8_t>(hp);
    for (std::size_t i = 0; i < actions.size(); ++i) def.actions[i] = actions[i];
    // Unused slots get useKey -1, which together with a zero action type marks a slot as absent.
    for (std::size_t i = actions.size(); i < std::size(def.actions); ++i) def.actions[i].useKey = -1;
    InitEnemy(e, ow.world, 1, def, 12, 9, nullptr);
    p.ComputePlayerScreenRect(ow.world);
    e.ComputeScreenRect(ow.world);
    e.active = 1;
  }
  int Step() {
    host.calls.clear();
    return RunEnemyActions(e, p, ow.world, host);
  }
  // The sub-steps, 1-based, on which the enemy created something.
  std::vector<int> Fired(int steps) {
    std::vector<int> at;
    for (int i = 1; i <= steps; ++i) {
      Step();
      if (!host.calls.empty()) at.push_back(i);
    }
    return at;
  }

  ObjectWorld ow{32, 15, 1};
  Player p;
  Enemy e;
  RecordingHost host;
};

TEST(EnemyActions, OnlyPresentDefinitionsBecomeSlots) {
  // A kActionNone definition with key -1 is skipped. One with key 2 still becomes a slot, so only
  // the pair marks absence.
  EnemyFixture f({Action(kActionNone, -1), Action(kActionShot, -1), Action(kActionNone, 2)});
  ASSERT_EQ(f.e.enemyActions.size(), 2u);
  EXPECT_EQ(f.e.enemyActions[0].def.actionType, kActionShot);
  EXPECT_EQ(f.e.enemyActions[1].def.useKey, 2);
}

TEST(EnemyActions, StartAdjustmentByObjectCompat) {
  // interval 4 tenths (24), timing 1: countdown 18, less 30 = -12.
  struct Case { int compat; int interval, timing, duration; ActionSlot want; };
  const auto slot = [](int ready, int countdown, int remaining, int extra) {
    ActionSlot s;
    s.ready = ready;
    s.countdown = countdown;
    s.remaining = remaining;
    s.extraDelay = extra;
    return s;
  };
  // Compat 1 keeps a longer countdown, 36, and no added remaining time. With interval 9 and timing
  // 2, both compat values give the same slot.
  for (const Case& c : {Case{0, 4, 1, 2, slot(0, -6, 12 + 18, 0)},
                       Case{0, 4, 4, 2, slot(0, -6, 12, -6)},
                       Case{1, 4, 1, 2, slot(0, 36, 12, 0)},
                       Case{0, 9, 2, 1, slot(0, 12, 0, 0)},
                       Case{1, 9, 2, 1, slot(0, 12, 0, 0)}}) {
    EnemyFixture f({Action(kActionShot, -1, c.interval, c.duration, c.timing)}, c.compat);
    // at(0) throws, failing the test, if the definition produced no slot.
    const ActionSlot& s = f.e.enemyActions.at(0);
    EXPECT_EQ(s.ready, c.want.ready);
    EXPECT_EQ(s.countdown, c.want.countdown) << c.compat << " " << c.interval << " " << c.timing;
    EXPECT_EQ(s.remaining, c.want.remaining) << c.compat << " " << c.interval << " " << c.timing;
    EXPECT_EQ(s.extraDelay, c.want.extraDelay);
  }
}

TEST(EnemyActions, ShotsFollowTheWindUpAndPayOnce) {
  stage::ActionDef shot = Action(kActionShot, -1, 9, 2, 2);
  shot.hpCost = 1;
  EnemyFixture f({shot});
  // Countdown 42 less 30: ready after 12 sub-steps, then 30 of wind-up.
  EXPECT_EQ(f.Fired(60), (std::vector<int>{42, 48}));
  // Cost 1 is paid once for the whole two-shot use: 3 becomes 2.
  EXPECT_EQ(f.e.hpNow, 2);
  EXPECT_EQ(f.e.anim.pose, 2);
}

TEST(EnemyActions, AttackPoseFirstCellLastsTheWindUp) {
  EnemyFixture f({Action(kActionShot, -1, 1, 1, 0)});  // starts with 6 of wind-up
  f.Step();
  EXPECT_EQ(f.e.anim.pose, 2);
  int ticks = 0;
  while (f.e.anim.Cell() == 2 && ticks < 100) {
    f.e.anim.Advance();
    ++ticks;
  }
  EXPECT_EQ(ticks, 6);
}

TEST(EnemyActions, PayingTheLastHitPointsFinishesTheEnemy) {
  // Here the enemy pays a cost equal to all 3 of its hit points, unlike the player's strict rule.
  // The step then returns 1 with hpNow 0.
  stage::ActionDef shot = Action(kActionShot, -1, 1, 1, 1);
  shot.hpCost = 3;
  EnemyFixture f({shot});
  int result = 0, step = 0;
  while (result == 0 && step < 60) {
    result = f.Step();
    ++step;
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(f.e.hpNow, 0);
}

TEST(EnemyActions, ShotSoundOnlyOnScreenOrWithThePlayerCloseInFront) {
  struct Case { int active, facing; bool heard; };
  // Sound 13 for graphic 3 is heard when the enemy is active, or when it faces 0, toward the
  // player standing to its left. It is silent when the enemy is inactive and facing away.
  for (const Case& c : {Case{1, 1, true}, Case{0, 0, true}, Case{0, 1, false}}) {
    stage::ActionDef shot = Action(kActionShot, -1, 9, 1, 9);
    shot.graphic = 3;
    EnemyFixture f({shot});  // its first use starts at once
    f.e.facing = c.facing;
    f.e.active = c.active;
    f.Step();
    EXPECT_EQ(f.host.calls, Calls{"shots"});
    EXPECT_EQ(Numbers(f.ow.world.sounds), c.heard ? std::vector<int>{13} : std::vector<int>{}) << c.active << c.facing;
  }
}

TEST(EnemyActions, SlotTerritoryDecidesWhenItStarts) {
  // Kind 5 (in front only) with range 1 cell: the player stands 10 cells left.
  struct Case { int territory, facing; bool starts; };
  for (const Case& c : {Case{23, 1, false}, Case{23, 0, false}, Case{32, 0, true}, Case{32, 1, false},
                       Case{11, 1, true}, Case{0, 1, true}}) {
    stage::ActionDef t = Action(kActionTransparency, -1, 1, 1, 1);
    t.territory = static_cast<int8_t>(c.territory);
    EnemyFixture f({t});
    f.e.facing = c.facing;
    f.e.ComputeScreenRect(f.ow.world);
    f.Step();
    EXPECT_EQ(f.e.transparentNow, c.starts ? 1 : 0) << c.territory << " " << c.facing;
  }
}

TEST(EnemyActions, JumpStartsFromTheGroundAndTheFirstIsFree) {
  stage::ActionDef jump = Action(kActionJump, -1, 1, 4, 1);
  jump.hpCost = 1;
  EnemyFixture f({jump});
  f.e.airborne = 0;
  f.e.standingOn = f.ow.Cell(12, 10);
  std::vector<int> jumps, hp;
  for (int i = 1; i <= 10; ++i) {
    // vy is cleared each sub-step, so a negative vy marks a jump started on that sub-step. The
    // jumps come at 1 and 7, and only the second costs a hit point.
    f.e.vy = 0;
    f.Step();
    if (f.e.vy < 0) jumps.push_back(i);
    hp.push_back(f.e.hpNow);
  }
  EXPECT_EQ(jumps, (std::vector<int>{1, 7})) << "again after the interval";
  EXPECT_EQ(hp, (std::vector<int>{3, 3, 3, 3, 3, 3, 2, 2, 2, 2}));
}

TEST(EnemyActions, TurnMirrorsTheBackAndForthLeg) {
  EnemyFixture f({Action(kActionTurn, -1, 2, 1, 2)});
  f.e.def.moveType = 3;
  f.e.motionLength = 40;
  f.e.motionState = 10;
  f.e.enemySpeed = 2;
  f.e.facing = 1;
  // On the back-and-forth leg the turn flips facing to 0, moves motionState to 31 and sets vx to
  // the negated speed, -2.
  f.Step();
  EXPECT_EQ(f.e.facing, 0);
  EXPECT_EQ(f.e.motionState, 31);
  EXPECT_EQ(f.e.vx, -2.0);
}

TEST(EnemyActions, TurnMirrorsTheCircleQuarter) {
  struct Case { int phase, state; int wantPhase, wantState, dirX, dirY; };
  for (const Case& c : {Case{30, 120, 330, 60, -1, -1}, Case{100, 190, 80, -10, 1, -1},
                       Case{200, 290, 160, 70, -1, 1}, Case{300, 30, 60, 150, -1, -1}}) {
    EnemyFixture f({Action(kActionTurn, -1, 2, 1, 2)});
    f.e.def.moveType = 8;
    f.e.phase = c.phase;
    f.e.motionState = c.state;
    f.e.motionDirX = f.e.motionDirY = 1;
    f.e.enemySpeed = 2;
    // On the circle the turn mirrors phase and motionState, flips the direction signs and negates
    // enemySpeed, as each case lists.
    f.Step();
    EXPECT_EQ(f.e.phase, c.wantPhase) << c.phase;
    EXPECT_EQ(f.e.motionState, c.wantState) << c.phase;
    EXPECT_EQ(f.e.motionDirX, c.dirX) << c.phase;
    EXPECT_EQ(f.e.motionDirY, c.dirY) << c.phase;
    EXPECT_EQ(f.e.enemySpeed, -2.0);
  }
}

TEST(ActionSlots, ExtremeDefinitionsGiveFiniteTimers) {
  for (const int v : {-128, -1, 0, 1, 127}) {
    stage::ActionDef a{};
    // Every timing and speed field gets the same extreme int8 value. MakeSlot must still give a
    // finite speed and a non-negative countdown and period for each listed type at levels 0, 1 and
    // 19.
    a.useInterval = a.useDuration = a.timing = a.speed = a.maxSpeed = a.impact = static_cast<int8_t>(v);
    for (const int type : {kActionJump, kActionMoveA, kActionAcceleratedMove, kActionWarp}) {
      a.actionType = static_cast<int8_t>(type);
      for (const int level : {0, 1, 19}) {
        stage::StageSettings s{};
        s.hitTestLevel = level;
        s.gravity = 0.4;
        const ActionSlot slot = MakeSlot(a, Units::FromSettings(s), true);
        EXPECT_TRUE(std::isfinite(slot.speed)) << v << " " << type << " " << level;
        EXPECT_GE(slot.countdown, 0);
        EXPECT_GE(slot.period, 0);
      }
    }
  }
}

}  // namespace
}  // namespace vh::objects
