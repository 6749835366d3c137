// The runtime map and its cameras: the stage's blocks copied in between the
// margins, the scroll limits and auto-scroll of each axis, and the camera
// centred on the player at the start.
#include "game/StageCameras.h"

#include <algorithm>

#include "stage/StageSettings.h"

namespace vh::game {

using objects::BlockMap;
using objects::CameraAxis;
using stage::kChipPixels;

namespace {

// A scroll limit of -1 means none.
constexpr int32_t kNoLimit = -1;

// Camera limits from settings of any value: a damaged stage may hold limits
// whose pixel values do not fit an int; they end far outside every map.
int32_t Limit(int64_t pixels) {
  constexpr int64_t kFar = int64_t{1} << 24;
  return static_cast<int32_t>(std::clamp(pixels, -kFar, kFar));
}

int64_t Cells(int32_t setting) { return int64_t{setting} * kChipPixels; }

}  // namespace

void SetUpCameras(objects::World& world, const stage::StageSettings& s, int widthChips, int rows) {
  CameraAxis& cx = world.cameraX;
  cx = CameraAxis{};
  cx.axis = 0;
  cx.view = stage::kScreenWidthPixels;
  cx.marginCells = widthChips / 2;
  cx.mapPixels = 2 * widthChips * kChipPixels;
  cx.mapCells = 2 * widthChips;
  cx.mapShift = world.blocks.Shift();
  cx.nearEdge = cx.marginCells * kChipPixels;
  cx.farEdge = std::max(0, (cx.mapCells - cx.marginCells) * kChipPixels);
  cx.minimum = s.scrollMinX == kNoLimit ? cx.nearEdge : Limit(cx.nearEdge + Cells(s.scrollMinX));
  cx.maximum = s.scrollMaxX == kNoLimit ? cx.farEdge
                                        : Limit(cx.nearEdge + Cells(s.scrollMaxX) + stage::kScreenWidthPixels);
  cx.maximum = std::max(cx.maximum, cx.minimum);

  CameraAxis& cy = world.cameraY;
  cy = CameraAxis{};
  cy.axis = 1;
  cy.view = stage::kScreenHeightPixels;
  cy.marginCells = objects::kMarginRows;
  cy.mapPixels = rows * kChipPixels + 2 * objects::kMarginPixels;
  cy.mapCells = rows + 2 * objects::kMarginRows;
  cy.nearEdge = objects::kMarginPixels;
  cy.farEdge = std::max(0, (rows + objects::kMarginRows) * kChipPixels);
  cy.minimum = s.scrollMinY == kNoLimit ? objects::kMarginPixels : Limit(Cells(s.scrollMinY) + objects::kMarginPixels);
  cy.maximum = s.scrollMaxY == kNoLimit
                   ? cy.farEdge
                   : Limit(Cells(s.scrollMaxY) + objects::kMarginPixels + stage::kScreenHeightPixels);
  cy.maximum = std::max(cy.maximum, cy.minimum);

  cx.SetAutoScroll(s.autoScrollX, world.units.nd);
  cy.SetAutoScroll(s.autoScrollY, world.units.nd);
}

void CopyBlocks(objects::BlockMap& blocks, const stage::StageMap& map) {
  const int margin = map.Shape().Width() / 2;
  for (int row = 0; row < map.Shape().Height(); ++row)
    for (int col = 0; col < map.Shape().Width(); ++col) {
      stage::BlockDef block = map.Block(map.Shape().IndexOf(col, row));
      BlockMap::SetAppearMask(block, BlockMap::MaskOfFlag(block.appearFlag));
      blocks.Set(blocks.IndexOf(col + margin, row + objects::kMarginRows), block);
    }
}

void CentreCamera(objects::World& world, const objects::Player& player) {
  const auto centre = [](CameraAxis& a, double pos) {
    pos = std::min(pos, static_cast<double>(a.maximum - a.view));
    a.pos = std::max(pos, static_cast<double>(a.minimum));
  };
  centre(world.cameraX, player.x + player.width / 2 - stage::kScreenWidthPixels / 2);
  centre(world.cameraY, player.y + player.height / 2 - stage::kScreenHeightPixels / 2);
}

}  // namespace vh::game
