/*
 * Turns a path relative to the data folder into its stored text: each lexically normalised part is
 * converted to Shift-JIS and the parts are joined with backslashes.
 */
#include "editor/StoredPath.h"

#include "platform/TextEncoding.h"

namespace vh::editor {

namespace {

constexpr std::size_t kStoredPathBytes = 260;

}  // namespace

std::optional<std::string> StoredPath(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute()) return std::nullopt;
  std::string stored;
  for (const std::filesystem::path& part : relative.lexically_normal()) {
    // Normalisation can leave a leading "..", so any ".." that is left means the path climbs out
    // of the folder.
    if (part == ".." ) return std::nullopt;
    if (!stored.empty()) stored += '\\';
    stored += platform::Utf8ToShiftJis(part.string());
  }
  // Bytes are counted after conversion: 259 bytes plus the NUL fill the 260-byte field exactly, so
  // a result of 260 bytes or more is refused.
  if (stored.empty() || stored.size() >= kStoredPathBytes) return std::nullopt;
  return stored;
}

}  // namespace vh::editor
