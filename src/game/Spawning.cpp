// Whether a body may stand where a summon or a warp would put it.
#include "game/Spawner.h"
#include "objects/BlockCollision.h"

namespace vh::game {

bool Spawner::SpawnBlocked(const objects::Character& body) const {
  if (body.PassesBlocks()) return false;
  if (objects::OverlapsBlock(body, t_.world)) return true;
  const uint32_t flags = t_.world.activeFlagMask;
  for (const objects::Enemy& e : t_.population.Characters())
    if (e.IsBlock() && !e.dead && e.Appears(flags) && &e != &body && e.BodyBox().Overlaps(body.BodyBox()))
      return true;
  return false;
}

}  // namespace vh::game
