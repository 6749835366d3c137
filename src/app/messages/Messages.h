// The message-box helpers every part of the application reports through.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace vh::app {

inline constexpr const char* kErrorCaption = "エラー";
inline constexpr const char* kOutOfMemoryText = "メモリが不足しています！";

class Messages {
 public:
  Messages(platform::Platform& platform, std::function<void()> closeOnFailure)
      : platform_(platform), closeOnFailure_(std::move(closeOnFailure)) {}

  // Shows a box over the game window; returns the pressed button's id.
  int ShowMessage(std::string_view text, std::string_view caption,
                  platform::MessageBoxButtons buttons = platform::MessageBoxButtons::Ok,
                  platform::MessageBoxIcon icon = platform::MessageBoxIcon::None);
  void ErrorBox(std::string_view text);
  // Tells the user and closes the application through the normal shutdown.
  void OutOfMemory();

 private:
  platform::Platform& platform_;
  std::function<void()> closeOnFailure_;
};

}  // namespace vh::app
