// The faces of the editor's screen buttons: the icon that pictures what a
// button does, and the word under the icons of the large ones.
#pragma once

#include <string_view>

#include "draw/EditorIcons.h"
#include "editor/Pen.h"

namespace vh::editor {

// The layer button pictures `layer`.
draw::EditorIcon ButtonIcon(int button, Layer layer);
// Empty for buttons without a word.
std::string_view ButtonLabel(int button);

}  // namespace vh::editor
