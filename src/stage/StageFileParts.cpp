/*
 * Helpers the stage readers share: TerminateText forces a NUL into a fixed text field,
 * CheckStageSettings refuses out-of-range settings and rebuilds the derived physics,
 * ReadInputLogTail reads the optional replay records that end a file, and ReadAndParse reads a
 * whole file, runs the given parser on its bytes and turns each way of failing into a LoadResult.
 */
#include "stage/StageFileParts.h"

#include "stage/FileIo.h"
#include "stage/Messages.h"

#include <algorithm>
#include <new>

namespace vh::stage {

void TerminateText(char* text, std::size_t size) {
  // A size of 0 is left alone; a 260-byte bgmPath with no NUL loses only byte 259.
  if (size > 0 && std::find(text, text + size, '\0') == text + size) text[size - 1] = '\0';
}

bool CheckStageSettings(ByteReader& in, StageSettings& s) {
  if (const std::string fault = SettingsFault(s); !fault.empty()) return in.Fail(fault);
  TerminateText(s.bgmPath, sizeof s.bgmPath);
  // What a file stores in the derived fields is never used: a damaged count
  // of sub-steps would otherwise run the play frame billions of times.
  UpdateDerivedPhysics(s, s.hitTestLevel);
  return true;
}

bool ReadInputLogTail(ByteReader& in, std::optional<std::vector<int32_t>>& log) {
  log.reset();
  if (in.Remaining() == 0) return true;
  int32_t count = 0;
  if (!in.I32(count, "the replay record count")) return false;
  // The count must use up exactly the rest of the file: with 12 bytes left only 3 passes, and a
  // negative count is refused before the cast.
  if (count < 0 || static_cast<std::size_t>(count) * sizeof(int32_t) != in.Remaining())
    return in.Fail("replay record count " + std::to_string(count) + " does not match the file's length");
  std::vector<int32_t> records(static_cast<std::size_t>(count));
  if (!in.Bytes(records.data(), records.size() * sizeof(int32_t), "the replay records")) return false;
  // Set only after every record is read, so a failed read leaves the log reset.
  log = std::move(records);
  return true;
}

LoadResult ReadAndParse(const std::filesystem::path& path, std::size_t maxBytes, const std::atomic<bool>* cancel,
                        const ParseBytes& parse) {
  const std::string shown = path.string();
  try {
    const FileBytes file = ReadWholeFile(path, maxBytes);
    if (file.status == ReadStatus::CannotOpen) return LoadFailure(LoadStatus::CannotOpen);
    if (file.status != ReadStatus::Ok)
      return LoadFailure(LoadStatus::Damaged, DamagedFileMessage(shown, ReadFailureDetail(file.status)));
    std::string error;
    if (!parse(file.bytes, error)) {
      // Cancel is looked at only after a failed parse, so a cancelled parse that fails is reported
      // as Interrupted rather than Damaged.
      if (cancel != nullptr && cancel->load()) return LoadFailure(LoadStatus::Interrupted);
      return LoadFailure(LoadStatus::Damaged, DamagedFileMessage(shown, error));
    }
  } catch (const std::bad_alloc&) {
    return LoadFailure(LoadStatus::OutOfMemory, std::string(kLoadOutOfMemoryMessage), true);
  }
  return {};
}

}  // namespace vh::stage
