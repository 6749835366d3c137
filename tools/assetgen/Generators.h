// One function per part of the default data folder. Each writes its files
// below `root` and returns false (after printing why) when it cannot.
#pragma once

#include <filesystem>

#include "stage/Palette.h"

namespace vh::assetgen {

bool GenerateSystemIni(const std::filesystem::path& root);
bool GeneratePaletteBitmap(const std::filesystem::path& root);
bool GenerateDebugFont(const std::filesystem::path& root);
bool GenerateBitmapFonts(const std::filesystem::path& root);
bool GenerateBlocks(const std::filesystem::path& root);
bool GenerateCharacters(const std::filesystem::path& root);
bool GenerateShots(const std::filesystem::path& root);
bool GenerateItems(const std::filesystem::path& root);
bool GenerateAccessory(const std::filesystem::path& root);
bool GenerateWindowPicture(const std::filesystem::path& root);
bool GenerateSpecialLettering(const std::filesystem::path& root);
bool GenerateBackgrounds(const std::filesystem::path& root);
bool GenerateTitlePicture(const std::filesystem::path& root);
bool GenerateSounds(const std::filesystem::path& root);
bool GenerateMusic(const std::filesystem::path& root);
// The palette every built-in stage starts from and the editor's default,
// from its hand-written source (palette/default.json).
bool ReadDefaultPalette(const std::filesystem::path& source, stage::Palette& palette);
// The user folders, with the default palette in plt3/.
bool GenerateUserData(const std::filesystem::path& root, const stage::Palette& palette);

// How many worlds and hell stages the stage sources hold.
struct StageCounts {
  int worlds = 0;
  int hellStages = 0;
};
bool GenerateStages(const std::filesystem::path& root, const std::filesystem::path& sources,
                    const stage::Palette& palette, StageCounts& counts);
// Construction.cnst3p for those counts, and Record.rec when there is none.
bool GenerateRunFiles(const std::filesystem::path& root, int worlds, int hellStages);

}  // namespace vh::assetgen
