/*
 * Builds a stage file image from JSON text. It picks the compact reader or the dump reader,
 * serializes the result, then parses the bytes back with the game's stage reader, so only an image
 * that reader accepts is returned. Input errors and allocation failures end up in the result's
 * error text instead of escaping. The file also supplies the palette loaders the build command
 * uses: the game's palette file reader, and a .json palette source path.
 */
#include "StageBuild.h"

#include <memory>
#include <new>

#include "PaletteSource.h"
#include "StageJson.h"
#include "base/WholeFile.h"
#include "stage/PaletteFile.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

// An object with "map" or "legend" counts as compact even if it also carries dump keys.
bool IsCompactForm(const Json& json) { return json.is_object() && (json.contains("map") || json.contains("legend")); }

// A text that is neither form gets told what either needs, rather than the
// first key of the dump it lacks.
void CheckDumpForm(const Json& json) {
  // Refuses only when both "version" and "palette" are missing. A dump missing just one of them
  // goes on to ReadStageDump, which names the missing key.
  if (json.is_object() && !json.contains("version") && !json.contains("palette"))
    Refuse("", "neither a stage dump (\"version\", \"palette\", ...) nor a compact stage (\"legend\", \"map\")");
}

}  // namespace

StageBuildResult BuildStageImage(std::string_view text, const CompactContext& context) {
  StageBuildResult result;
  try {
    const Json json = ParseJsonText(text);
    auto built = std::make_unique<LoadedStage>();
    if (IsCompactForm(json)) {
      ReadCompactStage(json, context, *built);
    } else {
      CheckDumpForm(json);
      ReadStageDump(json, *built);
    }
    // The log pointer stays null when the JSON carried no replay.
    const std::vector<int32_t>* log = built->inputLog ? &*built->inputLog : nullptr;
    result.bytes = SerializeStage(built->stage, built->palette, log);
    // The game's reader has the last word: what it would refuse is not written.
    auto check = std::make_unique<LoadedStage>();
    // The check parses into a fresh LoadedStage. On refusal the bytes are cleared so a caller
    // cannot write them by mistake.
    if (!ParseStageImage(result.bytes, false, *check, result.error)) {
      result.error = "the stage reader refuses the result: " + result.error;
      result.bytes.clear();
      return result;
    }
    result.ok = true;
  } catch (const InputError& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    result.error = "not enough memory";
  }
  return result;
}

PaletteLoader PaletteFileLoader() {
  return [](const std::filesystem::path& path, Palette& palette, std::string& error) {
    const LoadResult loaded = LoadPaletteFile(path, palette);
    if (loaded.ok()) return true;
    // A file that cannot be opened gets a short message naming the path; any other failure keeps
    // the reader's own message.
    error = loaded.status == LoadStatus::CannotOpen ? "cannot open " + path.string() : loaded.message;
    return false;
  };
}

bool LoadAnyPalette(const std::filesystem::path& path, Palette& palette, std::string& error) {
  if (path.extension() != ".json") return PaletteFileLoader()(path, palette, error);
  // 16 MiB bounds how much of a palette source is read.
  constexpr std::size_t kMaxSourceBytes = std::size_t{16} << 20;
  const base::FileBytes source = base::ReadWholeFile(path, kMaxSourceBytes);
  if (!source.ok()) {
    error = source.status == base::ReadStatus::CannotOpen ? "cannot open " + path.string()
                                                          : path.string() + ": " + source.error;
    return false;
  }
  const PaletteBuildResult built = BuildPaletteFromSource(
      std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()), palette);
  if (!built.ok) error = path.string() + ": " + built.error;
  return built.ok;
}

}  // namespace vh::cli
