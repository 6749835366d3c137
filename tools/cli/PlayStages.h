// The stages vormholt-cli play and replay run: the file named on the command
// line, or a world's stages from the data folder, found and loaded as the
// game finds them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/DataFolder.h"
#include "stage/StageFile.h"

namespace vh::cli {

// The stage or replay file named on the command line; fails the command
// when it cannot be used.
std::unique_ptr<stage::LoadedStage> LoadNamedStage(const std::string& file, const base::DataFolder& data);

// Loads the newest numbered version of `base` ("data/NAME.stg3p" and its
// numbered files) into `current`, replacing its content in place; a damaged
// version is said on stderr and passed over. False when none loads.
bool LoadNumberedStage(const std::filesystem::path& base, const base::DataFolder& data,
                       stage::LoadedStage& current);

}  // namespace vh::cli
