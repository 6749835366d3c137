// The enemies' action slots: building them with the start adjustment, the
// per-sub-step scan with the slot's own territory test, and the handlers.
#include <algorithm>
#include <array>

#include "objects/ActionMoves.h"
#include "objects/ActionSlots.h"
#include "objects/Actions.h"
#include "objects/Construction.h"
#include "objects/Oscillators.h"
#include "objects/Territory.h"

namespace vh::objects {

namespace {

// The attack pose: cell 0 is the wind-up, cell 1 the attack.
constexpr int32_t kAttackPose = 2;
// The enemy's shot sound is heard off screen while the player is this close
// in front of it.
constexpr int32_t kHearingRange = 1280;
// Movement types whose state a turn mirrors.
enum MoveType : int {
  kBackAndForthX = 3,
  kWaveX = 4,
  kBackAndForthY = 6,
  kWaveY = 7,
  kCircle = 8,
};

bool Present(const stage::ActionDef& d) {
  return d.actionType != kActionNone || (d.useKey != 0 && d.useKey != -1);
}

bool Attacks(int type) {
  return type == kActionShot || type == kActionSummonCharacters || type == kActionSummonItems;
}

// Lets an attack slot of a new enemy start part of the way into its timers.
void AdjustStart(ActionSlot& s, const World& w) {
  const int32_t t = w.units.n30;
  const int32_t before = s.countdown;
  s.countdown -= t;
  if (s.countdown >= 0) return;
  if (w.objectCompat == 0) {
    s.ready = 0;
    s.remaining = s.duration + before;
    s.countdown = s.interval - t;
    if (s.interval < t && s.def.timing >= s.def.useInterval) s.extraDelay = -6 * w.units.n;
  } else {
    const int32_t c = s.countdown;
    s.remaining -= c;
    s.countdown = std::max(0, s.interval - c);
  }
}

struct Use {
  Enemy& e;
  ActionSlot& slot;
  Player& p;
  World& w;
  ActionHost& host;
};

bool EnemyStands(const Enemy& e, const World& w) {
  return e.riding || (e.standingOn != kNoCell && w.BlockClassAt(e.standingOn, e.faction) != kPassable);
}

// Shows the attack pose with its first cell cut to the wind-up still left
// before the first shot.
void AttackPose(Enemy& e, const ActionSlot& s, const Units& u) {
  if (e.anim.pose == kAttackPose) return;
  e.anim.SetPose(kAttackPose);
  e.anim.tick += (u.n30 - s.remaining + s.duration) / u.n;
}

// On screen, or off screen with the player close in front.
bool Heard(const Use& u) {
  if (u.e.active) return true;
  int32_t once = 0;
  return TerritoryMet(u.e, u.p, kHearingRange, TerritoryKind::kInFront, once);
}

// Shots and summons: the wind-up, then the creation on the first sub-step of
// the use proper and every period after it; the hit points are paid at the
// start of the use proper.
template <CreationSound kSound, void (ActionHost::*kCreate)(Character&, const ActionSlot&)>
int Attack(Use u) {
  ActionSlot& s = u.slot;
  if (s.remaining < 1) return 0;
  AttackPose(u.e, s, u.w.units);
  int result = 0;
  if (s.remaining <= s.duration) {
    if (PeriodDue(s)) {
      const auto sound = CreationSoundOf(kSound, s);
      if (sound && Heard(u)) u.w.PlaySound(*sound);
      (u.host.*kCreate)(u.e, s);
    }
    if (s.remaining == s.duration) result = u.e.ApplyHpChange(-s.def.hpCost);
  }
  s.remaining -= 1;
  return result;
}

int EnemyJump(Use u) {
  Enemy& e = u.e;
  if (e.vy < 0 || !EnemyStands(e, u.w)) return 0;
  e.ceilingHit = 0;
  const bool timeLeft = u.slot.remaining > 0;
  u.slot.remaining = 0;
  e.jumpState = 1;
  if (timeLeft && !e.airborne && !e.knocked) {
    e.vy = u.slot.speed;
    e.jumping = e.jumpLocked = 1;
    e.riding = 0;
  }
  return 0;
}

int Move(Use u) {
  RunMoveUse(u.e, u.slot);
  return 0;
}

int AcceleratedMove(Use u) {
  RunAcceleratedMoveUse(u.e, u.slot);
  return 0;
}

int EnemyWarp(Use u) {
  if (u.slot.remaining < 1) return 0;
  if (Warp(u.e, u.slot, u.p, u.w, u.host)) u.w.PlaySound(base::SoundId::kVanish);
  u.slot.remaining = 0;
  return 0;
}

int Transparency(Use u) {
  RunTransparencyUse(u.e, u.slot, u.w);
  return 0;
}

// A circling enemy turns by reflecting both phases into the quarter that
// runs the other way round.
void MirrorCircle(Enemy& e, const Units& u) {
  const int32_t q = 90 * u.n;
  int32_t& p = e.phase;
  int32_t& m = e.motionState;
  if ((p >= 0 && p < q) || (p >= 3 * q && p < 4 * q)) {
    p = 4 * q - p;
    e.motionDirX = -e.motionDirX;
    m = 2 * q - m;
    e.motionDirY = -e.motionDirY;
  } else if (p >= q && p < 2 * q) {
    p = 2 * q - p;
    m = 2 * q - m;
    e.motionDirY = -e.motionDirY;
  } else if (p >= 2 * q && p < 3 * q) {
    p = 4 * q - p;
    e.motionDirX = -e.motionDirX;
    m = 4 * q - m;
  }
  e.enemySpeed = -e.enemySpeed;
}

// The movement state after a turn, so that the movement goes on backwards
// from where it was. Vertical velocities are set only for flying enemies,
// as their movement does.
void MirrorMovement(Enemy& e, const World& w) {
  const Units& u = w.units;
  const int sign = e.FacingSign();
  const auto wave = [&] {
    e.phase = (e.def.speed + 180 * u.n) * 2 - e.phase;
    return sign * WaveVelocity(u, w.cosines, e.motionLength, 2, e.phase, e.def.speed, 0) * e.enemySpeed;
  };
  switch (e.def.moveType) {
    case kBackAndForthX:
      e.motionState = e.motionLength - e.motionState + 1;
      e.vx = sign * e.enemySpeed;
      break;
    case kBackAndForthY:
      e.motionState = e.motionLength - e.motionState + 1;
      if (e.flying) e.vy = sign * e.enemySpeed;
      break;
    case kWaveX: e.vx = wave(); break;
    case kWaveY: {
      const double v = wave();
      if (e.flying) e.vy = v;
      break;
    }
    case kCircle: MirrorCircle(e, u); break;
    default: break;
  }
}

int Turn(Use u) {
  if (u.slot.remaining < 1) return 0;
  if (PeriodDue(u.slot)) {
    u.e.facing = u.e.facing == 1 ? 0 : 1;
    MirrorMovement(u.e, u.w);
  }
  u.slot.remaining -= 1;
  return 0;
}

int NoAction(Use) { return 0; }

using Handler = int (*)(Use);
constexpr std::array<Handler, 12> kEnemyActionHandlers{
    NoAction,
    Attack<CreationSound::kByGraphic, &ActionHost::SpawnShots>,
    EnemyJump,
    Attack<CreationSound::kShot, &ActionHost::SummonCharacters>,
    Attack<CreationSound::kShot, &ActionHost::SummonItems>,
    Move,
    Move,
    AcceleratedMove,
    EnemyWarp,
    Transparency,
    Turn,
    NoAction};

Handler HandlerOf(int type) {
  return type >= 0 && type < static_cast<int>(kEnemyActionHandlers.size())
             ? kEnemyActionHandlers[static_cast<std::size_t>(type)]
             : NoAction;
}

// A ready, idle slot starts a use. Attacks pay later, in their handler; the
// first jump is free. 1 when the price took the last hit points.
int StartUse(Enemy& e, ActionSlot& s, const Units& u) {
  s.ready = 0;
  const int type = s.def.actionType;
  int result = 0;
  if (Attacks(type)) {
    s.remaining = s.duration + std::min(s.interval, u.n30) + s.extraDelay;
    s.extraDelay = 0;
  } else if (type != kActionJump || e.jumpState != 0) {
    result = e.ApplyHpChange(-s.def.hpCost);
  }
  if (!Attacks(type)) s.remaining = s.duration;
  s.countdown = s.interval;
  return result;
}

// The use goes on while it lasts; otherwise the slot's territory decides.
bool SlotHolds(const Enemy& e, const Player& p, ActionSlot& s) {
  if (s.remaining > 0 && s.territoryMet) return true;
  s.territoryMet = TerritoryMet(e, p, s.territoryRange, s.territoryKind, s.territoryLatched) ? 1 : 0;
  return s.territoryMet != 0;
}

}  // namespace

void BuildEnemyActions(Enemy& e, const World& w) {
  e.enemyActions.clear();
  for (const stage::ActionDef& d : e.def.actions) {
    if (!Present(d)) continue;
    ActionSlot s = MakeSlot(d, w.units, false);
    s.list = kAutomaticList;
    const Territory t = DecodeEnemyTerritory(d.territory);
    s.territoryKind = t.kind;
    s.territoryRange = t.range;
    if (Attacks(d.actionType)) AdjustStart(s, w);
    e.enemyActions.push_back(s);
  }
}

int RunEnemyActions(Enemy& e, Player& p, World& w, ActionHost& host) {
  int result = 0;
  for (ActionSlot& s : e.enemyActions) {
    if (!SlotHolds(e, p, s)) continue;
    if (!s.ready) {
      s.countdown = std::max(0, s.countdown - 1);
      if (s.countdown <= 0) s.ready = 1;
    }
    if (s.ready && s.remaining < 1 && StartUse(e, s, w.units) != 0) result = 1;
    if (HandlerOf(s.def.actionType)({e, s, p, w, host}) != 0) result = 1;
  }
  if (e.anim.SwitchesNext() && e.anim.pose == kAttackPose) e.anim.SetPose(e.flying ? 0 : 1);
  return result;
}

}  // namespace vh::objects
