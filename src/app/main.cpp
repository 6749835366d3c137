// vormholt: the game and its stage editor.
#include <cstdlib>
#include <string_view>

#include "app/App.h"
#include "app/CommandLine.h"

namespace {

// An unset variable reads as an empty view, so the locale lookup always receives three views.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const vh::lang::Language locale = vh::lang::LanguageFromLocale(
      Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG"));
  // With no options, the exit code the parser set is returned and no app is made.
  auto options = vh::app::ParseCommandLine(argc, argv, locale, exitCode);
  if (!options) return exitCode;
  vh::app::App app(std::move(*options));
  return app.Run();
}
