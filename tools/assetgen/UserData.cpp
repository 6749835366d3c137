#include <cstdio>
#include <string>
#include <system_error>

#include "Generators.h"
#include "StageBuild.h"
#include "stage/ConstructionConfig.h"
#include "stage/Palette.h"
#include "stage/PaletteFile.h"
#include "stage/RecordTable.h"

namespace vh::assetgen {

bool ReadDefaultPalette(const std::filesystem::path& source, stage::Palette& palette) {
  std::string error;
  if (cli::LoadAnyPalette(source, palette, error)) return true;
  std::fprintf(stderr, "vh_assetgen: %s\n", error.c_str());
  return false;
}

// The user folders for stages, replays and palettes, and the default palette
// the editor loads at its first start.
bool GenerateUserData(const std::filesystem::path& root, const stage::Palette& palette) {
  const std::filesystem::path userData = root / "user_data";
  for (const char* folder : {"stg3", "rpl3", "plt3"}) {
    std::error_code ec;
    std::filesystem::create_directories(userData / folder, ec);
    if (ec) {
      std::fprintf(stderr, "vh_assetgen: cannot create %s: %s\n", (userData / folder).c_str(), ec.message().c_str());
      return false;
    }
  }
  const std::filesystem::path file = userData / "plt3" / "default.plt3p";
  const stage::SaveResult saved = stage::SavePaletteFile(file, palette);
  if (!saved.ok) {
    std::fprintf(stderr, "vh_assetgen: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

// The title offers the normal worlds, the hell stages and the edit menu of
// the stages in data/; the first world and hell stage are open. A run through
// the worlds starts with five lives, a hell stage with three. The record is
// the player's own: it is written only when there is none.
bool GenerateRunFiles(const std::filesystem::path& root, int worlds, int hellStages) {
  stage::ConstructionConfig construction = stage::DefaultConstructionConfig();
  construction.worldCount = worlds;
  construction.hellCount = hellStages;
  construction.livesNormal = 5;
  construction.livesHell = 3;
  const std::filesystem::path userData = root / "user_data";
  if (!stage::WriteConstructionConfig(userData / "Construction.cnst3p", construction).ok) {
    std::fprintf(stderr, "vh_assetgen: cannot write %s\n", (userData / "Construction.cnst3p").c_str());
    return false;
  }
  const std::filesystem::path recordFile = userData / "Record.rec";
  std::error_code ec;
  if (std::filesystem::exists(recordFile, ec)) return true;
  stage::RecordTable record = stage::EmptyRecordTable();
  record.worldProgress = worlds > 0 ? 1 : 0;
  record.hellProgress = hellStages > 0 ? 1 : 0;
  if (!stage::WriteRecordTable(recordFile, record).ok) {
    std::fprintf(stderr, "vh_assetgen: cannot write %s\n", recordFile.c_str());
    return false;
  }
  return true;
}

}  // namespace vh::assetgen
