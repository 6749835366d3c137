// A scratch folder for the running test, named after the test and the
// process: cases ctest runs side by side, or the same suite run from two
// build trees at once, never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace vh::test {

inline std::filesystem::path ScratchFolder(std::string_view prefix) {
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::filesystem::temp_directory_path() /
         (std::string(prefix) + name + "_" + std::to_string(::getpid()));
}

}  // namespace vh::test
