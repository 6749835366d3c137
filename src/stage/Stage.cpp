/*
 * Creates, clears and resizes a stage's map, undo map and settings, and keeps the player start on
 * the map. NewStage takes sizes from fresh settings, sizes both grids, then ClearMapDefault draws
 * a frame of the player entry's block and places the player. Each resize checks the new size,
 * checks free memory only when growing, moves the player start if it would be cut off, updates the
 * settings and scroll limits, and then resizes both grids. BackgroundPictureOf maps a background
 * number to its label and picture file names.
 */
#include "stage/Stage.h"

#include "base/ShiftJis.h"
#include "stage/Messages.h"

namespace vh::stage {

namespace {

// Copies the player entry's character into a cell as the player start.
void PutPlayerStart(StageMap& map, const Palette& palette, int x, int y) {
  // The palette player entry is copied and its kind forced to player, so the placement is a player
  // even if that entry holds another kind.
  CharDef chara = palette.entries[kPlayerEntry].chara;
  chara.facing = 1;
  chara.kind = kCharPlayer;
  map.Characters().Set(map.Shape().IndexOf(x, y), chara);
}

// Moves the player start to (0, 0) when it lies outside the new size.
void KeepPlayerStartInside(Stage& stage, const Palette& palette, int newWidth, int newHeight) {
  const ChipPosition start = FindPlayerStart(stage.map);
  // A start at (30, 5) with newWidth 20 fails this test, because 30 >= 20, and is moved to cell 0.
  if (start.x < newWidth && start.y < newHeight) return;
  StageMap& map = stage.map;
  map.Characters().Clear(map.Shape().IndexOf(start.x, start.y));
  CharDef chara = palette.entries[kPlayerEntry].chara;
  // Unlike PutPlayerStart, the graphic is forced to 1 and the facing keeps the palette's value.
  chara.graphic = 1;
  chara.kind = kCharPlayer;
  map.Characters().Set(0, chara);
}

// Only lowers a limit: a limit of 50 with edge 40 becomes 40, while a limit of 30 stays 30.
void LowerLimit(int32_t& limit, int edge) {
  if (edge < limit) limit = edge;
}

// Memory a grid cell takes here: its 16-byte block plus two pool references.
constexpr int64_t kCellBytes = sizeof(BlockDef) + 2 * sizeof(uint32_t);

}  // namespace

void NewStage(Stage& stage, const Palette& palette) {
  stage.settings = NewStageSettings();
  stage.map.Reset(stage.settings.widthChips, stage.settings.heightChips);
  stage.undoMap.Reset(stage.settings.widthChips, stage.settings.heightChips);
  ClearMapDefault(stage, palette);
}

void ClearMapDefault(Stage& stage, const Palette& palette) {
  StageMap& map = stage.map;
  map.ZeroAll();
  const GridShape& grid = map.Shape();
  const int width = grid.Width();
  const int height = grid.Height();
  // With width 0 there are no cells to write, so the frame and player are skipped.
  if (width == 0) return;
  // Column 1 of the second-to-last row sits just inside the left wall and on top of the floor: for
  // height 15 that is (1, 13).
  PutPlayerStart(map, palette, 1, height - 2);
  const BlockDef& wall = palette.entries[kPlayerEntry].block;
  for (int x = 0; x < width; ++x) map.Block(grid.IndexOf(x, height - 1)) = wall;
  for (int y = 0; y < height; ++y) {
    map.Block(grid.IndexOf(0, y)) = wall;
    map.Block(grid.IndexOf(width - 1, y)) = wall;
  }
}

void ClearMap(Stage& stage, const Palette& palette) {
  stage.map.ZeroAll();
  // The player is placed only when the map has at least one cell.
  if (stage.map.Shape().CellCount() > 0) PutPlayerStart(stage.map, palette, 0, 0);
}

ChipPosition FindPlayerStart(const StageMap& map) {
  ChipPosition found;
  int lastRow = -1;
  const GridShape& grid = map.Shape();
  map.Characters().ForEach([&](int index, const CharDef& chara) {
    const int row = grid.RowOf(index);
    // A new position is taken only when the player lies in a different row from the last one
    // taken; when ForEach visits indexes in ascending order, the result is the first player in the
    // last row that holds one.
    if (chara.kind == kCharPlayer && row != lastRow) {
      lastRow = row;
      found = {grid.ColumnOf(index), row};
    }
  });
  return found;
}

bool CheckResizeMemory(const StageSettings& settings, int newWidth, int newHeight, bool growing,
                       uint64_t freeMemoryBytes) {
  // Both grids change; growing builds the new grid beside the old one.
  const int64_t newCells = static_cast<int64_t>(newWidth) * newHeight;
  const int64_t oldCells = static_cast<int64_t>(settings.widthChips) * settings.heightChips;
  const int64_t grid = newCells * kCellBytes;
  // With kCellBytes = 24, growing 100x20 to 200x20 gives newCells 4000, oldCells 2000 and grid
  // 96,000, so need = 2000 * 2 * 24 + 96,000 + 48,000 = 240,000 bytes.
  const int64_t need = growing ? (newCells - oldCells) * 2 * kCellBytes + grid + grid / 2
                               : grid * 5 / 2;
  // A need of zero or less, as when the cell count shrinks, always passes.
  return need <= 0 || freeMemoryBytes >= static_cast<uint64_t>(need);
}

ResizeResult ResizeStageWidth(Stage& stage, const Palette& palette, int newWidth,
                              uint64_t freeMemoryBytes) {
  StageSettings& s = stage.settings;
  const int shift = ShiftOfWidth(newWidth);
  // A width with no shift, or one outside the limits, fails with an empty message.
  if (shift < 0 || newWidth < kMinWidthChips || newWidth > kMaxWidthChips) return {false, {}};
  const bool growing = newWidth > s.widthChips;
  if (growing && !CheckResizeMemory(s, newWidth, s.heightChips, true, freeMemoryBytes))
    return {false, std::string(kResizeOutOfMemoryMessage)};
  // The start must be moved before the settings and grids change, because FindPlayerStart and
  // IndexOf work on the old grid.
  KeepPlayerStartInside(stage, palette, newWidth, s.heightChips);
  s.widthChips = newWidth;
  s.widthPixels = newWidth * kChipPixels;
  s.widthShift = shift;
  // Both X scroll limits are capped at newWidth - 20: a width of 100 caps them at 80.
  LowerLimit(s.scrollMinX, newWidth - 20);
  LowerLimit(s.scrollMaxX, newWidth - 20);
  stage.map.ResizeWidth(newWidth);
  stage.undoMap.ResizeWidth(newWidth);
  return {};
}

ResizeResult ResizeStageHeight(Stage& stage, const Palette& palette, int newHeight,
                               uint64_t freeMemoryBytes) {
  StageSettings& s = stage.settings;
  // Height needs no shift value, so only the limits are checked.
  if (newHeight < kMinHeightChips || newHeight > kMaxHeightChips) return {false, {}};
  const bool growing = newHeight > s.heightChips;
  if (growing && !CheckResizeMemory(s, s.widthChips, newHeight, true, freeMemoryBytes))
    return {false, std::string(kResizeOutOfMemoryMessage)};
  KeepPlayerStartInside(stage, palette, s.widthChips, newHeight);
  s.heightChips = newHeight;
  s.heightPixels = newHeight * kChipPixels;
  // The Y limits are capped at newHeight - 15 in the same way.
  LowerLimit(s.scrollMinY, newHeight - 15);
  LowerLimit(s.scrollMaxY, newHeight - 15);
  stage.map.ResizeHeight(newHeight);
  stage.undoMap.ResizeHeight(newHeight);
  return {};
}

namespace {

using base::Sjis;

struct BackgroundRow {
  base::SjisLabel label;
  std::string_view file;
  std::string_view alternative;
};

constexpr BackgroundRow kBackgrounds[kBackgroundCount] = {
    {Sjis("ｿｳｹﾞﾝ"), "bmp/背景＿草原.bmp", "bmp/Back_Grass.bmp"},
    {Sjis("ﾓﾘ"), "bmp/背景＿森.bmp", "bmp/Back_Forest.bmp"},
    {Sjis("ｽｲﾁｭｳ"), "bmp/背景＿水中.bmp", "bmp/Back_Underwater.bmp"},
    {Sjis("ﾊｲｷｮ"), "bmp/背景＿廃墟.bmp", "bmp/Back_Ruin.bmp"},
    {Sjis("ｳﾁｭｳ"), "bmp/背景＿宇宙.bmp", "bmp/Back_Space.bmp"},
    {Sjis("ﾄﾞｳｸﾂ"), "bmp/背景＿洞窟.bmp", "bmp/Back_Cave.bmp"},
    {Sjis("ｼﾛ"), "bmp/背景＿城.bmp", "bmp/Back_Castle.bmp"},
    {Sjis("ﾔﾐ"), "bmp/背景＿闇.bmp", "bmp/Back_Dark.bmp"},
    {Sjis("ﾋｶﾘ"), "bmp/背景＿光.bmp", "bmp/Back_Light.bmp"},
    {Sjis("^ﾊﾟｽﾞﾙ@"), "bmp/背景＿パズル.bmp", "bmp/Back_Puzzle.bmp"},
};

}  // namespace

BackgroundPicture BackgroundPictureOf(int backgroundIndex) {
  // Any number outside 0..kBackgroundCount-1 falls back to the first row.
  const int index = backgroundIndex >= 0 && backgroundIndex < kBackgroundCount ? backgroundIndex : 0;
  const BackgroundRow& row = kBackgrounds[index];
  return {row.label.view(), row.file, row.alternative};
}

}  // namespace vh::stage
