// Replacing a file so that a failed save never destroys the previous one: the
// bytes go to a temporary file in the same folder (so the rename stays on one
// file system), are flushed, optionally made durable, and only then renamed
// over the target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace vh::base {

struct WriteOptions {
  // Makes a written file durable on disk (the platform layer supplies it);
  // without it the data is flushed to the operating system only.
  std::function<bool(const std::filesystem::path&)> sync;
};

struct WriteResult {
  bool ok = true;
  std::string error;  // why the save failed, in plain English, when !ok
};

// The temporary file a save of `target` writes first.
std::filesystem::path SavingPath(const std::filesystem::path& target);

// On any failure the previous file stays as it was and the temporary file is
// removed. The folder must exist.
WriteResult WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                               const WriteOptions& options = {});

}  // namespace vh::base
