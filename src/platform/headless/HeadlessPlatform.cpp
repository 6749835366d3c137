/*
 * Implements Platform with no window. Time moves only through SleepMs. Present stores the picture,
 * counts the frame and applies the script changes due by the new count. Events pass through a
 * mutex-guarded queue, so PostEvent may come from other threads. Message boxes print to the given
 * stream and return their default answer.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/MessageBoxButtons.h"

namespace vh::platform {

HeadlessPlatform::HeadlessPlatform(InputScript script, std::ostream& messages)
    : script_(std::move(script)), messages_(messages) {
  // The "window" counts as focused from the start, so the program runs frames.
  queue_.push_back({EventType::Activated, 0});
  // Applies the changes scheduled for frame 0 before the first Present.
  ApplyScript();
}

uint32_t HeadlessPlatform::NowMs() { return now_; }

void HeadlessPlatform::SleepMs(uint32_t ms) { now_ += ms; }

bool HeadlessPlatform::OpenWindow(const WindowConfig& config, std::string&) {
  config_ = config;
  windowOpen_ = true;
  return true;
}

bool HeadlessPlatform::Present(const uint32_t* pixels) {
  // A null picture still counts as a frame but leaves LastFrame unchanged.
  if (pixels != nullptr) lastFrame_.assign(pixels, pixels + kPictureWidth * kPictureHeight);
  ++frameCount_;
  ApplyScript();
  return false;
}

void HeadlessPlatform::ApplyScript() {
  // Changes are consumed in list order, and the loop stops at the first change whose frame lies
  // ahead. A later-listed change with an earlier frame therefore waits behind it.
  while (nextChange_ < script_.changes.size() &&
         script_.changes[nextChange_].frame <= frameCount_) {
    const ScriptChange& change = script_.changes[nextChange_++];
    if (change.kind == ScriptChange::Kind::Mouse) {
      mouse_ = change.mouse;
      continue;
    }
    if (change.kind == ScriptChange::Kind::Text) {
      typedText_ += change.text;
      continue;
    }
    // A key change lists the whole set of keys held from now on; any key it omits counts as
    // released.
    std::array<uint8_t, keys::kScancodeCount> held{};
    for (int scancode : change.scancodes) held[scancode] = 1;
    // A key that becomes held is also a key press, as on a real keyboard.
    std::lock_guard lock(queueMutex_);
    for (int scancode = 0; scancode < keys::kScancodeCount; ++scancode) {
      // Only keys newly held that map to a virtual key queue a KeyDown; keys held already do not
      // repeat it.
      if (held[scancode] == 0 || keyState_[scancode] != 0) continue;
      if (const int vk = keys::VirtualKeyOfScancode(scancode); vk != 0)
        queue_.push_back({EventType::KeyDown, vk});
    }
    keyState_ = held;
  }
}

bool HeadlessPlatform::PollEvent(Event& event) {
  std::lock_guard lock(queueMutex_);
  if (queue_.empty()) return false;
  event = queue_.front();
  queue_.pop_front();
  return true;
}

void HeadlessPlatform::PostEvent(const Event& event) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(event);
}

bool HeadlessPlatform::IsKeyDown(int virtualKey) const {
  return keys::IsVirtualKeyDown(keyState_, virtualKey);
}

bool HeadlessPlatform::ReadJoystick(int, JoystickReading&) { return false; }

int HeadlessPlatform::ShowMessageBox(const MessageBoxRequest& request) {
  messages_ << request.caption << ": " << request.text << '\n' << std::flush;
  return DefaultResult(request);
}

int HeadlessPlatform::ShowChoiceBox(const ChoiceBoxRequest& request) {
  messages_ << request.caption << ": " << request.text << '\n' << std::flush;
  return DefaultChoice(request);
}

}  // namespace vh::platform
