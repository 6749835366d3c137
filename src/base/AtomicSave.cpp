/*
 * Saves by writing to the target's name plus ".saving", checking the stream after the write, the
 * flush and the close, running the optional sync hook, and only then renaming over the target.
 * Every failure removes the temporary file and returns its message.
 */
#include "base/AtomicSave.h"

#include <fstream>
#include <system_error>

namespace vh::base {

std::filesystem::path SavingPath(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".saving";
  return temporary;
}

WriteResult WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                               const WriteOptions& options) {
  const std::filesystem::path temporary = SavingPath(target);
  // A failed removal is ignored: the save has already failed, and that failure's message is what
  // the caller gets.
  auto fail = [&](const char* error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return WriteResult{false, error};
  };
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return fail("the file cannot be created");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return fail("writing failed; the disk may be full");
    // close is checked as well, because buffered bytes can still fail to reach the file there.
    out.close();
    if (!out) return fail("writing failed; the disk may be full");
  }
  if (options.sync && !options.sync(temporary)) return fail("the file could not be flushed to disk");
  std::error_code ec;
  std::filesystem::rename(temporary, target, ec);
  if (ec) return fail("the previous file cannot be replaced");
  return {};
}

}  // namespace vh::base
