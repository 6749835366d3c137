/*
 * Checks ReadWholeFile against a byte limit. A file at or under the limit comes back whole with an
 * empty error, including one holding zero and 0xFF bytes and one of zero length. A missing path, a
 * folder, a device and a file one byte over the limit are refused with a status, an explaining
 * message and no bytes. The fixture makes a fresh scratch folder for each test, and Write stores
 * text in binary mode so no newline translation alters the bytes.
 */
#include "base/WholeFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>
#include "ScratchFolder.h"

namespace vh::base {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = vh::test::ScratchFolder("vh_whole_");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  fs::path dir_;
};

TEST_F(WholeFile, ReadsEveryByteUpToTheLimit) {
  // The explicit length of 6 keeps the embedded zero byte. Splitting the literal stops the hex
  // escape from swallowing "cd".
  const std::string text("ab\0\xff" "cd", 6);
  // A limit of 6 equals the size and passes; an empty file passes a limit of 0.
  for (const auto& [content, limit] : {std::pair{text, 6u}, {text, 1000u}, {std::string(), 0u}}) {
    const FileBytes read = ReadWholeFile(Write("f.bin", content), limit);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.bytes, std::vector<uint8_t>(content.begin(), content.end()));
    EXPECT_TRUE(read.error.empty());
  }
}

TEST_F(WholeFile, RefusalsSayWhyAndCarryNoBytes) {
  struct Case {
    const char* what;
    fs::path path;
    ReadStatus status;
    const char* error;
  };
  fs::create_directories(dir_ / "folder");
  const Case cases[] = {
      {"missing", dir_ / "absent.bin", ReadStatus::CannotOpen, "cannot open the file (No such file"},
      {"folder", dir_ / "folder", ReadStatus::CannotOpen, "cannot open the file (not a regular file)"},
      {"device", "/dev/zero", ReadStatus::CannotOpen, "not a regular file"},
      {"one byte over", Write("big.bin", "1234567"), ReadStatus::TooLarge,
       "the file is larger than 6 bytes"},
  };
  for (const Case& c : cases) {
    const FileBytes read = ReadWholeFile(c.path, 6);
    EXPECT_EQ(read.status, c.status) << c.what;
    EXPECT_FALSE(read.ok()) << c.what;
    EXPECT_TRUE(read.bytes.empty()) << c.what;
    // Only part of the message is matched, which leaves the system's wording after it free.
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
  }
}

}  // namespace
}  // namespace vh::base
