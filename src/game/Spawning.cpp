// Creating the objects that actions ask for: shots in their formations,
// summoned characters and items, and sword swings.
#include "game/PlaySession.h"
#include "objects/BlockCollision.h"

namespace vh::game {

void PlaySession::SpawnShots(objects::Character&, const objects::ActionSlot&) {}

void PlaySession::SummonCharacters(objects::Character&, const objects::ActionSlot&) {}

void PlaySession::SummonItems(objects::Character&, const objects::ActionSlot&) {}

void PlaySession::SwingSword(objects::Player&, const objects::ActionSlot&) {}

bool PlaySession::SpawnBlocked(const objects::Character& body) const {
  if (body.PassesBlocks()) return false;
  if (objects::OverlapsBlock(body, world_)) return true;
  const uint32_t flags = world_.activeFlagMask;
  for (const objects::Enemy& e : characters_)
    if (e.IsBlock() && !e.dead && e.Appears(flags) && &e != &body && e.BodyBox().Overlaps(body.BodyBox()))
      return true;
  return false;
}

}  // namespace vh::game
