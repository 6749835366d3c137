// The name and message dialogs as Modals the editor runs until they finish;
// each hands its Shift-JIS result, or nothing when cancelled, to `done`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "scene/Modal.h"
#include "scene/SceneContext.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::scene {

struct MessageEntry {
  std::string sjis;  // lines joined by "\r\n", each of at most 80 bytes, without the NUL
  bool pause = false;
};

using NameEntered = std::function<void(const std::optional<std::string>& sjis)>;
using MessageEntered = std::function<void(const std::optional<MessageEntry>& entry)>;

// "名前入力（15文字まで）": a name of at most 31 bytes. `font` null: the bitmap font.
std::unique_ptr<Modal> OpenNameDialog(SceneContext& ctx, draw::SystemFont* font, std::string_view initialSjis,
                                      NameEntered done);
// "メッセージ入力": an item's message and its pause check box.
std::unique_ptr<Modal> OpenMessageDialog(SceneContext& ctx, draw::SystemFont* font, std::string_view initialSjis,
                                         bool pause, MessageEntered done);

}  // namespace vh::scene
