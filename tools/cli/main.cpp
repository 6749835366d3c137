// vormholt-cli: inspect, convert and make the system's files without a window.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CliCommands.h"

namespace {

// Returns an empty view when the variable is unset, so LanguageFromLocale always receives three
// values.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Vormholt+ command-line tools"};
  app.require_subcommand(1);
  vh::cli::CliLanguage language{vh::lang::LanguageFromLocale(Environment("LC_ALL"), Environment("LC_MESSAGES"),
                                                             Environment("LANG"))};
  std::string code;
  app.add_option("--lang", code, "language of the messages: en or ja (default: from LC_ALL, LC_MESSAGES, LANG)")
      ->check(CLI::IsMember({"en", "ja"}))
      ->each([&language](const std::string& value) {
        if (const auto chosen = vh::lang::ParseLanguage(value)) language.language = *chosen;
      });
  const vh::cli::RegisterCommands groups[] = {
      vh::cli::RegisterStageCommands,
      vh::cli::RegisterPaletteCommands,
      vh::cli::RegisterBitmapCommands,
      vh::cli::RegisterTextCommands,
      vh::cli::RegisterPlayCommands,
  };
  for (const auto add : groups) add(app, language);
  // On a parse error or a help request, CLI11_PARSE returns from main with CLI11's exit code;
  // otherwise subcommand callbacks have already run when it finishes, so reaching return 0 means
  // the chosen command completed.
  CLI11_PARSE(app, argc, argv);
  return 0;
}
