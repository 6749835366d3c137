// Command groups of vormholt-cli. A group adds one subcommand (with its own
// subcommands) to the application; main.cpp lists every group once.
#pragma once

#include <CLI/CLI.hpp>

#include "CliSupport.h"

namespace vh::cli {

// `language` is filled in by the parse before any command runs.
using RegisterCommands = void (*)(CLI::App& app, const CliLanguage& language);

// stage new | dump | convert | build
void RegisterStageCommands(CLI::App& app, const CliLanguage& language);
// palette default | dump
void RegisterPaletteCommands(CLI::App& app, const CliLanguage& language);
// bitmap FILE --depth 8|16|32 -o OUT.png
void RegisterBitmapCommands(CLI::App& app, const CliLanguage& language);
// text --font 10|16|32|debug|system TEXT -o OUT.png
void RegisterTextCommands(CLI::App& app, const CliLanguage& language);
// play FILE [--script S] [--frames N] [--trace OUT]
void RegisterPlayCommands(CLI::App& app, const CliLanguage& language);

}  // namespace vh::cli
