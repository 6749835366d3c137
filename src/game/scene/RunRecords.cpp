/*
 * After a clear, decides whether the run loads another stage file or leaves, and writes best
 * results on the way. Normal worlds move to the next numbered world stage file. User-stage series
 * move through at most nine files, and hell and replay runs load nothing here. A write failure
 * does not stop the advance: the first failure message is kept in the outcome for the player.
 */
#include "game/scene/RunRecords.h"

#include "stage/NumberedStageFile.h"

namespace vh::game {

namespace {

// A series ends after its ninth stage.
constexpr int32_t kLastSeriesStage = 9;

stage::SaveResult SaveTable(RunRecords& records) {
  return stage::WriteRecordTable(records.data.RecordFile(), records.table, records.writeOptions);
}

void Collect(ClearOutcome& outcome, const stage::SaveResult& saved) {
  // Only the first failure is kept, so later messages never replace it.
  if (!saved.ok && !outcome.failure) outcome.failure = saved.message;
}

// A loaded stage goes on in the game scene and empties the replay logs.
ClearOutcome Loaded() { return {AfterClear::kNextStage, true, std::nullopt}; }

ClearOutcome AdvanceWorld(PlayProgress& progress, int32_t clearNextStage, RunRecords& records,
                          const StageFileLoader& loadStage) {
  const int32_t oldStage = progress.stage;
  // The stage number is set before loading so the path names the new stage. It is restored if
  // nothing loads, so the finish records the stage that was cleared.
  progress.stage = clearNextStage;
  if (loadStage(WorldStageBase(records.data, progress.world, progress.stage))) return Loaded();
  // No further stage: the world is finished.
  ClearOutcome outcome;
  progress.stage = oldStage;
  // The table is written only when FinishNormalWorld reports a change.
  if (stage::FinishNormalWorld(records.table, progress.world, records.construction))
    Collect(outcome, SaveTable(records));
  return outcome;
}

// The file of stage n of the series that `first` ("name-1") begins.
std::optional<std::filesystem::path> SeriesMember(const std::filesystem::path& first, int32_t n) {
  // The first member is the given file with its extension set to stg3p. The copy is needed because
  // replace_extension changes the path it is called on.
  if (n == 1) return std::filesystem::path(first).replace_extension(".stg3p");
  // Later members are numbered one lower. For example, n = 3 asks SeriesStageBase for member 2.
  return stage::SeriesStageBase(first, n - 1);
}

ClearOutcome AdvanceSeries(PlayProgress& progress, const RunMode& mode, int32_t clearNextStage,
                           RunRecords& records, const StageFileLoader& loadStage) {
  ClearOutcome outcome;
  // A user stage that begins no series goes back to the select scene with no write.
  if (!records.userStage || !stage::SeriesStageBase(*records.userStage, 1)) return outcome;
  const int32_t oldStage = progress.stage;
  progress.stage = clearNextStage;
  // For example, clearing stage 9 gives 10, so the score is recorded and the run leaves.
  // progress.stage stays at 10.
  if (clearNextStage > kLastSeriesStage) {
    Collect(outcome, RecordHighScore(progress, mode, records));
    return outcome;
  }
  const auto next = SeriesMember(*records.userStage, clearNextStage);
  if (next && loadStage(*next)) return Loaded();
  // The next member is missing or does not load: the score is recorded and the stage number
  // restored.
  Collect(outcome, RecordHighScore(progress, mode, records));
  progress.stage = oldStage;
  return outcome;
}

}  // namespace

std::filesystem::path WorldStageBase(const base::DataFolder& data, int32_t world, int32_t stage) {
  return data.root / "data" / ("通常" + std::to_string(world) + "-" + std::to_string(stage) + ".stg3p");
}

stage::SaveResult RecordHighScore(const PlayProgress& progress, const RunMode& mode, RunRecords& records) {
  // Test play returns a default result and writes nothing.
  if (mode.testPlay) return {};
  switch (mode.playMode) {
    case base::PlayMode::kNormal:
      // Record.rec is rewritten only when the score changed the table.
      if (!stage::RecordWorldScore(records.table, progress.world, progress.score)) return {};
      return SaveTable(records);
    case base::PlayMode::kHell:
      if (!stage::RecordHellClearRate(records.table, progress.stage, progress.clearRate)) return {};
      return SaveTable(records);
    case base::PlayMode::kEditMenu:
      if (!records.userStage) return {};
      // A user stage keeps its best score in its own side file, not in Record.rec.
      return stage::UpdateClearMark(*records.userStage, progress.score, records.writeOptions);
    default:
      return {};
  }
}

ClearOutcome AdvanceAfterClear(PlayProgress& progress, const RunMode& mode, int32_t clearNextStage,
                               RunRecords& records, const StageFileLoader& loadStage) {
  switch (mode.playMode) {
    case base::PlayMode::kNormal:
      return AdvanceWorld(progress, clearNextStage, records, loadStage);
    case base::PlayMode::kHell: {
      ClearOutcome outcome;
      if (stage::FinishHellStage(records.table, progress.stage, records.construction))
        Collect(outcome, SaveTable(records));
      return outcome;
    }
    case base::PlayMode::kEditMenu:
      // A test play returns to the editor and keeps its replay logs.
      if (mode.testPlay) return {AfterClear::kEditor, false, std::nullopt};
      return AdvanceSeries(progress, mode, clearNextStage, records, loadStage);
    case base::PlayMode::kReplay:
      // A replay goes on to the game scene without loading a stage or clearing its logs.
      return {AfterClear::kNextStage, false, std::nullopt};
    default:
      return {};
  }
}

}  // namespace vh::game
