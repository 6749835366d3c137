// Options of the vormholt executable. With none it behaves as a player
// expects: a window, in the current directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "draw/ScreenshotRequests.h"
#include "lang/Language.h"

namespace vh::app {

struct AppOptions {
  std::filesystem::path root = ".";
  bool headless = false;
  std::string scriptPath;
  std::optional<uint64_t> frames;  // post the close request after this many frames
  std::vector<draw::ScreenshotRequest> screenshots;
  // Start in the game with this user stage, as the edit menu's play entry
  // would; leaving the game goes to the title.
  std::optional<std::filesystem::path> playFile;
  // Start playing back this replay file, as the title menu's replay entry
  // would; leaving the game goes to the title.
  std::optional<std::filesystem::path> replayFile;
  // Start in the editor, on this file when one is named; leaving the editor
  // goes to the edit menu.
  bool edit = false;
  std::optional<std::filesystem::path> editFile;
  lang::Language language = lang::Language::kEnglish;  // of the program's own texts
};

// Parses argv. The language is `localeLanguage` (the environment's) unless
// --lang names one. On --help or a bad option returns nothing with `exitCode`
// set (0 after help, 2 after an error); the text has been printed.
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, lang::Language localeLanguage, int& exitCode);

}  // namespace vh::app
