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
  state_.nextCharacterId = state_.nextItemId = 0;
  state_.world.units = objects::Units::FromSettings(stage.settings);
  state_.world.objectCompat = mode_.objectCompat;
  const stage::StageMap& map = stage.map;
  const int width = map.Shape().Width(), rows = map.Shape().Height();
  try {
    state_.world.blocks.Reset(2 * width, rows + 20, map.Shape().Shift() + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  SetUpCameras(state_.world, stage.settings, width, rows);
  CopyBlocks(state_.world.blocks, map);

  const stage::ChipPosition start = stage::FindPlayerStart(map);
  const stage::CharDef& playerDef = map.Characters().At(map.Shape().IndexOf(start.x, start.y));
  objects::InitPlayer(state_.player, state_.world, state_.nextCharacterId++, playerDef, start.x, start.y, input);
  CentreCamera(state_.world, state_.player);

  state_.world.activeFlagMask = stage.settings.initialFlags;
  state_.population.Clear();
  state_.platforms.Clear();
  state_.items.clear();
  StagePlacements{state_.world, state_.player, state_.population, state_.items, state_.nextCharacterId,
                  state_.nextItemId}
      .Create(map);
  state_.player.ComputePlayerScreenRect(state_.world);
  for (objects::Enemy& e : state_.population.Characters()) e.ComputeScreenRect(state_.world);
  state_.population.RebuildSides(state_.player, state_.world.fallbacks);

  // The total adds the items' values, as taking them does: counting each item
  // once would rate a stage of items worth 5 at 500%.
  state_.clearItemsTotal = 0;
  const auto clearValue = [](const stage::ItemDef& d) { return d.graphic != 0 && d.score > 0 ? d.score : 0; };
  for (const objects::Enemy& e : state_.population.Characters())
    state_.clearItemsTotal += clearValue(e.carried.itemDef);
  for (const objects::Item& item : state_.items) state_.clearItemsTotal += clearValue(item.itemDef);
  state_.clearItemsTaken = 0;
  state_.shots.Clear();
  state_.messages.clear();
  state_.popup = Popup{};
  state_.finishedDefeats.clear();

  state_.frameCount = 0;
  state_.groupsInView = 0;
  state_.timeLeft = TimeLimit(stage.settings.timeLimit);
  state_.clearNextStage = 0;
  progress_->clearRate = 0;
  if (mode_.playMode == base::PlayMode::kReplay) progress_->score = 0;
  progress_->livesAtStageStart = progress_->lives;
  progress_->scoreAtStageStart = progress_->score;
  state_.secondCounter = 0;
  return true;
}

}  // namespace vh::game
