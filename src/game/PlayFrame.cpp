// One displayed frame of the play state: input housekeeping, pause, the
// timer, the logic sub-steps in their fixed order, and the bookkeeping of the
// drawing pass (animations, defeat animations, what follows a miss).
#include <algorithm>

#include "game/DrawPass.h"
#include "game/Interactions.h"
#include "game/PlaySession.h"
#include "objects/Actions.h"
#include "objects/BlockCollision.h"
#include "objects/Controls.h"
#include "objects/Physics.h"
#include "objects/Platforms.h"
#include "stage/StageSettings.h"

namespace vh::game {

using base::SoundId;

namespace {

bool OverlapsView(double low, double high, double pos, int view) { return high >= pos && pos + view > low; }

// The conditions of the wake check that do not depend on the other characters.
// Only a character that acted can be jumping, and acting sets `awake`, so a
// sleeper is ruled out by the fields next to `awake` alone.
bool MayWake(const objects::Enemy& e) {
  return e.inViewNow || e.groupMask != 0 || (e.awake && !e.flying && (e.jumping || e.airborne));
}

}  // namespace

bool PlaySession::TickTime() {
  if (state_.timeLeft == stage::kUnlimitedTime) return false;
  state_.secondCounter += 1;
  if (state_.secondCounter < kSecondFrames) return false;
  state_.secondCounter = 0;
  state_.timeLeft = std::min(stage::kMaxTimeLimit, state_.timeLeft - 1);
  if (state_.timeLeft > 0) return false;
  state_.timeLeft = 0;
  return true;
}

void PlaySession::Act(Result result, FrameResult& out) {
  out.result = result;
  out.endedEarly = true;
  if (result == Result::kClear) {
    out.next = NextState::kClear;
  } else if (result == Result::kMessage) {
    out.next = NextState::kMessage;
  } else if (result == Result::kMiss) {
    state_.world.PlaySound(SoundId::kScream);
    state_.player.dead = 1;
  }
}

// Steps 2 to 4 of a sub-step in one pass over the characters: each step acts
// on one character alone, so merging them keeps the result.
void PlaySession::PrepareObjects() {
  const objects::CameraAxis &cx = state_.world.cameraX, &cy = state_.world.cameraY;
  const uint32_t flags = state_.world.activeFlagMask;
  state_.player.CountDownGuard();
  state_.player.active = 1;
  state_.groupsInView = 0;
  blockCandidates_.clear();
  otherCandidates_.clear();
  state_.platforms.Clear();
  for (const auto it : state_.population.Order()) {
    objects::Enemy& e = *it;
    e.CountDownGuard();
    if (e.IsBlock()) state_.platforms.Add(&e);
    if (e.Appears(flags)) {
      const bool inX = OverlapsView(e.x, e.right, cx.pos, cx.view);
      const bool inY = OverlapsView(e.y, e.bottom, cy.pos, cy.view);
      e.active = inX && inY;
      e.inViewNow = (e.ignoreViewX || inX) && (e.ignoreViewY || inY);
      if (e.inViewNow) state_.groupsInView |= e.groupMask;
    } else {
      e.active = e.inViewNow = 0;
    }
    if (!e.dead && MayWake(e)) (e.IsBlock() ? blockCandidates_ : otherCandidates_).push_back(it);
    e.ClearBlocked();
    e.SavePosition();
  }
  for (objects::Item& item : state_.items) item.active = item.Appears(flags) && item.InView(state_.world);
  for (objects::Shot& s : state_.player.playerShots) s.active = s.InView(state_.world);
  for (objects::Shot& s : state_.shots.CharacterShots()) s.active = s.InView(state_.world);
  state_.player.ClearBlocked();
  state_.player.SavePosition();
  state_.player.savedFacing = state_.player.facing;
}

// `input` carries over from sub-step to sub-step of a live frame, with the
// keys an action switched off cleared; a replay gives each its own record.
bool PlaySession::RunSubStep(int subStep, input::StepInput& input, SubStepSource* replay,
                             FrameResult& out) {
  state_.world.subStep = subStep;
  if (replay != nullptr) {
    const std::optional<input::StepInput> recorded = replay->Next();
    if (!recorded) {
      out.next = NextState::kFadeOut;
      out.endedEarly = true;
      return false;
    }
    input = *recorded;
  }
  out.subStepInputs.push_back(input);
  PrepareObjects();
  state_.world.cameraX.Scroll();
  state_.world.cameraY.Scroll();
  const auto step = [&](Result result) {
    if (result != Result::kNone) Act(result, out);
    return result == Result::kNone;
  };
  if (!state_.player.dead && !step(UpdateCharacters(true, input))) return false;
  state_.platforms.Refresh();
  if (!state_.player.dead && !step(UpdatePlayer(input))) return false;
  if (!state_.player.dead && !step(UpdateCharacters(false, input))) return false;
  if (!state_.player.dead) UpdateShots(state_.player.playerShots);
  UpdateShots(state_.shots.CharacterShots());
  if (!state_.player.dead && !step(ShotsAgainstObjects(input))) return false;
  TrimLists();
  if (!state_.player.dead && !step(Interactions(state_, progress_->stage, input).PlayerAgainstItems())) return false;
  return true;
}

input::StepInput PlaySession::KeysAllowed(input::StepInput held) const {
  if (state_.player.moveKeysOff) held.directions = 0;
  if (state_.player.actionKeysOff) held.buttons = 0;
  return held;
}

void PlaySession::BeginFrame(input::StepInput& held) {
  held = KeysAllowed(held);
  state_.world.sounds.clear();
  state_.world.debugLog.clear();
  state_.newModalTexts.clear();
  state_.newPopupText.reset();
  if (held.buttons == 0) state_.suppressButtons = 0;
  else if (state_.suppressButtons) held.buttons = 0;
}

FrameResult PlaySession::SkipFrame(input::StepInput held) {
  BeginFrame(held);
  state_.world.frameSubSteps = state_.world.units.n;
  FrameResult out;
  out.endedEarly = true;
  return out;
}

FrameResult PlaySession::RunPlayFrame(input::StepInput input, SubStepSource* replay) {
  FrameResult out;
  BeginFrame(input);
  state_.frameCount += 1;
  bool running = true;
  if (TickTime() && !state_.player.dead) {
    Act(Result::kMiss, out);
    running = false;
  }
  state_.world.frameSubSteps = state_.world.units.n;
  for (int s = 1; running && s <= state_.world.units.n; ++s) running = RunSubStep(s, input, replay, out);
  if (running) FinishFrame(input, out);
  out.sounds = std::move(state_.world.sounds);
  state_.world.sounds.clear();
  out.debugLines = std::move(state_.world.debugLog);
  state_.world.debugLog.clear();
  out.modalTexts = std::move(state_.newModalTexts);
  out.popupText = std::move(state_.newPopupText);
  return out;
}

Result PlaySession::UpdatePlayer(input::StepInput& input) {
  objects::Player& p = state_.player;
  objects::World& w = state_.world;
  objects::RunPlayerControls(p, w, input);
  objects::RunPlayerActions(p, w, spawner_, input);
  objects::RunBlockEffect(p, w);
  if (p.riding) objects::FollowRidden(p, state_.platforms);
  p.MoveX(w);
  objects::ScreenWallX(p, w);
  if (objects::BlockPassX(p, w) == objects::PushResult::kDies) return Result::kMiss;
  objects::ScreenWallX(p, w);
  objects::ApplyGravity(p, w.units);
  if (p.MoveY(w) == objects::MoveResult::kFellOut) return Result::kMiss;
  if (objects::ScreenWallY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::BlockPassY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::ScreenWallY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::PlatformCollision(p, w, state_.platforms) == objects::PlatformResult::kCrushed && !p.dead) {
    w.debugLog.emplace_back("Dead1");
    return Result::kMiss;
  }
  const Result contact = Interactions(state_, progress_->stage, input).BodyContact();
  if (contact == Result::kMiss) return Result::kMiss;
  if (PlayerSquash() != Result::kNone) return Result::kMiss;
  objects::DecayImpact(p, w.units);
  // The characters that act after the player test their territories against
  // where it is drawn now.
  p.ComputePlayerScreenRect(w);
  return contact;
}

// A body pushed from both sides in one sub-step is crushed: it goes back to
// where the sub-step began and the player misses.
Result PlaySession::PlayerSquash() {
  objects::Player& p = state_.player;
  if ((p.blockedLeft || p.blockedRight) && objects::RepushX(p, state_.world) == objects::PushResult::kDies)
    return Result::kMiss;
  if ((p.blockedUp || p.blockedDown) && objects::RepushY(p, state_.world) == objects::PushResult::kDies)
    return Result::kMiss;
  if ((p.blockedLeft && p.blockedRight) || (p.blockedUp && p.blockedDown)) {
    state_.world.debugLog.push_back("Yasiyu.LRUD = " + std::to_string(p.blockedLeft) + "," +
                              std::to_string(p.blockedRight) + "," + std::to_string(p.blockedUp) +
                              "," + std::to_string(p.blockedDown));
    p.RestorePosition();
    state_.world.debugLog.emplace_back("Dead4");
    return Result::kMiss;
  }
  return Result::kNone;
}

void PlaySession::TrimLists() {
  Population& population = state_.population;
  while (population.Characters().size() > kListCap) EraseCharacter(population, state_.platforms, population.Last());
  state_.shots.Trim(state_.player.playerShots);
}

// What the drawing pass decides: animations advance, hit-point bars run down,
// defeat animations run out, and a dead player's ends in a retry or the game
// over. The view draws the state this leaves, by the rules of DrawPass.h.
void PlaySession::FinishFrame(input::StepInput input, FrameResult& out) {
  CountPopupFrame();
  if (state_.timeLeft > 0 && state_.timeLeft < 21 && state_.secondCounter == 0)
    state_.world.PlaySound(base::SoundId::kCountdown);
  FinishCharacters();
  RunDownShownBars();
  for (objects::Item& item : state_.items)
    if (item.active && item.itemDef.transparent != 1) item.anim.Advance();
  for (objects::Shot& s : state_.player.playerShots)
    if (ShowsShot(s, state_.world, false, state_.player.dead != 0)) s.anim.Advance();
  for (objects::Shot& s : state_.shots.CharacterShots())
    if (ShowsShot(s, state_.world, true, state_.player.dead != 0)) s.anim.Advance();
  if (!state_.player.dead) {
    state_.player.anim.Advance();
    return;
  }
  if (++state_.player.deathTimer <= kPlayerDeathFrames) return;
  if (mode_.playMode == base::PlayMode::kReplay || UseLife(*progress_, mode_)) {
    SetStage(*stage_, input);
    out.next = NextState::kStageStart;
  } else {
    out.next = NextState::kGameOver;
  }
}

// A defeated character that is always transparent has no picture to burst
// and leaves at once; the others leave when their defeat animation ends,
// its last picture kept for this frame's drawing.
void PlaySession::FinishCharacters() {
  state_.finishedDefeats.clear();
  std::vector<Population::Handle> finished;
  for (const auto it : state_.population.Order()) {
    objects::Enemy& e = *it;
    if (e.dead) {
      if (e.alwaysTransparent) {
        finished.push_back(it);
      } else if (++e.deathTimer > kEnemyDeathFrames) {
        state_.finishedDefeats.push_back(e);
        finished.push_back(it);
      }
      continue;
    }
    if (e.active) e.anim.Advance();
  }
  for (const auto it : finished) EraseCharacter(state_.population, state_.platforms, it);
}

void PlaySession::CountPopupFrame() {
  if (ShowsPopup(state_.popup.timer)) state_.popup.timer += 1;
}

void PlaySession::RunDownShownBars() {
  for (const auto it : state_.population.Order())
    if (ShowsHpBar(*it) && ShowsCharacter(*it, state_.world)) RunDownHpBar(it->hpBar);
  if (ShowsHpBar(state_.player)) RunDownHpBar(state_.player.hpBar);
}

void PlaySession::CountStillFrame() {
  state_.finishedDefeats.clear();
  CountPopupFrame();
  RunDownShownBars();
}

}  // namespace vh::game
