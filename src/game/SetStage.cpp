// Turning a loaded stage into the runtime world: block map with margins,
// camera limits, the player, characters and items, per-side lists, counters.
#include <algorithm>
#include <new>

#include "base/RangeFallbacks.h"
#include "game/PlaySession.h"
#include "objects/Construction.h"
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

// A time limit outside 0..kMaxTimeLimit that is not "unlimited" counts as its nearest.
int32_t TimeLimit(int32_t limit) {
  return limit == stage::kUnlimitedTime ? limit : std::clamp(limit, 0, stage::kMaxTimeLimit);
}

}  // namespace

void PlaySession::SetUpCamera(const stage::StageSettings& s, int widthChips, int rows) {
  CameraAxis& cx = world_.cameraX;
  cx = CameraAxis{};
  cx.axis = 0;
  cx.view = stage::kScreenWidthPixels;
  cx.marginCells = widthChips / 2;
  cx.mapPixels = 2 * widthChips * kChipPixels;
  cx.mapCells = 2 * widthChips;
  cx.mapShift = world_.blocks.Shift();
  cx.nearEdge = cx.marginCells * kChipPixels;
  cx.farEdge = std::max(0, (cx.mapCells - cx.marginCells) * kChipPixels);
  cx.minimum = s.scrollMinX == kNoLimit ? cx.nearEdge : Limit(cx.nearEdge + Cells(s.scrollMinX));
  cx.maximum = s.scrollMaxX == kNoLimit ? cx.farEdge
                                        : Limit(cx.nearEdge + Cells(s.scrollMaxX) + stage::kScreenWidthPixels);
  cx.maximum = std::max(cx.maximum, cx.minimum);

  CameraAxis& cy = world_.cameraY;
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

  cx.SetAutoScroll(s.autoScrollX, world_.units.nd);
  cy.SetAutoScroll(s.autoScrollY, world_.units.nd);
}

void PlaySession::CopyBlocks(const stage::StageMap& map) {
  const int margin = map.Width() / 2;
  for (int row = 0; row < map.Height(); ++row)
    for (int col = 0; col < map.Width(); ++col) {
      stage::BlockDef block = map.Block(map.IndexOf(col, row));
      BlockMap::SetAppearMask(block, BlockMap::MaskOfFlag(block.appearFlag));
      world_.blocks.Set(world_.blocks.IndexOf(col + margin, row + objects::kMarginRows), block);
    }
}

void PlaySession::CentreCamera() {
  const auto centre = [](CameraAxis& a, double pos) {
    pos = std::min(pos, static_cast<double>(a.maximum - a.view));
    a.pos = std::max(pos, static_cast<double>(a.minimum));
  };
  centre(world_.cameraX, player_.x + player_.width / 2 - stage::kScreenWidthPixels / 2);
  centre(world_.cameraY, player_.y + player_.height / 2 - stage::kScreenHeightPixels / 2);
}

objects::Enemy* PlaySession::CreateCharacters(const stage::CharDef& placed, int col, int row,
                                              const objects::Item* carried) {
  if (placed.cloneCount < 0) return nullptr;
  stage::CharDef def = placed;
  objects::Enemy* first = nullptr;
  for (int copy = 0; copy <= placed.cloneCount; ++copy) {
    if (population_.Full()) break;
    objects::Enemy& e = population_.Append();
    objects::InitEnemy(e, world_, nextCharacterId_++, def, col, row, carried);
    objects::AdvanceClone(def, world_.units);
    if (first == nullptr) first = &e;
  }
  return first;
}

PlaySession::PlacedCharacters PlaySession::CreatePlacements(const stage::StageMap& map) {
  PlacedCharacters placed;
  const auto create = [&](const stage::CharDef& chara, int col, int row, const objects::Item* item) {
    if (objects::Enemy* e = CreateCharacters(chara, col, row, item))
      placed.emplace_back(map.IndexOf(col, row), e);
  };
  for (int row = 0; row < map.Height(); ++row)
    for (int col = 0; col < map.Width(); ++col) {
      const int index = map.IndexOf(col, row);
      const stage::CharDef& chara = map.Char(index);
      const bool hasCharacter = chara.kind == stage::kCharEnemy && chara.graphic != 0;
      if (map.HasItem(index)) {
        objects::Item item;
        objects::InitItem(item, nextItemId_++, map.Item(index), map.Message(index), 0);
        if (hasCharacter) {
          create(chara, col, row, &item);
        } else {
          objects::PlaceItem(item, world_, col, row);
          items_.push_back(std::move(item));
        }
      } else if (hasCharacter) {
        create(chara, col, row, nullptr);
      }
    }
  return placed;
}

bool PlaySession::SetStage(const stage::Stage& stage, input::StepInput input) {
  stage_ = &stage;
  nextCharacterId_ = nextItemId_ = nextShotId_ = 0;
  world_.units = objects::Units::FromSettings(stage.settings);
  world_.objectCompat = mode_.objectCompat;
  const stage::StageMap& map = stage.map;
  const int width = map.Width(), rows = map.Height();
  try {
    world_.blocks.Reset(2 * width, rows + 20, map.Shift() + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  SetUpCamera(stage.settings, width, rows);
  CopyBlocks(map);

  const stage::ChipPosition start = stage::FindPlayerStart(map);
  const stage::CharDef& playerDef = map.Char(map.IndexOf(start.x, start.y));
  objects::InitPlayer(player_, world_, nextCharacterId_++, playerDef, start.x, start.y, input);
  CentreCamera();

  world_.activeFlagMask = stage.settings.initialFlags;
  population_.Clear();
  platforms_.Clear();
  items_.clear();
  SetUpRiders(map, CreatePlacements(map));
  player_.ComputePlayerScreenRect(world_);
  for (objects::Enemy& e : population_.Characters()) e.ComputeScreenRect(world_);
  population_.RebuildSides(player_, world_.fallbacks);

  // The total adds the items' values, as taking them does: counting each item
  // once would rate a stage of items worth 5 at 500%.
  clearItemsTotal_ = 0;
  const auto clearValue = [](const stage::ItemDef& d) { return d.graphic != 0 && d.score > 0 ? d.score : 0; };
  for (const objects::Enemy& e : population_.Characters()) clearItemsTotal_ += clearValue(e.carried.itemDef);
  for (const objects::Item& item : items_) clearItemsTotal_ += clearValue(item.itemDef);
  clearItemsTaken_ = 0;
  characterShots_.clear();
  for (auto& list : shotsByFaction_) list.clear();
  endedShots_ = 0;
  messages_.clear();
  popup_ = Popup{};
  finishedDefeats_.clear();

  frameCount_ = 0;
  groupsInView_ = 0;
  timeLeft_ = TimeLimit(stage.settings.timeLimit);
  clearNextStage_ = 0;
  progress_->clearRate = 0;
  if (mode_.playMode == base::PlayMode::kReplay) progress_->score = 0;
  progress_->livesAtStageStart = progress_->lives;
  progress_->scoreAtStageStart = progress_->score;
  secondCounter_ = 0;
  return true;
}

}  // namespace vh::game
