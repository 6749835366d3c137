// The name and message entry dialogs, drawn inside the picture. A scene
// creates one and calls Update once per frame until it answers:
//
//   auto dialog = TextEntryDialog::Name(nameSjis, font);
//   ...each frame:  if (auto done = dialog.Update(ctx)) { if (done->ok) Rename(done->sjis); }
//
// Text comes as typed text (an input method composes Japanese) and is kept
// as Shift-JIS. Backspace removes a character, the arrows move the caret
// (up and down between the lines of a message), Enter is OK and Escape
// cancels. A message breaks a line with Shift+Enter or Ctrl+Enter; Tab moves
// between its text and the pause check box, which Space or a click toggles.
// The pad's buttons do nothing here: letters typed may be assigned to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scene/SceneContext.h"
#include "scene/dialogs/KeyRepeat.h"
#include "scene/dialogs/SjisEditText.h"
#include "scene/dialogs/TextEntryLayout.h"

namespace vh::draw {
class SystemFont;
}

namespace vh::scene {

inline constexpr std::size_t kNameBytes = 31;  // a name table entry less its NUL
inline constexpr std::size_t kMessageLineBytes = 80;
// How stage files keep the lines of a message apart.
inline constexpr std::string_view kMessageLineBreak = "\r\n";

struct TextEntryResult {
  bool ok = false;  // false: cancelled
  // A name of at most kNameBytes, or a message's lines of at most
  // kMessageLineBytes joined by kMessageLineBreak; without a NUL.
  std::string sjis;
  bool pause = false;  // a message's check box
};

// What the drawing keeps in view: the first line shown and the byte column
// the lines are shown from.
struct TextScroll {
  int top = 0;
  std::size_t left = 0;
};

class TextEntryDialog {
 public:
  enum class Kind { kName, kMessage };

  // `sjis` is the text the box starts with (a NUL ends it); `font` draws it,
  // without a usable one the bitmap font shows what it can.
  static TextEntryDialog Name(std::string_view sjis, draw::SystemFont* font);
  static TextEntryDialog Message(std::string_view sjis, bool pause, draw::SystemFont* font);

  // One frame: reads the frame's keys, typed text and mouse, draws the
  // dialog over the back buffer while it stays open, and answers once it is
  // done. The first frame only draws, so the key that opened the dialog does
  // not act in it. While open it marks the frame record: a dialog is open
  // (Escape cancels it rather than ending the game), and while the text has
  // the focus it wants typed text.
  std::optional<TextEntryResult> Update(SceneContext& ctx);

  Kind GetKind() const { return kind_; }
  const TextEntryLayout& Layout() const { return kind_ == Kind::kName ? kNameLayout : kMessageLayout; }
  const SjisEditText& Text() const { return text_; }
  bool Pause() const { return pause_; }
  bool CheckFocus() const { return checkFocus_; }
  int Frame() const { return frame_; }

 private:
  TextEntryDialog(Kind kind, std::string_view sjis, bool pause, draw::SystemFont* font);

  std::optional<TextEntryResult> Handle(SceneContext& ctx, uint16_t pressed, uint16_t acting);
  std::optional<TextEntryResult> HandleMouse(SceneContext& ctx);
  // Edits the text; true when Enter made a new line rather than OK.
  bool Edit(SceneContext& ctx, uint16_t pressed, uint16_t acting);
  void TogglePause(SceneContext& ctx);
  TextEntryResult Finish(SceneContext& ctx) const;

  Kind kind_;
  SjisEditText text_;
  bool pause_;
  draw::SystemFont* font_;
  bool checkFocus_ = false;
  TextScroll scroll_;
  KeyRepeat repeat_;
  uint16_t previousKeys_ = 0;
  int frame_ = 0;
};

}  // namespace vh::scene
