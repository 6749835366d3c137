// Small helpers shared by the command groups.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Catalogue.h"
#include "stage/FileIo.h"

namespace CLI {
class App;
}

namespace vh::cli {

// The language of the texts the commands show: --lang, else the locale's.
struct CliLanguage {
  lang::Language language = lang::Language::kEnglish;
};

// The catalogue of `language` from the data folder; a catalogue that cannot
// be read is named on stderr and its texts fall back.
lang::Catalogue LoadTexts(const std::filesystem::path& dataFolder, lang::Language language);

// Prints the message to stderr and ends the command with exit code 1.
[[noreturn]] void Fail(const std::string& message);

// Writes text to stdout followed by a newline.
void PrintLine(std::string_view text);

// The data folder a command works with, and where it was looked for.
struct DataFolderChoice {
  std::filesystem::path root;
  std::vector<std::filesystem::path> searched;  // empty when --root named it
};

// `rootOption` when given; else the nearest folder at or above `start` that
// holds bmp/, data/ or user_data/; else the current folder.
DataFolderChoice ChooseDataFolder(const std::string& rootOption, const std::filesystem::path& start);

// The --root option every command that reads data takes, with one meaning.
void AddRootOption(CLI::App& command, std::string& root);

// The file a command reads: `name` from the current folder, else from the
// data folder; fails naming both places when it is in neither.
std::string FindInputFile(const std::string& name, const std::filesystem::path& dataFolder);

// Appended to a failure that may come from the wrong data folder: where the
// command looked, and how to name the folder.
std::string DataFolderHint(const DataFolderChoice& choice);

// Saves reach the disk before they replace the previous file.
stage::WriteOptions DurableWrites();

}  // namespace vh::cli
