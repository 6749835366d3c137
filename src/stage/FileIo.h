// Reading whole files and replacing files safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/AtomicSave.h"
#include "base/WholeFile.h"

namespace vh::stage {

using base::FileBytes;
using base::ReadStatus;
using base::ReadWholeFile;

// Why a file that exists could not be taken (TooLarge, ReadError), as the
// stage messages word it.
const char* ReadFailureDetail(ReadStatus status);

using base::WriteOptions;

struct SaveResult {
  bool ok = true;
  std::string message;  // UTF-8, for a message box when !ok
};

// Replaces the target through a temporary file (see base/AtomicSave.h); a
// failure keeps the previous file and gives the message the user sees.
SaveResult WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                              const WriteOptions& options = {});

}  // namespace vh::stage
