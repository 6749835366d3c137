// vormholt-cli stage new | dump | convert | build
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "CliCommands.h"
#include "CliSupport.h"
#include "StageBuild.h"
#include "StageJson.h"
#include "stage/Messages.h"
#include "stage/StageFile.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

struct NewOptions {
  // Defaults are the smallest allowed size in chips.
  int width = kMinWidthChips;
  int height = kMinHeightChips;
  std::string out;
};

struct BuildOptions {
  std::string in;
  std::string out;
  std::string palette;
  std::string root;  // empty: found from the source's place
};

// Hand-written stage sources are small; this bounds what is read.
constexpr std::size_t kMaxSourceBytes = std::size_t{256} << 20;

struct ReadOptions {
  std::string in;
  std::string out;
  std::string root;  // empty: found from the stage file's place
};

void CheckSave(const SaveResult& result) {
  if (!result.ok) Fail(result.message);
}

// The data folder comes from --root, or from the input's place when --root is empty. FindInputFile
// resolves the name against that root. A missing default palette only prints a warning to stderr;
// the stage still loads.
std::unique_ptr<LoadedStage> LoadOrFail(const ReadOptions& options) {
  auto loaded = std::make_unique<LoadedStage>();
  StageLoadRequest request;
  const DataFolderChoice data = ChooseDataFolder(options.root, options.in);
  request.path = FindInputFile(options.in, data.root);
  request.data.root = data.root;
  const LoadResult result = LoadStageFile(request, *loaded);
  if (result.status == LoadStatus::CannotOpen) Fail("cannot open " + options.in);
  if (!result.ok()) Fail(result.message);
  if (result.missingDefaultPalette)
    std::fprintf(stderr, "%s\n", DefaultPaletteMissingMessage(*result.missingDefaultPalette).c_str());
  return loaded;
}

// The stage starts at the default size on the default palette and is then resized. Each failure
// message lists the sizes that are accepted.
void NewStageFile(const NewOptions& options) {
  auto palette = std::make_unique<Palette>();
  BuildDefaultPalette(*palette);
  Stage stage;
  NewStage(stage, *palette);
  // The largest uint64 is passed as the limit, so the resize is never refused for size.
  constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();
  if (!ResizeStageWidth(stage, *palette, options.width, kNoLimit).ok)
    Fail("width must be 32, 64, 128, 256 or 512");
  if (!ResizeStageHeight(stage, *palette, options.height, kNoLimit).ok) Fail("height must be 15..512");
  CheckSave(SaveStageFile(options.out, stage, *palette, nullptr, DurableWrites()));
}

void DumpStageFile(const ReadOptions& options) {
  // Pretty-printed with an indent of 2.
  PrintLine(LoadedStageJson(*LoadOrFail(options)).dump(2));
}

void ConvertStageFile(const ReadOptions& options) {
  const auto loaded = LoadOrFail(options);
  // A replay's input log is passed on, so converting keeps it a replay.
  const std::vector<int32_t>* log = loaded->inputLog ? &*loaded->inputLog : nullptr;
  CheckSave(SaveStageFile(options.out, loaded->stage, loaded->palette, log, DurableWrites()));
}

// The source is resolved the same way a stage file is. baseDir is set to the source file's folder.
void BuildStageFile(const BuildOptions& options) {
  const std::string in = FindInputFile(options.in, ChooseDataFolder(options.root, options.in).root);
  const FileBytes source = ReadWholeFile(in, kMaxSourceBytes);
  if (source.status == ReadStatus::CannotOpen) Fail("cannot open " + options.in);
  if (source.status != ReadStatus::Ok) Fail(options.in + ": " + ReadFailureDetail(source.status));
  CompactContext context;
  context.baseDir = std::filesystem::path(in).parent_path();
  context.loadPalette = PaletteFileLoader();
  auto basePalette = std::make_unique<Palette>();
  // basePalette is only set when --palette is given; otherwise the context leaves it as it was.
  if (!options.palette.empty()) {
    std::string error;
    if (!LoadAnyPalette(options.palette, *basePalette, error)) Fail(error);
    context.basePalette = basePalette.get();
  }
  // Views the file bytes as text without copying; source outlives the build.
  const std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
  const StageBuildResult built = BuildStageImage(text, context);
  if (!built.ok) Fail(options.in + ": " + built.error);
  CheckSave(WriteFileReplacing(options.out, built.bytes, DurableWrites()));
}

}  // namespace

// Each subcommand's options live in a shared_ptr captured by its callback, so they outlive this
// function and are filled by CLI11 before the callback runs. require_subcommand(1) means exactly
// one of new, dump, convert and build must follow "stage".
void RegisterStageCommands(CLI::App& app, const CliLanguage&) {
  CLI::App* stage = app.add_subcommand("stage", "Stage and replay files");
  stage->require_subcommand(1);

  auto newOptions = std::make_shared<NewOptions>();
  CLI::App* make = stage->add_subcommand("new", "Write a new stage with the default palette");
  make->add_option("--width", newOptions->width, "Width in chips: 32, 64, 128, 256 or 512");
  make->add_option("--height", newOptions->height, "Height in chips: 15..512");
  make->add_option("-o,--output", newOptions->out, "Stage file to write")->required();
  make->callback([newOptions] { NewStageFile(*newOptions); });

  auto dumpOptions = std::make_shared<ReadOptions>();
  CLI::App* dump = stage->add_subcommand("dump", "Print a stage or replay file as JSON");
  dump->add_option("file", dumpOptions->in, "Stage or replay file (older files are converted)")->required();
  AddRootOption(*dump, dumpOptions->root);
  dump->callback([dumpOptions] { DumpStageFile(*dumpOptions); });

  auto convertOptions = std::make_shared<ReadOptions>();
  CLI::App* convert = stage->add_subcommand("convert", "Rewrite any stage or replay file in the current format");
  convert->add_option("file", convertOptions->in, "Stage or replay file")->required();
  convert->add_option("-o,--output", convertOptions->out, "File to write")->required();
  AddRootOption(*convert, convertOptions->root);
  convert->callback([convertOptions] { ConvertStageFile(*convertOptions); });

  auto buildOptions = std::make_shared<BuildOptions>();
  CLI::App* build = stage->add_subcommand("build", "Write a stage or replay file from JSON (dump or compact form)");
  build->add_option("file", buildOptions->in, "JSON source")->required();
  build->add_option("-o,--output", buildOptions->out, "Stage or replay file to write")->required();
  build->add_option("--palette", buildOptions->palette,
                    "Palette file or palette source (.json) a compact stage starts from when it names no file");
  AddRootOption(*build, buildOptions->root);
  build->callback([buildOptions] { BuildStageFile(*buildOptions); });
}

}  // namespace vh::cli
