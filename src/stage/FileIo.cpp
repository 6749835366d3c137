/*
 * Turns read statuses into stage message text, and wraps the base atomic write so that a failed
 * save becomes a SaveResult carrying a message built from the target path and error.
 */
#include "stage/FileIo.h"

#include "stage/Messages.h"

namespace vh::stage {

const char* ReadFailureDetail(ReadStatus status) {
  return status == ReadStatus::TooLarge ? "the file is too large" : "the file cannot be read";
}

SaveResult WriteFileReplacing(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                              const WriteOptions& options) {
  const base::WriteResult written = base::WriteFileAtomically(target, bytes, options);
  if (written.ok) return {};
  return {false, SaveFailedMessage(target.string(), written.error)};
}

}  // namespace vh::stage
