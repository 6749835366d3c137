// A shot's own life: building it from its action, its lifetime, the behaviour
// of its movement type, its moves and the tests that end it. The lists that
// hold shots belong to the play session.
#pragma once

#include <cstdint>

#include "objects/Character.h"
#include "objects/Player.h"
#include "objects/Shot.h"
#include "objects/World.h"
#include "stage/Definitions.h"

namespace vh::objects {

// Shot movement types of ShotDef::moveType.
enum ShotMove : int { kShotStraight = 0, kShotAimOnce = 1, kShotWaveUp = 2, kShotWaveDown = 3,
                      kShotFalling = 4 };
inline constexpr int kFormationFan = 2;
inline constexpr int kActionSword = 11;

// The scale of a shot's body and of its spawn descriptor: a scale below 1
// (damaged data) is normal size.
int ShotScale(const stage::ActionDef& def);

// Body, sprite, faction, position and velocity of a new shot or sword swing;
// (vx, vy) in pixels per sub-step. The hit list starts empty.
void InitShot(Shot& shot, int32_t id, const Character& owner, const stage::ActionDef& def, double x,
              double y, double vx, double vy);
// The rest of a fired shot: map clamps, velocity from pixels per frame to
// pixels per sub-step, lifetime and the pierce flags.
void FinishFiredShot(Shot& shot, const World& world, int frameRate);
// Sub-steps a shot lives for its reach (0 = unlimited); a shot that would
// not live a whole frame is slowed or sped so that it covers its reach in one.
void SetShotLifetime(Shot& shot, const Units& units, int frameRate);

// x < 0 goes to 0, a right edge past the map goes back inside.
void ClampShotX(Shot& shot, const World& world);
// Where a sword swing stands beside its owner for its age.
void PlaceSword(Shot& sword, const Player& owner, const World& world);

// The behaviour of one sub-step; false when the shot's lifetime is over.
bool ShotThink(Shot& shot, const Player& player, const World& world);
void ShotMoveY(Shot& shot, const World& world);
void ShotMoveX(Shot& shot, const World& world);
// A shot far enough out of view, or at the map border, is gone.
bool ShotOutOfReach(const Shot& shot, const World& world);
// A projectile that does not pierce blocks ends in a solid or deadly cell.
bool ShotHitsBlock(const Shot& shot, const World& world);

}  // namespace vh::objects
