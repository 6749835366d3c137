/*
 * Proposes a free replay name by trying stem_00 upward in the replay folder. A replay is saved by
 * writing the stage file with the log's input records passed along.
 */
#include "game/scene/ReplayFiles.h"

#include <string>

#include "stage/FileVersion.h"
#include "stage/StageFile.h"

namespace vh::game {

namespace {

constexpr int kDigits = 9;  // each of the two digits runs 0..8

}  // namespace

std::filesystem::path ProposeReplayName(const base::DataFolder& data, const std::filesystem::path& stageFile,
                                        const FileExists& exists) {
  if (stageFile.empty()) return {};
  const std::string stem = stageFile.stem().string();
  std::filesystem::path name;
  // i is the outer digit, so the order is _00 … _08, then _10, and so on up to _88.
  for (int i = 0; i < kDigits; ++i) {
    for (int j = 0; j < kDigits; ++j) {
      name = data.ReplayFolder() / (stem + '_' + std::to_string(i) + std::to_string(j) + '.' +
                                    std::string(stage::kReplayExtension));
      if (!exists(name)) return name;
    }
  }
  // Reached only when all 81 names exist, and then name holds the last one tried, stem_88.
  return name;
}

stage::SaveResult SaveReplay(const std::filesystem::path& file, const stage::Stage& stage,
                             const stage::Palette& palette, const ReplayLog& log,
                             const stage::WriteOptions& options) {
  // Passes the address of the log's records.
  return stage::SaveStageFile(file, stage, palette, &log.records, options);
}

}  // namespace vh::game
