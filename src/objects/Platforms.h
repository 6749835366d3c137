// A moving body against the platform characters: which side of it a platform
// touches, where it is set back to, when it lands and rides, and when it is
// crushed between platforms.
#pragma once

#include "objects/Character.h"
#include "objects/PlatformSet.h"
#include "objects/World.h"

namespace vh::objects {

// What the platforms did to a body: nothing lasting, or crushed it.
enum class PlatformResult { kNone, kCrushed };

// Runs after the body's vertical block collision; crushed when the
// body is crushed (the player misses, a character is defeated).
PlatformResult PlatformCollision(Character& c, World& w, const PlatformSet& platforms);

// The second look along one axis (`vertical` or horizontal) when a push along
// the other was refused: the body is set back out of the platforms touching
// its edge lines on that axis.
void ResolveAxis(Character& c, World& w, const PlatformSet& platforms, bool vertical);

}  // namespace vh::objects
