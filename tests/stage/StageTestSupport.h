// Helpers shared by the stage tests: a scratch folder, whole-file reads and
// writes, and a little-endian byte builder for hand-made fixtures.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace vh::stage::test {

class TempDir {
 public:
  TempDir() {
    // Static so that several TempDir objects in one process each get a different folder.
    static std::atomic<int> counter{0};
    // ctest runs cases side by side in separate processes: the process id keeps their folders apart.
    path_ = std::filesystem::temp_directory_path() /
            ("vh_stage_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Any folder left from an earlier run with the same pid and counter is removed first, so each
    // test starts empty.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if the folder cannot be removed.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Joins a file name onto the scratch folder, as in dir / "x.stg3p432".
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file in binary. A file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Opened with trunc, so any previous content is replaced entirely.
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends fixed-width values to a byte vector; each call returns the builder, so calls can be
// chained.
class ByteBuilder {
 public:
  // Values are copied as they lie in memory, so the output is little-endian only on a
  // little-endian host.
  ByteBuilder& I32(int32_t v) { return Raw(&v, sizeof v); }
  ByteBuilder& U16(uint16_t v) { return Raw(&v, sizeof v); }
  ByteBuilder& U8(uint8_t v) { return Raw(&v, 1); }
  ByteBuilder& Zeros(std::size_t n) {
    bytes_.insert(bytes_.end(), n, 0);
    return *this;
  }
  // Copies exactly the view's bytes, with no terminator added, so a NUL must be part of the view
  // to be written.
  ByteBuilder& Text(std::string_view text) { return Raw(text.data(), text.size()); }
  ByteBuilder& Raw(const void* data, std::size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
    return *this;
  }
  std::size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace vh::stage::test
