// What objects see of the world they move in: units, blocks, camera, switch
// flags and where sounds of this sub-step go. The play session owns it and
// passes it to every operation; objects keep no pointer to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/RangeFallbacks.h"
#include "base/SoundId.h"
#include "objects/BlockMap.h"
#include "objects/CameraAxis.h"
#include "objects/CosineMemo.h"
#include "objects/Units.h"

namespace vh::objects {

struct World {
  Units units;
  BlockMap blocks;
  CameraAxis cameraX;
  CameraAxis cameraY;
  uint32_t activeFlagMask = 0;
  int32_t objectCompat = 0;  // the settings' variant of the enemy slots' start adjustment
  int32_t subStep = 1;       // 1-based within the frame
  int32_t frameSubSteps = 1; // sub-steps of this frame
  mutable base::RangeFallbacks fallbacks;
  mutable CosineMemo cosines;       // a cache of the oscillators: changes no result
  std::vector<base::SoundId> sounds;  // in play order
  std::vector<std::string> debugLog;

  bool LastSubStep() const { return subStep == frameSubSteps; }
  void PlaySound(base::SoundId id) { sounds.push_back(id); }
  int BlockClassAt(int index, int faction) const {
    return blocks.ClassAt(index, faction, activeFlagMask, fallbacks);
  }
};

}  // namespace vh::objects
