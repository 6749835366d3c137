// Choosing a file as the menus and the game ask for it: a chooser opens the
// file dialog as a Modal that the scene runs until it finishes, and then
// hands the chosen path (relative to the data folder inside it), or nothing
// when cancelled, to `done`. Tests put a chooser of their own in its place.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "scene/Modal.h"
#include "scene/SceneContext.h"
#include "scene/dialogs/FileDialog.h"

namespace vh::scene {

using FileChosen = std::function<void(const std::optional<std::filesystem::path>& file)>;
using FileChooser = std::function<std::unique_ptr<Modal>(const FileDialogRequest& request, FileChosen done)>;

// The game's own dialog, drawing names with `font` (null: the bitmap font).
FileChooser MakeFileChooser(SceneContext& ctx, draw::SystemFont* font);

}  // namespace vh::scene
