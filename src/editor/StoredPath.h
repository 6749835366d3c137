// Paths as stage and config files store them: relative to the data folder,
// Windows separators, Shift-JIS.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vh::editor {

// The stored form of a path relative to the data folder; nothing for an
// absolute path, one leaving the folder, or one that does not fit the
// 260-byte fields with its NUL.
std::optional<std::string> StoredPath(const std::filesystem::path& relative);

}  // namespace vh::editor
