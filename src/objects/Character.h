// A character: the player or an enemy. Adds knock-back, jump state, the block
// contacts of the current sub-step, hit points, the contact guard and the
// contact and hit boxes to the body of a GameObject.
#pragma once

#include <cstdint>
#include <vector>

#include "objects/GameObject.h"
#include "stage/Definitions.h"

namespace vh::objects {

class Item;

inline constexpr int kInvincibleHp = 255;

// What a character's step along one axis tells the frame.
enum class MoveResult {
  kMoved,
  kLeftMap,   // an enemy stopped at a side edge of the map: it is removed
  kFellOut,   // a walking body below the stage: defeated, or the player misses
  kFlewOut,   // a flying enemy at the top or bottom edge of the map: removed
};
inline constexpr int32_t kNoCell = -1;

struct HpBar {
  int32_t timer = 0;  // drawn frames left, the next one included
  double delta = 0;
  double decay = 0;
  int32_t length = 0;
  bool fresh = false;  // set by a change: its first drawing shows it as it was set
};

// Sub-steps left during which another character's body does no contact damage.
struct ContactGuardEntry {
  int32_t otherId = 0;
  int32_t left = 0;
};

class Character : public GameObject {
 public:
  // Read or written for every character in every sub-step; kept together.
  int32_t blockedLeft = 0, blockedRight = 0, blockedUp = 0, blockedDown = 0;
  int32_t dead = 0;
  Box contactBox;
  double prevX = 0, prevY = 0, prevRight = 0, prevBottom = 0;
  std::vector<ContactGuardEntry> contactGuard;

  double knockVx = 0, knockVy = 0;
  int32_t knocked = 0;
  double prevKnockVy = 0;
  int32_t airborne = 1;
  int32_t jumpLocked = 0;
  int32_t jumping = 0;
  int32_t ceilingHit = 0;
  int32_t fallCount = 0;
  int32_t standingOn = kNoCell;    // runtime block cell under the feet
  int32_t deathTimer = 0;
  int32_t riding = 0;
  int32_t ridingId = 0;
  // Set when a platform pushed the body sideways; a walking enemy turns on it.
  int32_t platformPushed = 0;
  // The ridden platform's box when the carrying values were last stored: the
  // rider moves by the platform's displacement since then.
  double rideX = 0, rideY = 0, rideRight = 0, rideBottom = 0;
  int32_t hpNow = 0;
  HpBar hpBar;
  int32_t alwaysTransparent = 0;
  int32_t transparentNow = 0;
  IntRect contactRect, baseContactRect;
  Box hitBox;
  IntRect hitRect, baseHitRect;
  // The definition last: a step reads only its first bytes, and its action
  // table is read when the character is built.
  stage::CharDef def{};

  virtual const Item* CarriedItem() const { return nullptr; }
  virtual int SettleX(World&) { return 0; }
  virtual int SettleY(World&) { return 0; }
  virtual MoveResult MoveX(World&) { return MoveResult::kMoved; }
  virtual MoveResult MoveY(World&) { return MoveResult::kMoved; }
  // Six frames without floor: the player may start a new jump.
  virtual void OnFallTimeout() {}
  // What landing on a platform clears besides the common jump state.
  virtual void OnPlatformLanding() {}

  // Adds `delta` hit points; 1 when they reached 0. Invincible (hp 255) ignores it.
  int ApplyHpChange(int delta);
  void ClearBlocked() { blockedLeft = blockedRight = blockedUp = blockedDown = 0; }
  void SavePosition() { prevX = x; prevY = y; prevRight = right; prevBottom = bottom; }
  void RestorePosition() { x = prevX; y = prevY; right = prevRight; bottom = prevBottom; }
  void UpdateBoxes();
  // Scales body, sprite and rectangles from `oldScale` to `newScale`, keeping
  // the feet and the horizontal centre in place.
  void SetBodyScale(World& world, int newScale, int oldScale);
  virtual void ScaleRects(int scale);
  // Resets knock-back, jump, contacts, riding and the bar, as at construction.
  void ResetCharacterState();
  bool Guarded(int32_t otherId) const;
  void AddGuard(int32_t otherId, int32_t subSteps) { contactGuard.push_back({otherId, subSteps}); }
  // Most characters hold no guard; the common case stays inline.
  void CountDownGuard() {
    if (!contactGuard.empty()) CountDownGuardEntries();
  }

 protected:
  Character() = default;

 private:
  void CountDownGuardEntries();
};

}  // namespace vh::objects
