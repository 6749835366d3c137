// Stages for the character and shot benchmarks at hit-test level 10: a large
// stage whose characters are all awake at once, a screen full of standing
// shots, and shots of one side against characters of another.
#pragma once

#include "BenchStages.h"

namespace vh::game::bench {

// Group values that wake together with any member in view and then stay
// awake wherever they are.
inline constexpr int8_t kWakeTogether = 66;

inline stage::ActionDef ShotAction(int8_t interval, int8_t speed, int8_t count, int8_t formation,
                                   int8_t reach) {
  stage::ActionDef a{};
  a.actionType = 1;
  a.useInterval = interval;
  a.useDuration = 1;
  a.faction = -1;
  a.giantScale = 1;
  a.speed = speed;
  a.count = count;
  a.formation = formation;
  a.reach = reach;
  a.cloneSpeed = 1;
  return a;
}

inline stage::CharDef InvinciblePlayer() {
  stage::CharDef d = PlayerDef();
  d.hp = objects::kInvincibleHp;
  return d;
}

// Character i of the crowd: walking and flying movement types in turn; every
// fourth fires a shot every second.
inline stage::CharDef CrowdMember(int i) {
  struct Kind {
    int8_t moveType, flight, speed, moveRange;
  };
  static constexpr Kind kKinds[] = {{1, 0, 2, 0}, {2, 0, 1, 0}, {3, 0, 2, 2},
                                    {4, 1, 1, 2}, {8, 1, 2, 1}, {10, 1, 1, 0}};
  const Kind& k = kKinds[i % 6];
  stage::CharDef d = EnemyDef();
  d.group = kWakeTogether;
  d.moveType = k.moveType;
  d.flight = k.flight;
  d.speed = k.speed;
  d.moveRange = k.moveRange;
  d.facing = static_cast<int8_t>(i % 2);
  if (i % 4 == 0) d.actions[0] = ShotAction(10, 4, 1, 0, 20);
  return d;
}

// 512 x 512 chips: a floor every 16 rows and 2,000 characters of one group
// spread over the whole stage, the first of them next to the player.
inline stage::Stage AwakeCrowdStage() {
  stage::Stage s = EmptyStage(512, 512);
  stage::StageMap& m = s.map;
  const stage::GridShape& grid = m.Shape();
  stage::CharacterCells& characters = m.Characters();
  for (int y = 15; y < 512; y += 16)
    for (int x = 0; x < 512; ++x) m.Block(grid.IndexOf(x, y)) = Solid();
  characters.Set(grid.IndexOf(256, 254), InvinciblePlayer());
  characters.Set(grid.IndexOf(260, 254), CrowdMember(0));
  for (int i = 1; i < 2000; ++i) {
    const int x = 3 + (i * 37) % 506, y = 16 * ((i * 13) % 32) + 14;
    if (!characters.Has(grid.IndexOf(x, y))) characters.Set(grid.IndexOf(x, y), CrowdMember(i));
  }
  return s;
}

// A standing character of `faction` that fires `shots` standing shots in a
// burst around itself when it first acts, and again every 12 seconds.
inline stage::CharDef ShotFountain(int shots, int8_t faction) {
  stage::CharDef d = EnemyDef();
  d.faction = faction;
  d.flight = 1;
  d.damage = 0;
  d.actions[0] = ShotAction(120, 0, static_cast<int8_t>(shots), 4, 0);
  d.actions[0].timing = 120;  // the first burst at once
  d.actions[0].damage = 0;
  return d;
}

// A target character of faction 1 that neither moves nor hurts.
inline stage::CharDef Target(int copies) {
  stage::CharDef d = EnemyDef();
  d.flight = 1;
  d.damage = 0;
  d.hp = objects::kInvincibleHp;
  d.cloneCount = static_cast<int8_t>(copies - 1);
  return d;
}

// One screen with `fountains` characters of faction 2 that each fire
// `shotsEach` shots, and `targets` characters of faction 1 in piles of up to
// 20 on the lower half of the screen.
inline stage::Stage ShotScreenStage(int fountains, int shotsEach, int targets) {
  stage::Stage s = EmptyStage(32, 16);
  stage::StageMap& m = s.map;
  const stage::GridShape& grid = m.Shape();
  stage::CharacterCells& characters = m.Characters();
  for (int x = 0; x < 32; ++x) m.Block(grid.IndexOf(x, 15)) = Solid();
  characters.Set(grid.IndexOf(1, 14), InvinciblePlayer());
  for (int i = 0; i < fountains; ++i)
    characters.Set(grid.IndexOf(2 + i % 18, 1 + (i / 18) % 6), ShotFountain(shotsEach, 2));
  for (int cell = 0; targets > 0; ++cell, targets -= 20)
    characters.Set(grid.IndexOf(2 + cell % 18, 8 + (cell / 18) % 6), Target(targets < 20 ? targets : 20));
  return s;
}

}  // namespace vh::game::bench
