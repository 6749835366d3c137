// Whether a body may stand where a summon or a warp would put it.
#include "game/PlaySession.h"
#include "objects/BlockCollision.h"

namespace vh::game {

bool PlaySession::SpawnBlocked(const objects::Character& body) const {
  if (body.PassesBlocks()) return false;
  if (objects::OverlapsBlock(body, world_)) return true;
  const uint32_t flags = world_.activeFlagMask;
  for (const objects::Enemy& e : population_.Characters())
    if (e.IsBlock() && !e.dead && e.Appears(flags) && &e != &body && e.BodyBox().Overlaps(body.BodyBox()))
      return true;
  return false;
}

}  // namespace vh::game
