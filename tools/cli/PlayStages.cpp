/*
 * Loads a stage file named on the command line into a new stage, or the first loadable file of a
 * numbered series in place into the current stage.
 */
#include "PlayStages.h"

#include <cstdio>

#include "CliSupport.h"
#include "stage/NumberedStageFile.h"

namespace vh::cli {

std::unique_ptr<stage::LoadedStage> LoadNamedStage(const std::string& file, const base::DataFolder& data) {
  auto loaded = std::make_unique<stage::LoadedStage>();
  stage::StageLoadRequest request;
  request.path = FindInputFile(file, data.root);
  request.data = data;
  const stage::LoadResult result = stage::LoadStageFile(request, *loaded);
  // A file that cannot be opened gets its own message; other failures carry the loader's message.
  if (result.status == stage::LoadStatus::CannotOpen) Fail("cannot open " + file);
  if (!result.ok()) Fail(file + ": " + result.message);
  return loaded;
}

bool LoadNumberedStage(const std::filesystem::path& base, const base::DataFolder& data,
                       stage::LoadedStage& current) {
  const auto tryLoad = [&data, &current](const std::filesystem::path& file) {
    auto loaded = std::make_unique<stage::LoadedStage>();
    const stage::LoadResult result = stage::LoadStageFile({file, false, data}, *loaded);
    if (!result.ok()) {
      // An empty message makes a failure silent; either way the search goes on to the next
      // candidate.
      if (!result.message.empty()) std::fprintf(stderr, "%s: %s\n", file.string().c_str(), result.message.c_str());
      return false;
    }
    // Each candidate loads into a fresh object first, so a failed one leaves current untouched.
    stage::ApplyLoadedStage(std::move(*loaded), false, current.stage, current.palette, nullptr);
    return true;
  };
  // True once any candidate has loaded.
  return stage::FindNumberedStageFile(base, tryLoad).has_value();
}

}  // namespace vh::cli
