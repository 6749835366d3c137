/*
 * Turns argv into AppOptions with CLI11, then settles the paths the rest of the program gets.
 * Screenshot texts are checked inside the parse, so a bad one takes the same error path as a bad
 * option. Relative paths are made absolute against the starting folder, and --play, --replay and
 * --edit files are looked up with FindNamedFile. Any failure returns nothing with exitCode 2, and
 * help returns nothing with 0.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/NamedFile.h"

namespace vh::app {

namespace {

// A stage or replay named on the command line, found from the current folder
// or else in the data folder; nothing when it is in neither (said on stderr).
bool FindFileOption(const char* option, const std::string& name, const std::filesystem::path& root,
                    std::optional<std::filesystem::path>& file) {
  // An empty name means the option was not given: success, with the file left unset.
  if (name.empty()) return true;
  const base::NamedFileLookup lookup = base::FindNamedFile(name, root);
  if (!lookup.found) {
    std::fprintf(stderr, "vormholt: %s: %s\n", option, base::NamedFileMissing(name, lookup).c_str());
    return false;
  }
  file = lookup.found;
  return true;
}

}  // namespace

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, lang::Language localeLanguage, int& exitCode) {
  AppOptions options;
  options.language = localeLanguage;
  std::string language;
  std::string root = ".";
  uint64_t frames = 0;
  std::vector<std::string> screenshots;
  std::string playFile;
  std::string replayFile;
  std::string editFile;

  CLI::App cli{"Vormholt+: play and build side-scrolling action stages"};
  cli.add_option("--root", root, "data folder to work in")->check(CLI::ExistingDirectory);
  cli.add_flag("--headless", options.headless, "no window, no audio device, virtual clock");
  cli.add_option("--script", options.scriptPath, "input script")->check(CLI::ExistingFile);
  auto* framesOption = cli.add_option("--frames", frames, "close after N frames");
  cli.add_option("--screenshot", screenshots, "save the picture of frame N: N:FILE.png");
  // FILE: from the current folder, else from the data folder.
  auto* playOption = cli.add_option("--play", playFile, "play this stage file at once");
  // --play, --replay and --edit exclude one another, so at most one start mode is chosen.
  auto* replayOption =
      cli.add_option("--replay", replayFile,
                     "play back this replay file at once (Z, or the key assigned to button 1, closes its messages)")
          ->excludes(playOption);
  // expected(0, 1) allows a bare --edit; editFile then stays empty, and the editor opens with no
  // file.
  auto* editOption = cli.add_option("--edit", editFile, "open the editor, on this stage file when one is named")
                         ->expected(0, 1)
                         ->excludes(playOption)
                         ->excludes(replayOption);
  cli.add_option("--lang", language, "language of the texts: en or ja (default: from LC_ALL, LC_MESSAGES, LANG)")
      ->check(CLI::IsMember({"en", "ja"}));

  try {
    cli.parse(argc, argv);
    for (const std::string& text : screenshots) {
      const std::optional<draw::ScreenshotRequest> request = draw::ParseScreenshot(text);
      if (!request) throw CLI::ValidationError("--screenshot", "expected N:FILE.png, got " + text);
      options.screenshots.push_back(*request);
    }
  } catch (const CLI::ParseError& error) {
    // cli.exit prints the help or the error and returns 0 for help; every other status becomes 2.
    exitCode = cli.exit(error);
    if (exitCode == 0) return std::nullopt;
    exitCode = 2;
    return std::nullopt;
  }
  // The game works in its data folder; paths given here stay relative to
  // where the user started it.
  std::error_code ec;
  // Made absolute now, against the folder the user started in, since the game later works in its
  // data folder.
  if (!options.scriptPath.empty()) {
    options.scriptPath = std::filesystem::absolute(options.scriptPath, ec).string();
  }
  // The lookups short-circuit, so only the first missing file is reported.
  if (!FindFileOption("--play", playFile, root, options.playFile) ||
      !FindFileOption("--replay", replayFile, root, options.replayFile) ||
      !FindFileOption("--edit", editFile, root, options.editFile)) {
    exitCode = 2;
    return std::nullopt;
  }
  // Taken from the option's count, not from editFile, so a bare --edit still opens the editor.
  options.edit = editOption->count() > 0;
  for (draw::ScreenshotRequest& request : options.screenshots) {
    // The error code is not checked; a path that cannot be made absolute is kept as it was.
    request.file = std::filesystem::absolute(request.file, ec);
  }
  options.root = root;
  // Set only when the option appeared, so --frames 0 is kept as a value.
  if (framesOption->count() > 0) options.frames = frames;
  // language stays empty without --lang, and the locale's language stands unless ParseLanguage
  // yields one.
  if (const auto chosen = lang::ParseLanguage(language)) options.language = *chosen;
  return options;
}

}  // namespace vh::app
