// What a scene reaches, passed down by reference (there are no globals). A
// scene sees the devices only through this frame's input record and has no
// clock, so everything it does follows from its input and can be replayed.
#pragma once

#include <functional>

#include "scene/SceneGlobals.h"

namespace vh::lang {
class Catalogue;
}
namespace vh::platform {
class Diagnostics;
}
namespace vh::base {
struct DataFolder;
class RangeFallbacks;
}  // namespace vh::base
namespace vh::draw {
struct DrawDevice;
}
namespace vh::input {
struct FrameInput;
struct MenuCursor;
}  // namespace vh::input
namespace vh::sound {
class SoundSystem;
}
namespace vh::stage {
struct Stage;
struct Palette;
}  // namespace vh::stage

namespace vh::scene {

// Why a scene asks the program to close: the user quit, or a failure the
// user has been told of (the program then ends with a failure status).
enum class CloseReason { kQuit, kFailure };

struct SceneContext {
  draw::DrawDevice& draw;
  sound::SoundSystem& sound;
  input::FrameInput& input;       // the scene filters it (edges, repeat)
  input::MenuCursor& menuCursor;  // the menus' cursor memory
  const base::DataFolder& data;
  stage::Stage& stage;  // the one current stage and palette
  stage::Palette& palette;
  SceneGlobals& globals;  // the scene switch
  int& frameRate;         // FrameRate: the game sets its stage's rate while it plays
  platform::Diagnostics& diagnostics;  // report lines, debug log, error boxes
  base::RangeFallbacks& rangeFallbacks;  // counts list indexes answered with element 0
  const lang::Catalogue& texts;          // the program's own texts in the chosen language
  std::function<void(CloseReason)> requestClose;  // the orderly shutdown through the main loop
};

}  // namespace vh::scene
