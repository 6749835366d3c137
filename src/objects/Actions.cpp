#include "objects/Actions.h"

#include <algorithm>
#include <array>

#include "objects/Physics.h"

namespace vh::objects {

namespace {

enum ActionType : int { kJump = 2, kShot = 1, kSummonChar = 3, kSword = 11, kMoveKeysOff = 12,
                        kActionKeysOff = 13 };

bool ButtonDown(const input::InputState& in, int key) {
  return key >= 1 && key <= 4 && ((in.buttons >> (key - 1)) & 1) != 0;
}

// The player jump: starts on a fresh press while standing, rises while held up
// to the hold limit, and a release before it cuts the rise to 30 %.
int PlayerJump(Player& p, ActionSlot& slot, World& w, input::InputState& in) {
  if (p.flying || p.jumpDone || slot.remaining < 1) return 0;
  const Units& u = w.units;
  const double jv = slot.speed;
  const int limit = HoldLimit(u, jv);
  const int key = slot.def.useKey;
  const bool automatic = key == -2 || key == -1;
  const bool keyDown = ButtonDown(in, key);
  const auto rearm = [&p] {
    p.holdCount = 0;
    p.jumpRearmed = 1;
    p.ceilingHit = 0;
  };
  if ((automatic || keyDown) && !p.jumpBlocked) {
    p.holdCount += 1;
    if (p.holdCount >= limit && !(p.jumpLocked && !p.riding) && p.jumpRearmed && !p.ceilingHit &&
        (p.vy < 0 || p.riding)) {
      p.jumpRearmed = 0;
      p.jumpLocked = 1;
    } else if (!p.airborne && p.holdCount <= u.n && (!p.jumpLocked || p.riding) && p.jumpRearmed &&
               !p.ceilingHit && !p.knocked) {
      p.jumping = 1;
      if (!p.riding) p.vy = jv;
      if (p.riding && w.LastSubStep()) {
        p.riding = 0;
        p.vy = jv * 1.0199999809265137;
      }
      if (w.LastSubStep()) w.PlaySound(kSoundJump);
    }
  } else {
    if (p.holdCount > 0 && p.holdCount < limit && !p.jumpLocked && !p.ceilingHit && !p.jumpBlocked &&
        !p.knocked) {
      p.riding = 0;
      if (p.vy < 0) p.vy *= 0.3;
      p.jumpLocked = 1;
    }
    rearm();
  }
  if (p.Stands(w)) {
    if (automatic) {
      rearm();
      p.knocked = 0;
    }
    if (p.vy >= 0) {
      if (!automatic && !keyDown) rearm();
      if (!keyDown) slot.remaining = 0;
    }
  }
  p.jumpDone = 1;
  return 0;
}

int NoAction(Player&, ActionSlot&, World&, input::InputState&) { return 0; }

using Handler = int (*)(Player&, ActionSlot&, World&, input::InputState&);
constexpr std::array<Handler, 14> kPlayerHandlers{
    NoAction, NoAction, PlayerJump, NoAction, NoAction, NoAction, NoAction,
    NoAction, NoAction, NoAction, NoAction, NoAction, NoAction, NoAction};

Handler HandlerOf(int type) {
  return type >= 0 && type < static_cast<int>(kPlayerHandlers.size()) ? kPlayerHandlers[type]
                                                                       : NoAction;
}

void FillTimers(ActionSlot& s, const Units& u) {
  const stage::ActionDef& d = s.def;
  s.interval = d.useInterval * 6 * u.n;
  s.countdown = std::max(0, (d.useInterval - d.timing) * 6) * u.n;
  s.duration = d.useDuration * 6 * u.n;
  s.period = d.useDuration != 0 ? 6 * u.n : 0;
  s.speed = d.speed / u.nd;
  s.maxSpeed = d.maxSpeed / u.nd;
  s.warpDistance = (d.useDuration * 32) / 2;
  if (d.actionType == kJump) s.speed = JumpVelocity(u, d.useDuration, true);
  else if (d.actionType == 5) {
    // A move of no duration has no speed rather than a division by zero.
    s.speed = d.useDuration != 0 ? ((d.impact * 32) / 2) / (d.useDuration * 6.0) / u.nd : 0.0;
  } else if (d.actionType == 7) {
    s.speed = (d.speed / u.nd) / u.nd / 60;
  }
  s.remaining = 0;
}

// The idle slot's trigger: the key, the exclusion of shots and swords between
// lists, and the hit-point price.
void TryStart(Player& p, ActionSlot& s, World& w, const input::InputState& in) {
  if (s.list < kAutomaticList) {
    const bool down = ButtonDown(in, s.list + 1);
    if (s.waitRelease) {
      if (down) return;
      s.waitRelease = 0;
    }
    if (!down) return;
  }
  const int type = s.def.actionType;
  if (type == kShot || type == kSummonChar || type == kSword) {
    for (int k = 0; k < kPlayerListCount; ++k)
      if (k != s.list && p.actionRunning[static_cast<std::size_t>(k)]) return;
  }
  if (p.def.hp == kInvincibleHp || s.def.hpCost < p.hpNow) {
    p.ApplyHpChange(-s.def.hpCost);
    s.remaining = s.duration;
    s.countdown = s.interval;
    s.started = 0;
  } else if (s.list < kAutomaticList && p.actionCounter >= 60 * w.units.n) {
    w.PlaySound(kSoundError);
    p.actionCounter = 0;
  }
}

void RunSlot(Player& p, ActionSlot& s, World& w, input::InputState& in) {
  bool idleCheck = true;
  if (s.countdown != kNoCountdown) {
    s.countdown = std::max(0, s.countdown - 1);
    if (s.countdown == 0) s.countdown = kNoCountdown;
    else idleCheck = false;
  }
  if (idleCheck && s.remaining < 1) TryStart(p, s, w, in);
  HandlerOf(s.def.actionType)(p, s, w, in);
}

bool RunsFirst(const ActionSlot& s) {
  return s.def.actionType == kMoveKeysOff || s.def.actionType == kActionKeysOff;
}

}  // namespace

void AddAction(Player& player, const stage::ActionDef& def, const input::InputState& input,
               const Units& units) {
  int key = def.useKey;
  if (key >= 5 && key <= 8) key -= 4;
  int list;
  if (key == -2 || key == -1) list = kAutomaticList;
  else if (key >= 1 && key <= 4) list = key - 1;
  else return;
  auto& slots = player.actionLists[static_cast<std::size_t>(list)];
  if (def.useKey == -2 || (def.useKey >= 1 && def.useKey <= 4)) slots.clear();
  ActionSlot s;
  s.def = def;
  s.def.useKey = static_cast<int8_t>(key);
  s.list = list;
  FillTimers(s, units);
  s.waitRelease = ButtonDown(input, key) ? 1 : 0;
  if (def.actionType == kJump) s.remaining = 1;
  if (def.actionType == kSummonChar) s.def.speed = 1;
  if (list != kAutomaticList) s.countdown = kNoCountdown;
  if (RunsFirst(s)) slots.insert(slots.begin(), s);
  else slots.push_back(s);
}

void RunPlayerActions(Player& p, World& w, input::InputState& in) {
  p.transparentNow = p.moveKeysOff = p.actionKeysOff = p.jumpDone = 0;
  for (const bool firstPass : {true, false})
    for (auto& list : p.actionLists)
      for (ActionSlot& s : list)
        if (RunsFirst(s) == firstPass) RunSlot(p, s, w, in);
  p.actionCounter += 1;
  if (!p.jumpDone) {
    p.holdCount = 0;
    p.jumpRearmed = 1;
    p.ceilingHit = 0;
  }
  if (p.anim.SwitchesNext()) {
    p.anim.SetPose(0);
    p.actionRunning = {};
  }
}

}  // namespace vh::objects
