// One folder as a file dialog lists it: ".." to leave it (unless it is the
// root), its sub-folders, then the files that fit the patterns, each group
// sorted by name. Hidden entries (names starting with '.') are left out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scene/dialogs/FilePatterns.h"

namespace vh::scene {

struct FolderEntry {
  std::string name;  // UTF-8, as on disk; ".." for the parent
  bool folder = false;
};

// An unreadable folder lists only its "..".
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder,
                                    const std::vector<ExtensionPattern>& patterns);

// `path` made absolute and normal, without a trailing separator, so that
// its parent is the folder above it.
std::filesystem::path NormalFolder(const std::filesystem::path& path);

// The path a chosen file is handed back as: relative to the data folder's
// root when the file lies inside it, else absolute.
std::filesystem::path GamePathOf(const std::filesystem::path& dataRoot, const std::filesystem::path& file);

}  // namespace vh::scene
