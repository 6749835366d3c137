// Characters against the runtime block map: probes along the body's edges,
// pushes back to the nearest cell boundary, landing, ceilings, deadly blocks,
// and bodies destroyed by blocks. Every push tells whether the character
// died or was destroyed.
#pragma once

#include "objects/Character.h"
#include "objects/World.h"

namespace vh::objects {

// What a push against the blocks did to the body.
enum class PushResult { kHeld, kDies };

// The cell under the feet that the player stands on.
int ProbeFeet(const Character& c, const World& w);
// Whether any corner cell of the body is deadly or solid.
bool OverlapsBlock(const Character& c, const World& w);
// With `whole` the body lies inside the whole map, else inside the stage
// area between the stage edges of both camera axes.
bool InsideMap(const GameObject& o, const World& w, bool whole);

PushResult PushLeftSide(Character& c, World& w);
PushResult PushRightSide(Character& c, World& w);
PushResult PushCeiling(Character& c, World& w);
PushResult PushFloor(Character& c, World& w);
void Land(Character& c, World& w);
void HitCeiling(Character& c, World& w);

PushResult BlockPassX(Character& c, World& w);
PushResult BlockPassY(Character& c, World& w);
PushResult RepushX(Character& c, World& w);
PushResult RepushY(Character& c, World& w);

// What the block passes of one update found: whether each pushed nowhere
// without reading a fall-back cell, and where the body stood. The blocks,
// the switch flags and the body's size stay the same for the update, so a
// repush of a body still standing there would probe the same open cells and
// do nothing; it is skipped. The sides are probed down from the top pixel,
// which the vertical moves in between may leave unchanged.
struct OpenEdges {
  bool sidesOpen = false, rowsOpen = false;
  double sidesX = 0, sidesRight = 0;
  int32_t sidesTop = 0;
  double rowsX = 0, rowsRight = 0, rowsY = 0, rowsBottom = 0;
};
PushResult BlockPassX(Character& c, World& w, OpenEdges& open);
PushResult BlockPassY(Character& c, World& w, OpenEdges& open);
PushResult RepushX(Character& c, World& w, const OpenEdges& open);
PushResult RepushY(Character& c, World& w, const OpenEdges& open);

}  // namespace vh::objects
