// The sound effects the editor's buttons answer with.
#pragma once

namespace vh::editor {

inline constexpr int kCursorSound = 0;
inline constexpr int kDecideSound = 1;
inline constexpr int kCancelSound = 2;
inline constexpr int kErrorSound = 3;

}  // namespace vh::editor
