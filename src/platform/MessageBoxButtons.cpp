/*
 * Maps each message box kind to its ordered buttons and result ids, and works out the answer a box
 * gives without a click: the default button's result, the result when closed, or a choice box's
 * default index. DefaultResult indexes into the list from ButtonsOf, so a caller's defaultButton
 * counts positions in that order.
 */
#include "platform/MessageBoxButtons.h"

namespace vh::platform {

std::vector<MessageBoxButton> ButtonsOf(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::Ok:
      return {{"OK", kIdOk}};
    case MessageBoxButtons::OkCancel:
      return {{"OK", kIdOk}, {"キャンセル", kIdCancel}};
    case MessageBoxButtons::YesNo:
      return {{"はい", kIdYes}, {"いいえ", kIdNo}};
    case MessageBoxButtons::YesNoCancel:
      return {{"はい", kIdYes}, {"いいえ", kIdNo}, {"キャンセル", kIdCancel}};
  }
  // Reached only for a value outside the enum, which falls back to a single OK button.
  return {{"OK", kIdOk}};
}

int DefaultResult(const MessageBoxRequest& request) {
  const auto buttons = ButtonsOf(request.buttons);
  const bool inRange =
      request.defaultButton >= 0 && request.defaultButton < static_cast<int>(buttons.size());
  // Example: YesNoCancel with defaultButton 2 gives kIdCancel, while defaultButton 5 is out of
  // range and gives kIdYes.
  return buttons[inRange ? request.defaultButton : 0].result;
}

int ClosedResult(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::Ok:
      return kIdOk;
    case MessageBoxButtons::YesNo:
      return kIdNo;
    case MessageBoxButtons::OkCancel:
    case MessageBoxButtons::YesNoCancel:
      return kIdCancel;
  }
  return kIdCancel;
}

int DefaultChoice(const ChoiceBoxRequest& request) {
  if (request.buttons.empty()) return -1;
  const bool inRange =
      request.defaultButton >= 0 && request.defaultButton < static_cast<int>(request.buttons.size());
  return inRange ? request.defaultButton : 0;
}

}  // namespace vh::platform
