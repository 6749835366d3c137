// What the game view draws from besides the play session: how the run was
// started, the values the scene holds, and the few counters the view keeps
// for itself between drawing passes.
#pragma once

#include <cstdint>

#include "game/PlayProgress.h"
#include "lang/Catalogue.h"

namespace vh::draw {
struct SurfaceDesc;
class SystemFont;
}  // namespace vh::draw

namespace vh::game::view {

struct ViewContext {
  explicit ViewContext(const lang::Catalogue& catalogue) : texts(catalogue) {}

  const lang::Catalogue& texts;  // the HUD labels, hints and menus in the player's language
  RunMode mode;
  int32_t bestScore = 0;                          // of the stage file, shown in the edit-menu run
  const draw::SurfaceDesc* background = nullptr;  // the stage's background picture
  draw::SystemFont* messageFont = nullptr;        // null when no face is installed: no message text
};

// Presentation state of the view alone; the simulation never reads it.
struct ViewCounters {
  int32_t carriedMarks = 0;  // 0..95 over the drawing passes
  int32_t cycleCalls = 0;    // colour-cycling calls
  int32_t cyclePhase = 0;    // 0..7
};

// Which pass draws: the play state's, or any other state's (which may hide
// the stage behind the pause menu).
struct ViewPass {
  bool play = false;
  bool stageHidden = false;
};

}  // namespace vh::game::view
