// Replay files on disk: the name the save keys propose, and writing an
// attempt as a stage file with its input records appended.
#pragma once

#include <filesystem>
#include <functional>

#include "base/DataFolder.h"
#include "game/ReplayLog.h"
#include "stage/FileIo.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::game {

using FileExists = std::function<bool(const std::filesystem::path&)>;

// The name proposed for a replay of `stageFile`: its name with "_" and two
// digits i, j (each 0..8) before the replay extension, in the replay folder,
// for the first i, j that names no file yet (the last one tried when all 81
// exist). Empty when there is no stage file to name it after.
std::filesystem::path ProposeReplayName(const base::DataFolder& data, const std::filesystem::path& stageFile,
                                        const FileExists& exists);

// Writes the stage with the log's records appended, replacing the file
// atomically.
stage::SaveResult SaveReplay(const std::filesystem::path& file, const stage::Stage& stage,
                             const stage::Palette& palette, const ReplayLog& log,
                             const stage::WriteOptions& options = {});

}  // namespace vh::game
