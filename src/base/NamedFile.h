// Where a file named on a command line is. A relative name is looked up from
// the current folder first, as command-line programs do, then in the data
// folder the program works in, so `--root DIR` with a name under DIR works
// from anywhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vh::base {

struct NamedFileLookup {
  std::optional<std::filesystem::path> found;  // absolute
  std::vector<std::filesystem::path> tried;    // absolute, in the order looked at
};

NamedFileLookup FindNamedFile(const std::filesystem::path& name, const std::filesystem::path& dataFolder);

// "NAME does not exist (looked for A and B)".
std::string NamedFileMissing(const std::filesystem::path& name, const NamedFileLookup& lookup);

}  // namespace vh::base
