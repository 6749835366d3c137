// Writes the default data folder:
//   vh_assetgen OUTPUT_DIR STAGE_SOURCES_DIR PALETTE_SOURCE
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Generators.h"

int main(int argc, char** argv) {
  // A wrong argument count exits with 2; every other failure exits with 1.
  if (argc != 4) {
    std::fprintf(stderr, "usage: vh_assetgen OUTPUT_DIR STAGE_SOURCES_DIR PALETTE_SOURCE\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  if (ec) {
    std::fprintf(stderr, "vh_assetgen: cannot create %s: %s\n", root.c_str(), ec.message().c_str());
    return 1;
  }
  using namespace vh::assetgen;
  // Each generator runs before && ok, so every one runs even after another fails, and the exit
  // code tells whether any failed.
  bool ok = GenerateSystemIni(root);
  ok = GeneratePaletteBitmap(root) && ok;
  ok = GenerateDebugFont(root) && ok;
  ok = GenerateBitmapFonts(root) && ok;
  ok = GenerateBlocks(root) && ok;
  ok = GenerateCharacters(root) && ok;
  ok = GenerateShots(root) && ok;
  ok = GenerateItems(root) && ok;
  ok = GenerateAccessory(root) && ok;
  ok = GenerateWindowPicture(root) && ok;
  ok = GenerateSpecialLettering(root) && ok;
  ok = GenerateBackgrounds(root) && ok;
  ok = GenerateTitlePicture(root) && ok;
  ok = GenerateSounds(root) && ok;
  ok = GenerateMusic(root) && ok;
  auto palette = std::make_unique<vh::stage::Palette>();
  // Without the palette neither the user data nor the stages can be built, so a read failure ends
  // the run at once.
  if (!ReadDefaultPalette(argv[3], *palette)) return 1;
  ok = GenerateUserData(root, *palette) && ok;
  StageCounts counts;
  // GenerateStages fills counts from the stage file names, so it must run before GenerateRunFiles.
  ok = GenerateStages(root, argv[2], *palette, counts) && ok;
  ok = GenerateRunFiles(root, counts.worlds, counts.hellStages) && ok;
  return ok ? 0 : 1;
}
