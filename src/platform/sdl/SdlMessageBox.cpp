/*
 * Shows modal SDL message boxes for two kinds of request, with both going through Show, which
 * returns nothing when SDL cannot show a box. ShowSdlMessageBox turns a button set into SDL
 * buttons whose ids are the result values. It marks which button answers Return and which answers
 * Escape, and maps a box closed without a button to the set's closed result. ShowSdlChoiceBox uses
 * button indexes as ids and passes the -1 of a closed box through unchanged.
 */
#include "platform/sdl/SdlMessageBox.h"

#include <vector>

#include "platform/MessageBoxButtons.h"

namespace vh::platform {
namespace {

Uint32 IconFlag(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::Error:
      return SDL_MESSAGEBOX_ERROR;
    case MessageBoxIcon::Warning:
      return SDL_MESSAGEBOX_WARNING;
    case MessageBoxIcon::Information:
    // A question has no icon of its own in SDL and shows the information icon.
    case MessageBoxIcon::Question:
      return SDL_MESSAGEBOX_INFORMATION;
    case MessageBoxIcon::None:
      break;
  }
  return 0;
}

// Shows the box; the pressed button's id, -1 when the box was closed, or
// nothing when it could not be shown.
std::optional<int> Show(SDL_Window* parent, Uint32 flags, const std::string& caption,
                        const std::string& text, const std::vector<SDL_MessageBoxButtonData>& buttons) {
  SDL_MessageBoxData data{};
  data.flags = flags | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  data.window = parent;
  data.title = caption.c_str();
  data.message = text.c_str();
  data.numbuttons = static_cast<int>(buttons.size());
  data.buttons = buttons.data();
  // Stays -1 when the box is closed without pressing a button.
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return std::nullopt;
  return pressed;
}

}  // namespace

std::optional<int> ShowSdlMessageBox(SDL_Window* parent, const MessageBoxRequest& request) {
  const std::vector<MessageBoxButton> kinds = ButtonsOf(request.buttons);
  const int defaultResult = DefaultResult(request);
  const int closedResult = ClosedResult(request.buttons);
  // Escape answers like closing the box, except where the box has no way out
  // but "yes" or "no".
  const bool escapeAllowed = request.buttons != MessageBoxButtons::YesNo;
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (const MessageBoxButton& kind : kinds) {
    Uint32 flags = 0;
    // The button whose result is the request's default answers Return.
    if (kind.result == defaultResult) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (escapeAllowed && kind.result == closedResult) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({flags, kind.result, kind.label});
  }
  const std::optional<int> pressed = Show(parent, IconFlag(request.icon), request.caption, request.text, buttons);
  if (!pressed) return std::nullopt;
  // A box closed without a button answers as the closed result.
  return *pressed < 0 ? closedResult : *pressed;
}

std::optional<int> ShowSdlChoiceBox(SDL_Window* parent, const ChoiceBoxRequest& request) {
  const int defaultChoice = DefaultChoice(request);
  std::vector<SDL_MessageBoxButtonData> buttons;
  // Each button's id is its index in the request, so the pressed id is the choice itself.
  for (int i = 0; i < static_cast<int>(request.buttons.size()); ++i) {
    Uint32 flags = 0;
    if (i == defaultChoice) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    // If `escapeButton` matches no index, no button is marked for Escape.
    if (i == request.escapeButton) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({flags, i, request.buttons[i].c_str()});
  }
  return Show(parent, 0, request.caption, request.text, buttons);
}

}  // namespace vh::platform
