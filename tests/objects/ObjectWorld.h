// A small world for object tests: a runtime block map with the usual margins
// around a stage of `cols` x `rows` cells, a camera that follows, and helpers
// to put blocks and bodies at stage cells.
#pragma once

#include <cstring>

#include "objects/World.h"
#include "stage/Definitions.h"

namespace vh::objects::test {

class ObjectWorld {
 public:
  explicit ObjectWorld(int cols = 32, int rows = 15, int level = 10) : cols_(cols), rows_(rows) {
    stage::StageSettings s{};
    s.gravity = 0.4;
    s.hitTestLevel = level;
    world.units = Units::FromSettings(s);
    int shift = 0;
    while ((1 << shift) < 2 * cols) ++shift;
    world.blocks.Reset(2 * cols, rows + 20, shift);
    CameraAxis& x = world.cameraX;
    x.view = 640;
    x.marginCells = cols / 2;
    x.mapCells = 2 * cols;
    x.mapPixels = 64 * cols;
    x.nearEdge = x.minimum = x.marginCells * 32;
    x.farEdge = x.maximum = (x.mapCells - x.marginCells) * 32;
    CameraAxis& y = world.cameraY;
    y.axis = 1;
    y.view = 480;
    y.marginCells = 10;
    y.mapCells = rows + 20;
    y.mapPixels = rows * 32 + 640;
    y.nearEdge = y.minimum = 320;
    y.farEdge = y.maximum = (rows + 10) * 32;
    x.pos = x.minimum;
    y.pos = y.minimum;
  }

  // Stage cell (col, row) as a runtime index.
  int Cell(int col, int row) const { return world.blocks.IndexOf(col + cols_ / 2, row + 10); }
  const stage::BlockDef& Block(int col, int row) const { return world.blocks.At(Cell(col, row), world.fallbacks); }
  void SetBlock(int col, int row, const stage::BlockDef& b) { world.blocks.Set(Cell(col, row), b); }
  void Solid(int col, int row, int hitType = 2) {
    stage::BlockDef b = Block(col, row);
    b.graphic = 1;
    b.hitType = static_cast<int8_t>(hitType);
    b.ignoreFaction = -1;
    SetBlock(col, row, b);
  }
  void Floor(int row) {
    for (int c = 0; c < cols_; ++c) Solid(c, row);
  }
  // Left pixel of stage column `col`, top pixel of stage row `row`.
  double ColX(int col) const { return (col + cols_ / 2) * 32.0; }
  double RowY(int row) const { return (row + 10) * 32.0; }

  World world;

 private:
  int cols_, rows_;
};

// A player definition: 16 x 24 body, walking speed 4 pixels per frame, a jump
// of power 8 on key A (button bit 0).
inline stage::CharDef PlayerDef() {
  stage::CharDef d{};
  d.kind = stage::kCharPlayer;
  d.graphic = 1;
  d.facing = 1;
  d.giantScale = 1;
  d.hp = 10;
  d.speed = 4;
  d.faction = 0;
  d.actions[0].actionType = 2;
  d.actions[0].useKey = 1;
  d.actions[0].useDuration = 8;
  d.actions[0].useInterval = 0;
  return d;
}

inline stage::CharDef EnemyDef() {
  stage::CharDef d{};
  d.kind = stage::kCharEnemy;
  d.graphic = 2;
  d.facing = 0;
  d.giantScale = 1;
  d.hp = 3;
  d.faction = 1;
  return d;
}

}  // namespace vh::objects::test
