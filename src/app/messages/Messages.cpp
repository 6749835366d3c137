/*
 * Fills a platform message-box request and returns the platform's pressed-button id. ErrorBox and
 * OutOfMemory are fixed presets of it.
 */
#include "app/messages/Messages.h"

namespace vh::app {

int Messages::ShowMessage(std::string_view text, std::string_view caption,
                          platform::MessageBoxButtons buttons, platform::MessageBoxIcon icon) {
  platform::MessageBoxRequest request;
  request.caption = caption;
  request.text = text;
  request.buttons = buttons;
  request.icon = icon;
  return platform_.ShowMessageBox(request);
}

void Messages::ErrorBox(std::string_view text) {
  ShowMessage(text, kErrorCaption, platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
}

void Messages::OutOfMemory() {
  ErrorBox(kOutOfMemoryText);
  // The close callback runs only after ErrorBox has returned.
  closeOnFailure_();
}

}  // namespace vh::app
