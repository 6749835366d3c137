// The property page's buttons: the name and message dialogs, the action
// page and entry steps, the copy buffers and the parameter rows.
#pragma once

#include <memory>

#include "editor/CopyBuffers.h"
#include "editor/PageRecords.h"
#include "editor/PropertyPage.h"
#include "editor/scene/Feedback.h"
#include "scene/Modal.h"
#include "scene/SceneContext.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::editor {

class PageController {
 public:
  // `font` sets the dialogs' text; null without a Japanese face.
  PageController(scene::SceneContext& ctx, const Feedback& feedback, PropertyPage& page, draw::SystemFont* font);

  // Presses page button `button` (rename ... full paste, or a parameter
  // row's minus or plus) by `step`; the dialog it opens, if any.
  std::unique_ptr<scene::Modal> Press(int button, int step);

 private:
  std::unique_ptr<scene::Modal> PressRow(int button, int step);
  std::unique_ptr<scene::Modal> OpenRename();
  std::unique_ptr<scene::Modal> OpenMessage();
  PageTarget Target() const { return {ctx_.palette, ctx_.stage.map}; }

  scene::SceneContext& ctx_;
  const Feedback& feedback_;
  PropertyPage& page_;
  draw::SystemFont* font_;
  CopyBuffers copies_;
};

}  // namespace vh::editor
