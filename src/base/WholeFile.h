// Reading a whole file into memory. Files larger than the caller allows are
// refused before anything is read, and only regular files are read, so a
// device or a folder given as a file name never blocks or loads endlessly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vh::base {

enum class ReadStatus { Ok, CannotOpen, TooLarge, ReadError };

struct FileBytes {
  ReadStatus status = ReadStatus::CannotOpen;
  std::vector<uint8_t> bytes;  // the whole file when status is Ok, else empty
  std::string error;           // why not, in plain English, when status is not Ok

  bool ok() const { return status == ReadStatus::Ok; }
};

FileBytes ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace vh::base
