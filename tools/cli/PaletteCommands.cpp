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

void WriteDefaultPalette(const std::string& out) {
  auto palette = std::make_unique<Palette>();
  BuildDefaultPalette(*palette);
  const SaveResult result = SavePaletteFile(out, *palette, DurableWrites());
  if (!result.ok) Fail(result.message);
}

void DumpPaletteFile(const std::string& in) {
  auto palette = std::make_unique<Palette>();
  const LoadResult result = LoadPaletteFile(in, *palette);
  if (result.status == LoadStatus::CannotOpen) Fail("cannot open " + in);
  if (!result.ok()) Fail(result.message);
  PrintLine(PaletteJson(*palette).dump(2));
}

void BuildPaletteFile(const std::string& in, const std::string& out) {
  auto palette = std::make_unique<Palette>();
  std::string error;
  if (!LoadAnyPalette(in, *palette, error)) Fail(error);
  const SaveResult result = SavePaletteFile(out, *palette, DurableWrites());
  if (!result.ok) Fail(result.message);
}

}  // namespace

void RegisterPaletteCommands(CLI::App& app) {
  CLI::App* palette = app.add_subcommand("palette", "Palette files");
  palette->require_subcommand(1);

  auto out = std::make_shared<std::string>();
  CLI::App* make = palette->add_subcommand("default", "Write the built-in default palette");
  make->add_option("-o,--output", *out, "Palette file to write")->required();
  make->callback([out] { WriteDefaultPalette(*out); });

  auto in = std::make_shared<std::string>();
  CLI::App* dump = palette->add_subcommand("dump", "Print a palette file as JSON");
  dump->add_option("file", *in, "Palette file")->required();
  dump->callback([in] { DumpPaletteFile(*in); });

  auto source = std::make_shared<std::string>();
  auto built = std::make_shared<std::string>();
  CLI::App* build = palette->add_subcommand("build", "Write a palette file from a palette source (.json)");
  build->add_option("file", *source, "Palette source")->required();
  build->add_option("-o,--output", *built, "Palette file to write")->required();
  build->callback([source, built] { BuildPaletteFile(*source, *built); });
}

}  // namespace vh::cli
