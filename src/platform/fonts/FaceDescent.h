// How far a face reaches below its baseline at a pixel size (internal to the
// fonts library). The rasteriser rounds the face's descender towards the
// baseline, so a line cut at its height loses the lowest row of the tails of
// g, j, p, q, y and of the underscore; this reads the descender itself and
// rounds it away from the baseline instead.
#pragma once

#include <optional>

#include "platform/fonts/FontLibrary.h"

namespace vh::platform {

// Rows below the baseline at `pixelSize` (the size the rasteriser opens the
// face at: that many points at 72 dpi); nullopt when the face cannot be read
// or has no outlines to scale.
std::optional<int> DesignDescent(const FaceLocation& location, int pixelSize);

}  // namespace vh::platform
