/*
 * Helpers the command groups share: failing a command with a message, choosing the data folder a
 * command reads from, finding input files in it, and printing. ChooseDataFolder records each
 * folder it looked in, and DataFolderHint turns that record into the text appended to failures.
 */
#include "CliSupport.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/NamedFile.h"
#include "platform/FileSync.h"

namespace vh::cli {

void Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  // Throws CLI11's RuntimeError with exit code 1 instead of exiting, so the command's stack
  // unwinds.
  throw CLI::RuntimeError(1);
}

namespace {

bool HoldsGameData(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const char* sub : {"bmp", "data", "user_data"})
    if (std::filesystem::is_directory(folder / sub, ec)) return true;
  return false;
}

}  // namespace

DataFolderChoice ChooseDataFolder(const std::string& rootOption, const std::filesystem::path& start) {
  if (!rootOption.empty()) return {rootOption, {}};
  DataFolderChoice choice;
  std::error_code ec;
  // A file path starts the search at its folder: for /games/vh/data/a.json it checks
  // /games/vh/data, then /games/vh, and stops at the first that holds bmp/, data/ or user_data/.
  std::filesystem::path folder = std::filesystem::absolute(start, ec).lexically_normal();
  if (!std::filesystem::is_directory(folder, ec)) folder = folder.parent_path();
  for (; !folder.empty(); folder = folder.parent_path()) {
    choice.searched.push_back(folder);
    if (HoldsGameData(folder)) {
      choice.root = folder;
      return choice;
    }
    // The root's parent_path is the root itself, so without this check the loop would not end.
    if (folder == folder.root_path()) break;
  }
  // Nothing found: the current folder, recorded last so that the hint names it too.
  choice.root = ".";
  choice.searched.push_back(std::filesystem::current_path(ec));
  return choice;
}

void AddRootOption(CLI::App& command, std::string& root) {
  command.add_option("--root", root,
                     "Data folder (default: the nearest folder at or above the file read, else the current "
                     "folder, that holds bmp/, data/ or user_data/); a relative file name not found from the "
                     "current folder is looked for in it");
}

std::string FindInputFile(const std::string& name, const std::filesystem::path& dataFolder) {
  const base::NamedFileLookup lookup = base::FindNamedFile(name, dataFolder);
  if (!lookup.found) Fail(base::NamedFileMissing(name, lookup));
  return lookup.found->string();
}

std::string DataFolderHint(const DataFolderChoice& choice) {
  // An empty search list means --root chose the folder.
  if (choice.searched.empty()) return " (data folder " + choice.root.string() + " from --root)";
  std::string hint = " (data folder " + choice.root.string() + "; looked for bmp/, data/ or user_data/ in ";
  for (size_t i = 0; i < choice.searched.size(); ++i)
    hint += (i == 0 ? "" : ", ") + choice.searched[i].string();
  return hint + "; name the data folder with --root DIR)";
}

stage::WriteOptions DurableWrites() { return {platform::SyncFileToDisk}; }

void PrintLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

lang::Catalogue LoadTexts(const std::filesystem::path& dataFolder, lang::Language language) {
  lang::CatalogueLoad load = lang::LoadCatalogue(dataFolder, language);
  for (const std::string& problem : load.problems) std::fprintf(stderr, "catalogue not read: %s\n", problem.c_str());
  return std::move(load.catalogue);
}

}  // namespace vh::cli
