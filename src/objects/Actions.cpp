/*
 * Runs the player's actions. AddAction turns a definition into a slot and files it in one of five
 * lists, one per key A..D and one automatic. RunPlayerActions then takes every slot through
 * RunSlot each sub-step, with the keys-off slots of all lists first. RunSlot counts the slot's
 * countdown down, lets an idle slot start through TryStart and calls its type's handler with a Use
 * bundle; anything created goes through the ActionHost.
 */
#include "objects/Actions.h"

#include <algorithm>
#include <array>

#include "objects/ActionMoves.h"
#include "objects/ActionSlots.h"
#include "objects/Physics.h"

namespace vh::objects {

namespace {

// The frames between two error sounds.
constexpr int kErrorSoundFrames = 60;

bool ButtonDown(input::StepInput in, int key) {
  return key >= 1 && key <= 4 && ((in.buttons >> (key - 1)) & 1) != 0;
}

struct Use {
  Player& p;
  ActionSlot& slot;
  World& w;
  ActionHost& host;
  input::StepInput& in;  // the sub-step's input, which switching keys off clears
};

// The error sound, at most once per 60 frames.
void ErrorSound(Player& p, World& w) {
  // actionCounter grows once per RunPlayerActions call and restarts here, so the limit is 60 times
  // units.n calls.
  if (p.actionCounter < kErrorSoundFrames * w.units.n) return;
  w.PlaySound(base::SoundId::kError);
  p.actionCounter = 0;
}

void StandingPose(Player& p) {
  if (p.walkPoseFlag) {
    p.anim.SetPose(0);
    p.walkPoseFlag = 0;
  }
}

// The player jump: starts on a fresh press while standing, rises while held up
// to the hold limit, and a release before it cuts the rise to 30 %.
int PlayerJump(Use u) {
  Player& p = u.p;
  ActionSlot& slot = u.slot;
  World& w = u.w;
  // Runs at most once per sub-step: jumpDone stays set until the next RunPlayerActions call, so a
  // second jump slot is skipped.
  if (p.flying || p.jumpDone || slot.remaining < 1) return 0;
  const double jv = slot.speed;
  const int limit = HoldLimit(w.units, jv);
  const int key = slot.def.useKey;
  const bool automatic = key == -2 || key == -1;
  const bool keyDown = ButtonDown(u.in, key);
  const auto rearm = [&p] {
    p.holdCount = 0;
    p.jumpRearmed = 1;
    p.ceilingHit = 0;
  };
  // While held, holdCount counts the sub-steps; reaching the hold limit while rising or riding
  // locks the jump, and within the first units.n sub-steps on the ground the jump takes off.
  if ((automatic || keyDown) && !p.jumpBlocked) {
    p.holdCount += 1;
    if (p.holdCount >= limit && !(p.jumpLocked && !p.riding) && p.jumpRearmed && !p.ceilingHit &&
        (p.vy < 0 || p.riding)) {
      p.jumpRearmed = 0;
      p.jumpLocked = 1;
    } else if (!p.airborne && p.holdCount <= w.units.n && (!p.jumpLocked || p.riding) &&
               p.jumpRearmed && !p.ceilingHit && !p.knocked) {
      p.jumping = 1;
      if (!p.riding) p.vy = jv;
      if (p.riding && w.LastSubStep()) {
        p.riding = 0;
        p.vy = jv * 1.0199999809265137;
      }
      if (w.LastSubStep()) w.PlaySound(base::SoundId::kJump);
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
  // On standing ground an automatic jump rearms each sub-step; once vy is not negative, a key not
  // held ends the use, which always holds for automatic keys.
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

// The action pose of a shot or summon: it shows in pose `pose` and holds the
// other lists' shots and swords back until it ends.
void ShowActionPose(Player& p, const ActionSlot& s, int pose) {
  p.anim.SetPose(pose);
  // The running mark of this list; TryStart reads it, and RunPlayerActions clears all marks when
  // the animation switches.
  p.actionRunning[static_cast<std::size_t>(s.list)] = 1;
  p.walkPoseFlag = 0;
}

// A shot or summon use: on its first sub-step and every period after it the
// action pose, the sound and the creation.
template <CreationSound kSound, void (ActionHost::*kCreate)(Character&, const ActionSlot&)>
int Creation(Use u) {
  if (u.slot.remaining < 1) return 0;
  // remaining starts at the duration, so useDuration 2 with n 1 gives 12 sub-steps and period 6:
  // creation at remaining 12 and 6.
  if (PeriodDue(u.slot)) {
    ShowActionPose(u.p, u.slot, 3);
    if (const auto sound = CreationSoundOf(kSound, u.slot)) u.w.PlaySound(*sound);
    (u.host.*kCreate)(u.p, u.slot);
  }
  u.slot.remaining -= 1;
  return 0;
}

int Move(Use u) {
  RunMoveUse(u.p, u.slot);
  return 0;
}

int AcceleratedMove(Use u) {
  RunAcceleratedMoveUse(u.p, u.slot);
  return 0;
}

int PlayerWarp(Use u) {
  if (u.slot.remaining < 1) return 0;
  if (Warp(u.p, u.slot, u.p, u.w, u.host)) u.w.PlaySound(base::SoundId::kVanish);
  else ErrorSound(u.p, u.w);
  // A warp takes one sub-step; the target is the player, so directions 6..11 count from its own
  // place.
  u.slot.remaining = 0;
  return 0;
}

int Transparency(Use u) {
  RunTransparencyUse(u.p, u.slot, u.w);
  return 0;
}

int Turn(Use u) {
  if (u.slot.remaining < 1) return 0;
  if (PeriodDue(u.slot)) {
    u.p.facing = u.p.facing == 1 ? 0 : 1;
    u.p.savedFacing = u.p.facing;
  }
  u.slot.remaining -= 1;
  return 0;
}

int Sword(Use u) {
  if (u.slot.remaining < 1) return 0;
  if (!u.slot.started) {
    u.slot.started = 1;
    ShowActionPose(u.p, u.slot, 2);
    u.w.PlaySound(base::SoundId::kSword);
    u.host.SwingSword(u.p, u.slot);
  }
  u.slot.remaining -= 1;
  return 0;
}

int MoveKeysOff(Use u) {
  if (u.slot.remaining < 1) return 0;
  Player& p = u.p;
  p.moveKeysOff = 1;
  if (!u.slot.started) {
    u.slot.started = 1;
    p.vx = 0;
    if (p.flying) p.vy = 0;
    StandingPose(p);
    p.facing = p.savedFacing;
    u.in.directions = 0;
  }
  u.slot.remaining -= 1;
  return 0;
}

int ActionKeysOff(Use u) {
  if (u.slot.remaining < 1) return 0;
  u.p.actionKeysOff = 1;
  // Slots run after this one in the same sub-step see no buttons, which is why keys-off slots run
  // in a first pass.
  u.in.buttons = 0;
  u.slot.remaining -= 1;
  return 0;
}

int NoAction(Use) { return 0; }

using Handler = int (*)(Use);
constexpr std::array<Handler, 14> kPlayerActionHandlers{
    NoAction,
    Creation<CreationSound::kByGraphic, &ActionHost::SpawnShots>,
    PlayerJump,
    Creation<CreationSound::kShot, &ActionHost::SummonCharacters>,
    Creation<CreationSound::kShot, &ActionHost::SummonItems>,
    Move,
    Move,
    AcceleratedMove,
    PlayerWarp,
    Transparency,
    Turn,
    Sword,
    MoveKeysOff,
    ActionKeysOff};

Handler HandlerOf(int type) {
  return type >= 0 && type < static_cast<int>(kPlayerActionHandlers.size())
             ? kPlayerActionHandlers[static_cast<std::size_t>(type)]
             : NoAction;
}

bool RunsFirst(const ActionSlot& s) {
  return s.def.actionType == kActionMoveKeysOff || s.def.actionType == kActionActionKeysOff;
}

bool ExclusiveBetweenLists(int type) {
  return type == kActionShot || type == kActionSummonCharacters || type == kActionSword;
}

// The idle slot's trigger: the key (released first after a wait), the
// exclusion of shots and swords between lists, and the hit-point price.
// False when the slot is skipped this sub-step, its handler too.
bool TryStart(Player& p, ActionSlot& s, World& w, input::StepInput in) {
  if (s.list < kAutomaticList) {
    const bool down = ButtonDown(in, s.list + 1);
    if (s.waitRelease) {
      if (down) return false;
      s.waitRelease = 0;
    }
    if (!down) return false;
  }
  // A shot, a character summon or a sword waits while any other list shows its action pose.
  if (ExclusiveBetweenLists(s.def.actionType)) {
    for (int k = 0; k < kPlayerListCount; ++k)
      if (k != s.list && p.actionRunning[static_cast<std::size_t>(k)]) return false;
  }
  // The cost must stay below the hit points: hp 5 refuses a cost of 5 but takes 4.
  if (p.def.hp == kInvincibleHp || s.def.hpCost < p.hpNow) {
    p.ApplyHpChange(-s.def.hpCost);
    s.remaining = s.duration;
    s.countdown = s.interval;
    s.started = 0;
  } else if (s.list < kAutomaticList) {
    ErrorSound(p, w);
  }
  // A refused price still returns true; the handler then runs with nothing remaining and does
  // nothing.
  return true;
}

void RunSlot(Player& p, ActionSlot& s, World& w, ActionHost& host, input::StepInput& in) {
  bool idleCheck = true;
  // While the countdown runs the slot cannot start, though a running use goes on; reaching 0 sets
  // kNoCountdown and allows a start on that same sub-step.
  if (s.countdown != kNoCountdown) {
    s.countdown = std::max(0, s.countdown - 1);
    if (s.countdown == 0) s.countdown = kNoCountdown;
    else idleCheck = false;
  }
  if (idleCheck && s.remaining < 1 && !TryStart(p, s, w, in)) return;
  HandlerOf(s.def.actionType)({p, s, w, host, in});
}

}  // namespace

void AddAction(Player& player, const stage::ActionDef& def, input::StepInput input,
               const Units& units) {
  ActionSlot s = MakeSlot(def, units, true);
  const int key = s.def.useKey;
  // MakeSlot has already turned keys 5..8 into 1..4; any other key is dropped.
  if (key == -2 || key == -1) s.list = kAutomaticList;
  else if (key >= 1 && key <= 4) s.list = key - 1;
  else return;
  auto& slots = player.actionLists[static_cast<std::size_t>(s.list)];
  // Tested on the original key: -2 and 1..4 replace the list, while -1 and 5..8 add to it, e.g.
  // useKey 6 joins list 1 without clearing it.
  if (def.useKey == -2 || (def.useKey >= 1 && def.useKey <= 4)) slots.clear();
  s.waitRelease = ButtonDown(input, key) ? 1 : 0;
  if (def.actionType == kActionJump) s.remaining = 1;
  if (def.actionType == kActionSummonCharacters) s.def.speed = 1;
  // Key lists start at once; the automatic list keeps MakeSlot's countdown as the delay before the
  // first use.
  if (s.list != kAutomaticList) s.countdown = kNoCountdown;
  if (RunsFirst(s)) slots.insert(slots.begin(), s);
  else slots.push_back(s);
}

void RunPlayerActions(Player& p, World& w, ActionHost& host, input::StepInput& in) {
  p.transparentNow = p.moveKeysOff = p.actionKeysOff = p.jumpDone = 0;
  for (const bool firstPass : {true, false})
    for (auto& list : p.actionLists)
      for (ActionSlot& s : list)
        if (RunsFirst(s) == firstPass) RunSlot(p, s, w, host, in);
  p.actionCounter += 1;
  // No jump handler got past its checks this sub-step, so the jump is rearmed.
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
