// Reading whole files and replacing files safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/WholeFile.h"

namespace vh::stage {

using base::FileBytes;
using base::ReadStatus;
using base::ReadWholeFile;

// Why a file that exists could not be taken (TooLarge, ReadError), as the
// stage messages word it.
const char* ReadFailureDetail(ReadStatus status);

struct WriteOptions {
  // Makes a written file durable on disk (the platform layer supplies it);
  // without it the data is flushed to the operating system only.
  std::function<bool(const std::filesystem::path&)> syncFile;
};

struct SaveResult {
  bool ok = true;
  std::string message;  // UTF-8, for a message box when !ok
};

// Writes bytes to a temporary file in the target's folder, makes it durable,
// then renames it over the target. On any failure the previous file stays as
// it was and the temporary file is removed.
SaveResult WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                              const WriteOptions& options = {});

}  // namespace vh::stage
