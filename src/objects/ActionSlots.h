// Building an action slot from its definition (timers, speeds, the warp
// distance) and the facts about action types that the player's and the
// enemies' handlers share.
#pragma once

#include <cstdint>
#include <optional>

#include "base/SoundId.h"
#include "objects/ActionSlot.h"
#include "objects/Units.h"
#include "stage/Definitions.h"

namespace vh::objects {

enum ActionType : int {
  kActionNone = 0,
  kActionShot = 1,
  kActionJump = 2,
  kActionSummonCharacters = 3,
  kActionSummonItems = 4,
  kActionMoveA = 5,
  kActionMoveB = 6,
  kActionAcceleratedMove = 7,
  kActionWarp = 8,
  kActionTransparency = 9,
  kActionTurn = 10,
  kActionSword = 11,
  kActionMoveKeysOff = 12,
  kActionActionKeysOff = 13,
};

// The slot of `def` with its timers filled, idle. The key byte is normalised
// (5..8 become 1..4); `player` chooses the player's jump velocity.
ActionSlot MakeSlot(const stage::ActionDef& def, const Units& units, bool player);

// The sound of a shot action by the shot's graphic; none for a silent one.
std::optional<base::SoundId> ShotSoundOf(int graphic);

// What a creation use sounds like: a shot by its graphic, a summon as a shot.
enum class CreationSound { kByGraphic, kShot };

inline std::optional<base::SoundId> CreationSoundOf(CreationSound kind, const ActionSlot& s) {
  return kind == CreationSound::kByGraphic ? ShotSoundOf(s.def.graphic) : base::SoundId::kShot;
}

// True for the sub-steps of a use on which a repeating action fires: the
// first one and every period after it.
inline bool PeriodDue(const ActionSlot& s) { return s.period > 0 && s.remaining % s.period == 0; }

}  // namespace vh::objects
