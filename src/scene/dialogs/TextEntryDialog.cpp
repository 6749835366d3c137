/*
 * Runs the name and message dialogs frame by frame. Update derives newly pressed keys and
 * repeating keys from the held DirectKey bits. Handle routes them to cancelling, the mouse, the
 * focus, editing or finishing, and SjisEditText holds the text. While no answer is given, Update
 * marks the input record and draws through DrawTextEntryDialog, passing scroll_ so the view
 * persists between frames.
 */
#include "scene/dialogs/TextEntryDialog.h"

#include <cstdint>

#include "input/FrameInput.h"
#include "platform/TextEncoding.h"
#include "scene/dialogs/TextEntryDrawing.h"
#include "sound/SoundEffects.h"
#include "sound/SoundTable.h"

namespace vh::scene {
namespace {

constexpr uint16_t kRepeatingKeys =
    input::kKeyBackspace | input::kKeyLeft | input::kKeyRight | input::kKeyUp | input::kKeyDown;

void Play(SceneContext& ctx, base::SoundId soundId) { sound::PlaySound(ctx.sound, soundId); }

// Typed text without control characters, which no field holds, in Shift-JIS.
std::string TypedSjis(std::string_view utf8) {
  std::string printable;
  for (char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b != 0x7F) printable.push_back(c);
  }
  // An empty result skips the conversion, so Edit then inserts nothing and plays no error.
  return printable.empty() ? std::string() : platform::Utf8ToShiftJis(printable);
}

}  // namespace

TextEntryDialog TextEntryDialog::Name(std::string_view sjis, draw::SystemFont* font) {
  return TextEntryDialog(Kind::kName, sjis, false, font);
}

TextEntryDialog TextEntryDialog::Message(std::string_view sjis, bool pause, draw::SystemFont* font) {
  return TextEntryDialog(Kind::kMessage, sjis, pause, font);
}

// A message edits several lines of kMessageLineBytes each; a name edits one line of kNameBytes, so
// NewLine does nothing for it.
TextEntryDialog::TextEntryDialog(Kind kind, std::string_view sjis, bool pause, draw::SystemFont* font)
    : kind_(kind),
      text_(kind == Kind::kMessage, kind == Kind::kMessage ? kMessageLineBytes : kNameBytes),
      pause_(pause),
      font_(font),
      repeat_(kRepeatingKeys) {
  text_.Set(sjis);
}

std::optional<TextEntryResult> TextEntryDialog::Update(SceneContext& ctx) {
  ++frame_;
  const uint16_t held = ctx.input.directKeys;
  const uint16_t pressed = held & ~previousKeys_;
  // previousKeys_ and repeat_ advance even on the first frame. A key still held from opening the
  // dialog is therefore neither pressed nor acting on the second frame, and it repeats only after
  // KeyRepeat's delay.
  previousKeys_ = held;
  const uint16_t acting = repeat_.Step(held);
  if (frame_ > 1) {
    // Once answered, the frame neither marks the dialog open nor draws it.
    if (std::optional<TextEntryResult> result = Handle(ctx, pressed, acting)) return result;
  }
  ctx.input.dialogOpen = true;
  if (!checkFocus_) ctx.input.textInputWanted = true;
  DrawTextEntryDialog(ctx.draw, ctx.draw.BackBuffer, font_, *this, scroll_);
  return std::nullopt;
}

std::optional<TextEntryResult> TextEntryDialog::Handle(SceneContext& ctx, uint16_t pressed, uint16_t acting) {
  if ((pressed & input::kKeyEscape) != 0) {
    Play(ctx, base::SoundId::kCancel);
    return TextEntryResult{};
  }
  // Escape comes before the mouse, and a click on OK or Cancel comes before any other key of the
  // same frame.
  if (std::optional<TextEntryResult> result = HandleMouse(ctx)) return result;
  if (kind_ == Kind::kMessage && (pressed & input::kKeyTab) != 0) {
    Play(ctx, base::SoundId::kCursor);
    checkFocus_ = !checkFocus_;
    return std::nullopt;
  }
  bool newLine = false;
  if (checkFocus_) {
    if ((pressed & input::kKeySpace) != 0) TogglePause(ctx);
  } else {
    newLine = Edit(ctx, pressed, acting);
  }
  // Enter finishes from either focus, except when Edit turned it into a line break.
  if ((pressed & input::kKeyReturn) != 0 && !newLine) return Finish(ctx);
  return std::nullopt;
}

std::optional<TextEntryResult> TextEntryDialog::HandleMouse(SceneContext& ctx) {
  const input::MouseState& mouse = ctx.input.mouse;
  if (!mouse.leftPressed) return std::nullopt;
  const TextEntryLayout& layout = Layout();
  if (InsideRect(layout.ok, mouse.x, mouse.y)) return Finish(ctx);
  if (InsideRect(layout.cancel, mouse.x, mouse.y)) {
    Play(ctx, base::SoundId::kCancel);
    return TextEntryResult{};
  }
  if (InsideRect(layout.checkArea, mouse.x, mouse.y)) TogglePause(ctx);
  if (InsideRect(layout.field, mouse.x, mouse.y)) checkFocus_ = false;
  return std::nullopt;
}

bool TextEntryDialog::Edit(SceneContext& ctx, uint16_t pressed, uint16_t acting) {
  const std::string typed = TypedSjis(ctx.input.typedText);
  // Typed text goes in before the caret keys of the same frame act; a partly refused insert sounds
  // the error.
  if (!typed.empty() && !text_.Insert(typed)) Play(ctx, base::SoundId::kError);
  if ((acting & input::kKeyBackspace) != 0) text_.Backspace();
  if ((acting & input::kKeyLeft) != 0) text_.Left();
  if ((acting & input::kKeyRight) != 0) text_.Right();
  if ((acting & input::kKeyUp) != 0) text_.Up();
  if ((acting & input::kKeyDown) != 0) text_.Down();
  // Shift and Ctrl count while held, but Enter counts only on the frame it is pressed.
  const bool modified = (ctx.input.directKeys & (input::kKeyShift | input::kKeyCtrl)) != 0;
  if (kind_ != Kind::kMessage || (pressed & input::kKeyReturn) == 0 || !modified) return false;
  text_.NewLine();
  return true;
}

void TextEntryDialog::TogglePause(SceneContext& ctx) {
  Play(ctx, base::SoundId::kCursor);
  pause_ = !pause_;
}

TextEntryResult TextEntryDialog::Finish(SceneContext& ctx) const {
  Play(ctx, base::SoundId::kDecide);
  // Names are one line, so the line break only ever joins a message's lines.
  return {true, text_.Text(kMessageLineBreak), pause_};
}

}  // namespace vh::scene
