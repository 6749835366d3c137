// Choosing a file to open or save: what a scene asks for, and the dialog
// that answers it. The dialog is a Modal the scene runs until it finishes;
// it then hands the chosen path (or nothing, when cancelled) to `done`.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scene/Modal.h"

namespace vh::scene {

struct FileChoiceRequest {
  bool save = false;
  std::string title;     // UTF-8
  std::string folder;    // where it starts, as the game names it ("user_data\\rpl3")
  std::string filter;    // the text naming the kinds shown
  std::string patterns;  // ";"-separated, e.g. "rpl3p*;rpl3_*" or "*.rpl3p432"
  std::filesystem::path proposed;  // save: the name offered
  std::string defaultExtension;    // save: added when the name has none
};

using FileChosen = std::function<void(const std::optional<std::filesystem::path>& file)>;
using FileChooser = std::function<std::unique_ptr<Modal>(const FileChoiceRequest& request, FileChosen done)>;

}  // namespace vh::scene
