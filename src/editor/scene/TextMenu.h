// The editor's small windows over its screen: a vertical menu of text lines
// (after optional title lines) driven by up, down, decide and cancel, or a
// notice that waits for decide.
#pragma once

#include <string>
#include <string_view>

#include "scene/SceneContext.h"

namespace vh::editor {

class TextMenu {
 public:
  enum class Outcome { kNone, kDecided, kCancelled };

  TextMenu() = default;
  // `sjis`: the whole text, lines split by '\n'; the first `titleLines` are
  // not choices. The cursor starts on choice `cursor`.
  TextMenu(std::string_view sjis, int titleLines, int cursor);

  // Moves the cursor (wrapping, with the cursor sound) and reports a decide
  // or cancel press of this frame.
  Outcome Update(scene::SceneContext& ctx);
  // The window centred on the picture, and the cursor unless `withCursor`
  // is off.
  void Draw(scene::SceneContext& ctx, bool withCursor = true) const;

  int Cursor() const { return cursor_; }
  int Choices() const { return lines_ - titleLines_; }

 private:
  std::string text_;
  int titleLines_ = 0;
  int lines_ = 1;
  int columns_ = 1;
  int cursor_ = 0;
};

}  // namespace vh::editor
