/*
 * Wraps a TextEntryDialog in a Modal whose Update runs the dialog once per call. When the dialog
 * answers, the Modal hands the result to a callback and reports itself finished. OpenNameDialog
 * and OpenMessageDialog build the dialog and adapt the result to their own callbacks, turning a
 * cancel into an empty optional.
 */
#include "scene/dialogs/TextEntryModals.h"

#include <utility>

#include "scene/dialogs/TextEntryDialog.h"

namespace vh::scene {
namespace {

class TextEntryModal final : public Modal {
 public:
  using Answer = std::function<void(const TextEntryResult& result)>;

  TextEntryModal(SceneContext& ctx, TextEntryDialog dialog, Answer answer)
      : ctx_(ctx), dialog_(std::move(dialog)), answer_(std::move(answer)) {}

  // True keeps the modal open; false follows the single call of answer_.
  bool Update() override {
    const std::optional<TextEntryResult> result = dialog_.Update(ctx_);
    if (!result) return true;
    answer_(*result);
    return false;
  }

 private:
  // This is held by reference, so the context must outlive the modal.
  SceneContext& ctx_;
  TextEntryDialog dialog_;
  Answer answer_;
};

}  // namespace

std::unique_ptr<Modal> OpenNameDialog(SceneContext& ctx, draw::SystemFont* font, std::string_view initialSjis,
                                      NameEntered done) {
  return std::make_unique<TextEntryModal>(ctx, TextEntryDialog::Name(initialSjis, font),
                                          [done = std::move(done)](const TextEntryResult& result) {
                                            done(result.ok ? std::optional<std::string>(result.sjis) : std::nullopt);
                                          });
}

std::unique_ptr<Modal> OpenMessageDialog(SceneContext& ctx, draw::SystemFont* font, std::string_view initialSjis,
                                         bool pause, MessageEntered done) {
  return std::make_unique<TextEntryModal>(
      ctx, TextEntryDialog::Message(initialSjis, pause, font), [done = std::move(done)](const TextEntryResult& result) {
        done(result.ok ? std::optional<MessageEntry>(MessageEntry{result.sjis, result.pause}) : std::nullopt);
      });
}

}  // namespace vh::scene
