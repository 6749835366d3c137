// palette build over any JSON text. Whatever it accepts must be a palette the
// palette file reader takes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "PaletteSource.h"
#include "stage/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto palette = std::make_unique<vh::stage::Palette>();
  const vh::cli::PaletteBuildResult built =
      vh::cli::BuildPaletteFromSource(std::string_view(reinterpret_cast<const char*>(data), size), *palette);
  if (!built.ok) return 0;
  auto again = std::make_unique<vh::stage::Palette>();
  std::string error;
  if (!vh::stage::ParsePaletteImage(vh::stage::SerializePalette(*palette), *again, error)) std::abort();
  if (!(*again == *palette)) std::abort();
  return 0;
}
