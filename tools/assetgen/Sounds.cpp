// wave/: the 31 sound effects as 8-bit 22050 Hz mono PCM files.
#include <cstdio>

#include "base/AtomicSave.h"
#include "EffectRecipes.h"
#include "Generators.h"
#include "WaveFile.h"

namespace vh::assetgen {

bool GenerateSounds(const std::filesystem::path& root) {
  const auto folder = root / "wave";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Effect ids run from 0 to EffectCount() - 1, and each becomes one file named by EffectFileName.
  for (int id = 0; id < EffectCount(); ++id) {
    const auto bytes = EncodeWave8(MakeEffect(id), kEffectRate);
    // u8path reads the name as UTF-8, so names outside ASCII map to the right path.
    const auto path = folder / std::filesystem::u8path(EffectFileName(id));
    const base::WriteResult written = base::WriteFileAtomically(path, bytes);
    // Stops at the first effect that cannot be written; a folder that could not be created also
    // shows up here.
    if (!written.ok) {
      std::fprintf(stderr, "vh_assetgen: cannot write %s: %s\n", path.c_str(), written.error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace vh::assetgen
