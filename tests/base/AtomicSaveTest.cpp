/*
 * Tests WriteFileAtomically, which writes to a temporary file at SavingPath(target), runs an
 * optional sync hook on it, then renames it over the target. Each test uses a fresh scratch
 * folder, and counting the folder's entries shows that no temporary is left behind. Failures at
 * creation, at sync or at the rename all report an error text, keep the old file and remove the
 * temporary.
 */
#include "base/AtomicSave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "ScratchFolder.h"

namespace vh::base {
namespace {

namespace fs = std::filesystem;

class AtomicSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = vh::test::ScratchFolder("vh_save_");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::span<const uint8_t> Span(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  }
  size_t EntriesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
};

TEST_F(AtomicSave, WritesAndReplacesLeavingOnlyTheTarget) {
  const fs::path target = dir_ / "file.bin";
  // The length constructor keeps the trailing NUL in the first content, so the write must copy by
  // size and not stop at the zero.
  const std::string first("first\0", 6), second = "the second, longer";
  ASSERT_TRUE(WriteFileAtomically(target, Span(first)).ok);
  EXPECT_EQ(Read(target), first);
  ASSERT_TRUE(WriteFileAtomically(target, Span(second)).ok);
  EXPECT_EQ(Read(target), second);
  // One entry after two writes means each rename consumed its temporary file.
  EXPECT_EQ(EntriesInFolder(), 1u);
}

// The sync hook sees the finished temporary file while the target still
// holds the previous contents: durability comes before the rename.
TEST_F(AtomicSave, SyncRunsOnTheTemporaryFileBeforeTheRename) {
  const fs::path target = dir_ / "file.bin";
  ASSERT_TRUE(WriteFileAtomically(target, Span("old")).ok);
  std::vector<std::string> seen;
  // The hook records the path it is handed, the contents at that path, and the target's contents
  // at that moment.
  const WriteOptions options{[&](const fs::path& file) {
    seen = {file.string(), Read(file), Read(target)};
    return true;
  }};
  ASSERT_TRUE(WriteFileAtomically(target, Span("new"), options).ok);
  EXPECT_EQ(seen, (std::vector<std::string>{SavingPath(target).string(), "new", "old"}));
  EXPECT_EQ(Read(target), "new");
}

TEST_F(AtomicSave, FailuresKeepThePreviousFileAndLeaveNoTemporary) {
  struct Case {
    const char* what;
    fs::path target;
    WriteOptions options;
    const char* error;
  };
  // kept.bin is rewritten before every case so each case can check that it still reads "previous".
  const fs::path kept = dir_ / "kept.bin";
  const fs::path folder = dir_ / "occupied";
  fs::create_directories(folder / "inside");
  const Case cases[] = {
      {"missing folder", dir_ / "no" / "file.bin", {}, "the file cannot be created"},
      {"failing sync", kept, {[](const fs::path&) { return false; }}, "could not be flushed to disk"},
      {"folder in the way", folder, {}, "the previous file cannot be replaced"},
  };
  // The missing folder fails at creation, the false hook fails at sync on kept.bin itself, and the
  // occupied folder fails at the rename.
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(kept, Span("previous")).ok);
    const WriteResult result = WriteFileAtomically(c.target, Span("replacement"), c.options);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
    EXPECT_EQ(Read(kept), "previous") << c.what;
    EXPECT_FALSE(fs::exists(SavingPath(c.target))) << c.what;
    // The folder that the rename could not replace still holds its contents.
    EXPECT_TRUE(fs::is_directory(folder / "inside")) << c.what;
    EXPECT_EQ(EntriesInFolder(), 2u) << c.what;  // kept.bin and the folder
  }
}

}  // namespace
}  // namespace vh::base
