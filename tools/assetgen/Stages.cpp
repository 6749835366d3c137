// The built-in stages: each source in the compact form (worldW-S.json,
// hellN.json) becomes data/通常W-S.stg3p432 or data/地獄N.stg3p432.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Generators.h"
#include "StageBuild.h"
#include "stage/FileIo.h"
#include "stage/FileVersion.h"

namespace vh::assetgen {

namespace {

// A positive number that makes up the whole of `text`.
std::optional<int> Number(std::string_view text) {
  // from_chars takes no sign or space, and the whole text must be read: "12" gives 12, while "",
  // "0", "+3" and "3a" give nothing.
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// The data file name of a source, and which world or hell stage it counts
// for; empty for a file that is no stage source.
std::string DataName(const std::filesystem::path& source, StageCounts& counts) {
  // Example: world2-5.json gives 通常2-5 with the stage extension and raises counts.worlds to at
  // least 2; hell7.json gives 地獄7 and raises counts.hellStages to at least 7. The counts are the
  // highest numbers seen, so a gap in the numbering does not lower them.
  if (source.extension() != ".json") return {};
  const std::string stem = source.stem().string();
  const std::string extension = "." + std::string(stage::kStageExtension);
  const std::string_view view(stem);
  if (view.starts_with("world")) {
    const std::string_view numbers = view.substr(5);
    const auto dash = numbers.find('-');
    const auto world = Number(numbers.substr(0, dash));
    // Without a dash the whole rest is read as the world and there is no stage, so world3.json is
    // skipped.
    const auto stage = dash == std::string_view::npos ? std::nullopt : Number(numbers.substr(dash + 1));
    if (!world || !stage) return {};
    counts.worlds = std::max(counts.worlds, *world);
    return "通常" + std::to_string(*world) + "-" + std::to_string(*stage) + extension;
  }
  if (view.starts_with("hell")) {
    const auto stage = Number(view.substr(4));
    if (!stage) return {};
    counts.hellStages = std::max(counts.hellStages, *stage);
    return "地獄" + std::to_string(*stage) + extension;
  }
  return {};
}

bool BuildStage(const std::filesystem::path& source, const std::filesystem::path& target,
                const stage::Palette& palette) {
  // The whole source is read as text; palette files it names are found from its own folder through
  // baseDir.
  std::ifstream in(source, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  cli::CompactContext context;
  context.baseDir = source.parent_path();
  context.loadPalette = cli::PaletteFileLoader();
  context.basePalette = &palette;
  const cli::StageBuildResult built = cli::BuildStageImage(text.str(), context);
  if (!built.ok) {
    std::fprintf(stderr, "vh_assetgen: %s: %s\n", source.c_str(), built.error.c_str());
    return false;
  }
  if (!stage::WriteFileReplacing(target, built.bytes).ok) {
    std::fprintf(stderr, "vh_assetgen: cannot write %s\n", target.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool GenerateStages(const std::filesystem::path& root, const std::filesystem::path& sources,
                    const stage::Palette& palette, StageCounts& counts) {
  const std::filesystem::path data = root / "data";
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) {
    std::fprintf(stderr, "vh_assetgen: cannot create %s: %s\n", data.c_str(), ec.message().c_str());
    return false;
  }
  bool ok = true;
  // Each BuildStage runs before && ok, so every stage is tried even after one fails. A folder that
  // cannot be opened leaves ec set and the loop empty; that is reported after it.
  for (const auto& entry : std::filesystem::directory_iterator(sources, ec)) {
    const std::string name = DataName(entry.path(), counts);
    if (!name.empty()) ok = BuildStage(entry.path(), data / name, palette) && ok;
  }
  if (ec) {
    std::fprintf(stderr, "vh_assetgen: cannot read %s: %s\n", sources.c_str(), ec.message().c_str());
    return false;
  }
  return ok;
}

}  // namespace vh::assetgen
