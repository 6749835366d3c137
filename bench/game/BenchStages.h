// Stages and scripted input the game benchmarks share: a typical stage at
// hit-test level 10 and the largest character list asleep outside the view.
#pragma once

#include "game/PlaySession.h"
#include "input/InputFilters.h"
#include "stage/Stage.h"

namespace vh::game::bench {

inline stage::BlockDef Solid() {
  stage::BlockDef b{};
  b.graphic = 1;
  b.hitType = 2;
  b.ignoreFaction = -1;
  return b;
}

inline stage::CharDef PlayerDef() {
  stage::CharDef d{};
  d.kind = stage::kCharPlayer;
  d.graphic = 1;
  d.facing = 1;
  d.giantScale = 1;
  d.hp = 10;
  d.speed = 4;
  d.actions[0].actionType = 2;
  d.actions[0].useKey = 1;
  d.actions[0].useDuration = 8;
  return d;
}

inline stage::CharDef EnemyDef() {
  stage::CharDef d{};
  d.kind = stage::kCharEnemy;
  d.graphic = 2;
  d.giantScale = 1;
  d.hp = 3;
  d.faction = 1;
  return d;
}

inline stage::ItemDef ClearItem() {
  stage::ItemDef d{};
  d.graphic = 3;
  d.score = 1;
  d.stageClear = -1;
  d.warpX = d.warpY = -1;
  for (int8_t* f : {&d.giantScale, &d.damage, &d.impact, &d.flight, &d.speed, &d.inertiaType, &d.maxSpeed,
                    &d.scrollX, &d.scrollY})
    *f = objects::kUnchanged;
  return d;
}

inline stage::Stage EmptyStage(int width, int height) {
  stage::Stage s;
  s.settings.widthChips = width;
  s.settings.widthShift = stage::ShiftOfWidth(width);
  s.settings.widthPixels = width * 32;
  s.settings.heightChips = height;
  s.settings.heightPixels = height * 32;
  s.settings.timeLimit = stage::kUnlimitedTime;
  stage::UpdateDerivedPhysics(s.settings, 10);
  s.map.Reset(width, height);
  return s;
}

// 256 x 32 chips: a floor, low walls every 16 columns, ledges, 300 characters
// standing on the floor and 100 clear-rate items.
inline stage::Stage TypicalStage() {
  stage::Stage s = EmptyStage(256, 32);
  stage::StageMap& m = s.map;
  const stage::GridShape& grid = m.Shape();
  stage::CharacterCells& characters = m.Characters();
  for (int x = 0; x < 256; ++x) m.Block(grid.IndexOf(x, 31)) = Solid();
  for (int x = 12; x < 256; x += 16) m.Block(grid.IndexOf(x, 30)) = Solid();
  for (int x = 20; x < 250; x += 24)
    for (int dx = 0; dx < 4; ++dx) m.Block(grid.IndexOf(x + dx, 26)) = Solid();
  characters.Set(grid.IndexOf(2, 30), PlayerDef());
  int placed = 0;
  for (int x = 6; placed < 300; x = x + 1 < 256 ? x + 1 : 6)
    for (int y = 28; y <= 30 && placed < 300; ++y)
      if (!characters.Has(grid.IndexOf(x, y)) && m.Block(grid.IndexOf(x, y)).graphic == 0) {
        characters.Set(grid.IndexOf(x, y), EnemyDef());
        ++placed;
      }
  for (int i = 0; i < 100; ++i) m.Items().Set(grid.IndexOf(5 + i * 2, 24 + i % 4), ClearItem(), {});
  return s;
}

// 512 x 128 chips with 50,000 characters placed from column 64 on, far from
// the player's view.
inline stage::Stage CrowdedStage() {
  stage::Stage s = EmptyStage(512, 128);
  stage::StageMap& m = s.map;
  const stage::GridShape& grid = m.Shape();
  stage::CharacterCells& characters = m.Characters();
  for (int x = 0; x < 512; ++x) m.Block(grid.IndexOf(x, 127)) = Solid();
  characters.Set(grid.IndexOf(2, 126), PlayerDef());
  int placed = 0;
  for (int y = 0; y < 127 && placed < 50000; ++y)
    for (int x = 64; x < 512 && placed < 50000; ++x, ++placed) characters.Set(grid.IndexOf(x, y), EnemyDef());
  return s;
}

// Runs right, jumps for 20 frames out of every 45: the keys of `frame`.
inline input::StepInput ScriptedInput(int frame) {
  return {input::kRight, static_cast<uint16_t>(frame % 45 < 20 ? 1 : 0)};
}

}  // namespace vh::game::bench
