// Draws Escape's question over the picture of the frame it stopped.
#pragma once

#include "app/quit/QuitQuestion.h"
#include "draw/DrawDevice.h"

namespace vh::app {

void DrawQuitQuestion(draw::DrawDevice& dd, const QuitQuestion& question);

}  // namespace vh::app
