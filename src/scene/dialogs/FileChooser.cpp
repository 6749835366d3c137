/*
 * Wraps a FileDialog in a Modal that calls done when the dialog answers and then returns false to
 * end itself; MakeFileChooser builds one such modal per request.
 */
#include "scene/dialogs/FileChooser.h"

#include <utility>

namespace vh::scene {

namespace {

class FileDialogModal final : public Modal {
 public:
  FileDialogModal(SceneContext& ctx, FileDialog dialog, FileChosen done)
      : ctx_(ctx), dialog_(std::move(dialog)), done_(std::move(done)) {}

  bool Update() override {
    const std::optional<FileDialogResult> result = dialog_.Update(ctx_);
    if (!result) return true;
    done_(result->chosen ? std::optional<std::filesystem::path>(result->path) : std::nullopt);
    return false;
  }

 private:
  SceneContext& ctx_;
  FileDialog dialog_;
  FileChosen done_;
};

}  // namespace

FileChooser MakeFileChooser(SceneContext& ctx, draw::SystemFont* font) {
  // Captures ctx by reference, so the context must outlive the chooser and every modal it makes.
  return [&ctx, font](const FileDialogRequest& request, FileChosen done) -> std::unique_ptr<Modal> {
    return std::make_unique<FileDialogModal>(ctx, FileDialog(request, ctx.data, font), std::move(done));
  };
}

}  // namespace vh::scene
