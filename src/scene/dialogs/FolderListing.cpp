/*
 * Reads one folder into dialog entries and turns paths into the forms the dialog keeps and
 * returns. ListFolder puts ".." first when the folder has a parent, then sub-folders, then regular
 * files that fit the patterns, each group sorted by FileNameLess; a failing read ends the listing
 * quietly.
 */
#include "scene/dialogs/FolderListing.h"

#include <algorithm>
#include <system_error>

namespace vh::scene {
namespace fs = std::filesystem;

std::vector<FolderEntry> ListFolder(const fs::path& folder, const std::vector<ExtensionPattern>& patterns) {
  std::vector<FolderEntry> folders;
  std::vector<FolderEntry> files;
  std::error_code error;
  // An unreadable folder or a failing step stops the loop, keeping what was read so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Names starting with '.' are hidden, folders included.
    if (name.starts_with('.')) continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      folders.push_back({name, true});
    } else if (it->is_regular_file(typeError) && MatchesPatterns(name, patterns)) {
      files.push_back({name, false});
    }
  }
  const auto byName = [](const FolderEntry& a, const FolderEntry& b) { return FileNameLess(a.name, b.name); };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<FolderEntry> out;
  if (NormalFolder(folder).has_relative_path()) out.push_back({"..", true});
  out.insert(out.end(), folders.begin(), folders.end());
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

fs::path NormalFolder(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  // Drops a trailing separator, so "/a/b/" becomes "/a/b"; a root keeps its own.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

fs::path GamePathOf(const fs::path& dataRoot, const fs::path& file) {
  const fs::path absolute = fs::absolute(file).lexically_normal();
  const fs::path relative = absolute.lexically_relative(NormalFolder(dataRoot));
  // With root "/d", "/d/user/x" becomes "user/x"; "/e/x" gives "../e/x" and stays absolute, as
  // does a path with no relative form.
  if (relative.empty() || *relative.begin() == "..") return absolute;
  return relative;
}

}  // namespace vh::scene
