// Turning a loaded stage into the runtime world: block map with margins,
// camera limits, the player, characters and items, per-side lists, counters.
#include <algorithm>
#include <new>

#include "base/RangeFallbacks.h"
#include "game/PlaySession.h"
#include "game/StageCameras.h"
#include "game/StagePlacements.h"
#include "objects/Construction.h"
#include "stage/StageSettings.h"

namespace vh::game {

namespace {

// A time limit outside 0..kMaxTimeLimit that is not "unlimited" counts as its nearest.
int32_t TimeLimit(int32_t limit) {
  return limit == stage::kUnlimitedTime ? limit : std::clamp(limit, 0, stage::kMaxTimeLimit);
}

}  // namespace

bool PlaySession::SetStage(const stage::Stage& stage, input::StepInput input) {
  stage_ = &stage;
  nextCharacterId_ = nextItemId_ = 0;
  world_.units = objects::Units::FromSettings(stage.settings);
  world_.objectCompat = mode_.objectCompat;
  const stage::StageMap& map = stage.map;
  const int width = map.Width(), rows = map.Height();
  try {
    world_.blocks.Reset(2 * width, rows + 20, map.Shift() + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  SetUpCameras(world_, stage.settings, width, rows);
  CopyBlocks(world_.blocks, map);

  const stage::ChipPosition start = stage::FindPlayerStart(map);
  const stage::CharDef& playerDef = map.Char(map.IndexOf(start.x, start.y));
  objects::InitPlayer(player_, world_, nextCharacterId_++, playerDef, start.x, start.y, input);
  CentreCamera(world_, player_);

  world_.activeFlagMask = stage.settings.initialFlags;
  population_.Clear();
  platforms_.Clear();
  items_.clear();
  StagePlacements{world_, player_, population_, items_, nextCharacterId_, nextItemId_}.Create(map);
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
  shots_.Clear();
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
