// What follows a played stage on disk: the best results of Record.rec and of
// a user stage's side file, and the choice of what comes after a clear (the
// next stage file, the select scene or the editor). Writes replace files
// atomically; a write that fails leaves the previous file and comes back as a
// message for the player, and the game goes on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/DataFolder.h"
#include "game/PlayProgress.h"
#include "stage/ConstructionConfig.h"
#include "stage/FileIo.h"
#include "stage/RecordTable.h"

namespace vh::game {

// The records a run updates.
struct RunRecords {
  stage::RecordTable& table;
  const stage::ConstructionConfig& construction;
  const base::DataFolder& data;  // Record.rec and the world stages
  // The user stage being played (PlayMode 2): the first of its series, whose
  // side file holds the best score.
  std::optional<std::filesystem::path> userStage;
  stage::WriteOptions writeOptions = {};
};

// The scene that follows a clear.
enum class AfterClear : int { kSelect = 1, kNextStage = 2, kEditor = 3 };

struct ClearOutcome {
  AfterClear next = AfterClear::kSelect;
  bool clearReplayLogs = false;  // a new stage was loaded
  std::optional<std::string> failure;  // a record that could not be written
};

// Loads a stage file into the current stage, given the path as the game
// names it (extension "stg3p"; the numbered versions are searched). False
// when no version loads.
using StageFileLoader = std::function<bool(const std::filesystem::path& base)>;

// Stores the run's result when it is not below the best of its kind; nothing
// in test play.
stage::SaveResult RecordHighScore(const PlayProgress& progress, const RunMode& mode, RunRecords& records);

// After the clear show: loads the next stage of the world or series, or
// finishes the world or hell stage in the records, and says where play goes.
ClearOutcome AdvanceAfterClear(PlayProgress& progress, const RunMode& mode, int32_t clearNextStage,
                               RunRecords& records, const StageFileLoader& loadStage);

// "data/通常<world>-<stage>.stg3p" in the data folder.
std::filesystem::path WorldStageBase(const base::DataFolder& data, int32_t world, int32_t stage);

}  // namespace vh::game
