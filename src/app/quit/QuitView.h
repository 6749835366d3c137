// Draws Escape's question over the picture of the frame it stopped.
#pragma once

#include "app/quit/QuitQuestion.h"
#include "draw/DrawDevice.h"
#include "lang/Catalogue.h"

namespace vh::app {

void DrawQuitQuestion(draw::DrawDevice& dd, const QuitQuestion& question, const lang::Catalogue& texts);

}  // namespace vh::app
