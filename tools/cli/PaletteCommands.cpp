// vormholt-cli palette default | dump | build
#include <memory>
#include <string>

#include "CliCommands.h"
#include "CliSupport.h"
#include "StageBuild.h"
#include "StageJson.h"
#include "stage/PaletteFile.h"

namespace vh::cli {

namespace {

using namespace vh::stage;

// Saves with DurableWrites; a failed save ends the command with the save's own message.
void WriteDefaultPalette(const std::string& out) {
  auto palette = std::make_unique<Palette>();
  BuildDefaultPalette(*palette);
  const SaveResult result = SavePaletteFile(out, *palette, DurableWrites());
  if (!result.ok) Fail(result.message);
}

// The file a palette command reads, and the data folder it may lie in.
struct ReadOptions {
  std::string in;
  // Passed to ChooseDataFolder, which picks the data folder from it or from the file's place.
  std::string root;  // empty: found from the file's place
};

std::string FindInput(const ReadOptions& options) {
  // The file name is resolved against the chosen data folder's root.
  return FindInputFile(options.in, ChooseDataFolder(options.root, options.in).root);
}

void DumpPaletteFile(const ReadOptions& options) {
  const std::string in = FindInput(options);
  auto palette = std::make_unique<Palette>();
  const LoadResult result = LoadPaletteFile(in, *palette);
  // A file that cannot be opened gets its own message; any other load failure uses the loader's
  // message.
  if (result.status == LoadStatus::CannotOpen) Fail("cannot open " + in);
  if (!result.ok()) Fail(result.message);
  // Printed as JSON indented by two spaces.
  PrintLine(PaletteJson(*palette).dump(2));
}

void BuildPaletteFile(const ReadOptions& options, const std::string& out) {
  auto palette = std::make_unique<Palette>();
  std::string error;
  // Any failure ends the command with the reason the loader gives.
  if (!LoadAnyPalette(FindInput(options), *palette, error)) Fail(error);
  const SaveResult result = SavePaletteFile(out, *palette, DurableWrites());
  if (!result.ok) Fail(result.message);
}

}  // namespace

void RegisterPaletteCommands(CLI::App& app, const CliLanguage&) {
  CLI::App* palette = app.add_subcommand("palette", "Palette files");
  // Exactly one of default, dump or build must be given.
  palette->require_subcommand(1);

  // Option storage lives in shared pointers so it outlives this function; the callbacks read it
  // after the command line is parsed.
  auto out = std::make_shared<std::string>();
  CLI::App* make = palette->add_subcommand("default", "Write the built-in default palette");
  make->add_option("-o,--output", *out, "Palette file to write")->required();
  make->callback([out] { WriteDefaultPalette(*out); });

  auto in = std::make_shared<ReadOptions>();
  CLI::App* dump = palette->add_subcommand("dump", "Print a palette file as JSON");
  dump->add_option("file", in->in, "Palette file")->required();
  // The optional data folder root fills in->root, empty when not given.
  AddRootOption(*dump, in->root);
  dump->callback([in] { DumpPaletteFile(*in); });

  auto source = std::make_shared<ReadOptions>();
  auto built = std::make_shared<std::string>();
  CLI::App* build = palette->add_subcommand("build", "Write a palette file from a palette source (.json)");
  build->add_option("file", source->in, "Palette source")->required();
  build->add_option("-o,--output", *built, "Palette file to write")->required();
  AddRootOption(*build, source->root);
  build->callback([source, built] { BuildPaletteFile(*source, *built); });
}

}  // namespace vh::cli
