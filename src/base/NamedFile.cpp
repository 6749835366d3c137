/*
 * Looks up a command-line file name in at most two absolute places: the name taken from the
 * current folder and, for a relative name, the name under the data folder. Each place is
 * normalized and recorded as it is tried, so NamedFileMissing can list them.
 */
#include "base/NamedFile.h"

namespace vh::base {

namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

NamedFileLookup FindNamedFile(const std::filesystem::path& name, const std::filesystem::path& dataFolder) {
  NamedFileLookup lookup;
  std::error_code ec;
  std::vector<std::filesystem::path> places{std::filesystem::absolute(name, ec)};
  if (name.is_relative()) {
    const std::filesystem::path inData = std::filesystem::absolute(dataFolder / name, ec);
    // The data-folder place is dropped when it normalizes to the same path, for example with a
    // data folder of ".", so the same place is never tried or listed twice.
    if (inData.lexically_normal() != places.front().lexically_normal()) places.push_back(inData);
  }
  for (const std::filesystem::path& place : places) {
    lookup.tried.push_back(place.lexically_normal());
    if (IsFile(place)) {
      lookup.found = lookup.tried.back();
      break;
    }
  }
  return lookup;
}

std::string NamedFileMissing(const std::filesystem::path& name, const NamedFileLookup& lookup) {
  std::string text = name.string() + " does not exist (looked for ";
  for (std::size_t i = 0; i < lookup.tried.size(); ++i) {
    // With one place the text reads "A", with two "A and B", with three "A, B and C".
    if (i > 0) text += i + 1 == lookup.tried.size() ? " and " : ", ";
    text += lookup.tried[i].string();
  }
  return text + ")";
}

}  // namespace vh::base
