/*
 * Checks FindNamedFile's search order and the text NamedFileMissing builds from a lookup. The
 * fixture lays out the same relative folder twice: under the current folder with one file, and
 * under a separate data folder with that file plus a data-only one. Each lookup then shows which
 * folder answered and how many places were tried. A relative name is tried in the current folder
 * first and then under the data folder; an absolute name is tried only where it points.
 */
#include "base/NamedFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder below the current one, so relative names reach it, and a
// data folder elsewhere.
class NamedFile : public ::testing::Test {
 protected:
  // Only the filename of the scratch path is kept, so here is relative and reaches the current
  // folder. Both folders are removed before being created, which clears leftovers from an earlier
  // run.
  void SetUp() override {
    here = vh::test::ScratchFolder("named_file_").filename();
    data = vh::test::ScratchFolder("vh_named_file_data_");
    fs::remove_all(here);
    fs::remove_all(data);
    fs::create_directories(here);
    fs::create_directories(data / here);
    std::ofstream(here / "both.stg") << "current";
    std::ofstream(data / here / "both.stg") << "data";
    std::ofstream(data / here / "data-only.stg") << "data";
  }
  void TearDown() override {
    fs::remove_all(here);
    fs::remove_all(data);
  }
  fs::path here;
  fs::path data;
};

// tried counts the places looked at. found is set only when a regular file exists at one of them.
TEST_F(NamedFile, TheCurrentFolderComesFirstThenTheDataFolder) {
  struct Case {
    fs::path name;
    std::optional<fs::path> found;
    std::size_t tried;
  };
  const fs::path cwd = fs::current_path();
  const Case cases[] = {
      {here / "both.stg", cwd / here / "both.stg", 1},
      {here / "data-only.stg", data / here / "data-only.stg", 2},
      {cwd / here / "both.stg", cwd / here / "both.stg", 1},
      {here / "missing.stg", std::nullopt, 2},
      {data / "missing.stg", std::nullopt, 1},  // absolute: looked for where it is named only
      {here, std::nullopt, 2},                  // a folder is not a file
  };
  for (const Case& c : cases) {
    const vh::base::NamedFileLookup lookup = vh::base::FindNamedFile(c.name, data);
    EXPECT_EQ(lookup.found, c.found) << c.name;
    EXPECT_EQ(lookup.tried.size(), c.tried) << c.name;
  }
}

TEST_F(NamedFile, TheMissingFileMessageNamesEveryPlaceLookedAt) {
  const fs::path name = here / "missing.stg";
  const std::string text = vh::base::NamedFileMissing(name, vh::base::FindNamedFile(name, data));
  // The message lists the places in search order: the current-folder path first, then the
  // data-folder path.
  EXPECT_EQ(text, name.string() + " does not exist (looked for " + (fs::current_path() / name).string() + " and " +
                      (data / name).string() + ")");
}

}  // namespace
