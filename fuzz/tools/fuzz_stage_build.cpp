// stage build over any JSON text. Whatever it accepts must read back with the
// stage reader, and the dump of that stage must build back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "StageBuild.h"
#include "StageJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vh::cli;
  CompactContext context;
  context.loadPalette = [](const std::filesystem::path&, vh::stage::Palette&, std::string& error) {
    error = "no palette files here";
    return false;
  };
  const StageBuildResult built = BuildStageImage(std::string_view(reinterpret_cast<const char*>(data), size), context);
  if (!built.ok) return 0;
  auto loaded = std::make_unique<vh::stage::LoadedStage>();
  std::string error;
  if (!vh::stage::ParseStageImage(built.bytes, false, *loaded, error)) std::abort();
  const StageBuildResult again = BuildStageImage(LoadedStageJson(*loaded).dump(), {});
  if (!again.ok || again.bytes != built.bytes) std::abort();
  return 0;
}
