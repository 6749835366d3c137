// One displayed frame of the play state: input housekeeping, pause, the
// timer, the logic sub-steps in their fixed order, and the bookkeeping of the
// drawing pass (animations, defeat animations, what follows a miss).
#include <algorithm>

#include "game/DrawPass.h"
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
  if (timeLeft_ == stage::kUnlimitedTime) return false;
  secondCounter_ += 1;
  if (secondCounter_ < kSecondFrames) return false;
  secondCounter_ = 0;
  timeLeft_ = std::min(stage::kMaxTimeLimit, timeLeft_ - 1);
  if (timeLeft_ > 0) return false;
  timeLeft_ = 0;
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
    world_.PlaySound(SoundId::kScream);
    player_.dead = 1;
  }
}

// Steps 2 to 4 of a sub-step in one pass over the characters: each step acts
// on one character alone, so merging them keeps the result.
void PlaySession::PrepareObjects() {
  const objects::CameraAxis &cx = world_.cameraX, &cy = world_.cameraY;
  const uint32_t flags = world_.activeFlagMask;
  player_.CountDownGuard();
  player_.active = 1;
  groupsInView_ = 0;
  blockCandidates_.clear();
  otherCandidates_.clear();
  platforms_.Clear();
  for (const auto it : population_.Order()) {
    objects::Enemy& e = *it;
    e.CountDownGuard();
    if (e.IsBlock()) platforms_.Add(&e);
    if (e.Appears(flags)) {
      const bool inX = OverlapsView(e.x, e.right, cx.pos, cx.view);
      const bool inY = OverlapsView(e.y, e.bottom, cy.pos, cy.view);
      e.active = inX && inY;
      e.inViewNow = (e.ignoreViewX || inX) && (e.ignoreViewY || inY);
      if (e.inViewNow) groupsInView_ |= e.groupMask;
    } else {
      e.active = e.inViewNow = 0;
    }
    if (!e.dead && MayWake(e)) (e.IsBlock() ? blockCandidates_ : otherCandidates_).push_back(it);
    e.ClearBlocked();
    e.SavePosition();
  }
  for (objects::Item& item : items_) item.active = item.Appears(flags) && item.InView(world_);
  for (objects::Shot& s : player_.playerShots) s.active = s.InView(world_);
  for (objects::Shot& s : shots_.CharacterShots()) s.active = s.InView(world_);
  player_.ClearBlocked();
  player_.SavePosition();
  player_.savedFacing = player_.facing;
}

// `input` carries over from sub-step to sub-step of a live frame, with the
// keys an action switched off cleared; a replay gives each its own record.
bool PlaySession::RunSubStep(int subStep, input::StepInput& input, SubStepSource* replay,
                             FrameResult& out) {
  world_.subStep = subStep;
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
  world_.cameraX.Scroll();
  world_.cameraY.Scroll();
  const auto step = [&](Result result) {
    if (result != Result::kNone) Act(result, out);
    return result == Result::kNone;
  };
  if (!player_.dead && !step(UpdateCharacters(true, input))) return false;
  platforms_.Refresh();
  if (!player_.dead && !step(UpdatePlayer(input))) return false;
  if (!player_.dead && !step(UpdateCharacters(false, input))) return false;
  if (!player_.dead) UpdateShots(player_.playerShots);
  UpdateShots(shots_.CharacterShots());
  if (!player_.dead && !step(ShotsAgainstObjects(input))) return false;
  TrimLists();
  if (!player_.dead && !step(PlayerAgainstItems(input))) return false;
  return true;
}

input::StepInput PlaySession::KeysAllowed(input::StepInput held) const {
  if (player_.moveKeysOff) held.directions = 0;
  if (player_.actionKeysOff) held.buttons = 0;
  return held;
}

void PlaySession::BeginFrame(input::StepInput& held) {
  held = KeysAllowed(held);
  world_.sounds.clear();
  world_.debugLog.clear();
  newModalTexts_.clear();
  newPopupText_.reset();
  if (held.buttons == 0) suppressButtons_ = 0;
  else if (suppressButtons_) held.buttons = 0;
}

FrameResult PlaySession::SkipFrame(input::StepInput held) {
  BeginFrame(held);
  world_.frameSubSteps = world_.units.n;
  FrameResult out;
  out.endedEarly = true;
  return out;
}

FrameResult PlaySession::RunPlayFrame(input::StepInput input, SubStepSource* replay) {
  FrameResult out;
  BeginFrame(input);
  frameCount_ += 1;
  bool running = true;
  if (TickTime() && !player_.dead) {
    Act(Result::kMiss, out);
    running = false;
  }
  world_.frameSubSteps = world_.units.n;
  for (int s = 1; running && s <= world_.units.n; ++s) running = RunSubStep(s, input, replay, out);
  if (running) FinishFrame(input, out);
  out.sounds = std::move(world_.sounds);
  world_.sounds.clear();
  out.debugLines = std::move(world_.debugLog);
  world_.debugLog.clear();
  out.modalTexts = std::move(newModalTexts_);
  out.popupText = std::move(newPopupText_);
  return out;
}

Result PlaySession::UpdatePlayer(input::StepInput& input) {
  objects::Player& p = player_;
  objects::World& w = world_;
  objects::RunPlayerControls(p, w, input);
  objects::RunPlayerActions(p, w, spawner_, input);
  objects::RunBlockEffect(p, w);
  if (p.riding) objects::FollowRidden(p, platforms_);
  p.MoveX(w);
  objects::ScreenWallX(p, w);
  if (objects::BlockPassX(p, w) == objects::PushResult::kDies) return Result::kMiss;
  objects::ScreenWallX(p, w);
  objects::ApplyGravity(p, w.units);
  if (p.MoveY(w) == objects::MoveResult::kFellOut) return Result::kMiss;
  if (objects::ScreenWallY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::BlockPassY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::ScreenWallY(p, w) == objects::PushResult::kDies) return Result::kMiss;
  if (objects::PlatformCollision(p, w, platforms_) == objects::PlatformResult::kCrushed && !p.dead) {
    w.debugLog.emplace_back("Dead1");
    return Result::kMiss;
  }
  const Result contact = BodyContact(input);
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
  objects::Player& p = player_;
  if ((p.blockedLeft || p.blockedRight) && objects::RepushX(p, world_) == objects::PushResult::kDies)
    return Result::kMiss;
  if ((p.blockedUp || p.blockedDown) && objects::RepushY(p, world_) == objects::PushResult::kDies)
    return Result::kMiss;
  if ((p.blockedLeft && p.blockedRight) || (p.blockedUp && p.blockedDown)) {
    world_.debugLog.push_back("Yasiyu.LRUD = " + std::to_string(p.blockedLeft) + "," +
                              std::to_string(p.blockedRight) + "," + std::to_string(p.blockedUp) +
                              "," + std::to_string(p.blockedDown));
    p.RestorePosition();
    world_.debugLog.emplace_back("Dead4");
    return Result::kMiss;
  }
  return Result::kNone;
}

void PlaySession::TrimLists() {
  while (population_.Characters().size() > kListCap) EraseCharacter(population_, platforms_, population_.Last());
  shots_.Trim(player_.playerShots);
}

// What the drawing pass decides: animations advance, hit-point bars run down,
// defeat animations run out, and a dead player's ends in a retry or the game
// over. The view draws the state this leaves, by the rules of DrawPass.h.
void PlaySession::FinishFrame(input::StepInput input, FrameResult& out) {
  CountPopupFrame();
  if (timeLeft_ > 0 && timeLeft_ < 21 && secondCounter_ == 0) world_.PlaySound(base::SoundId::kCountdown);
  FinishCharacters();
  RunDownShownBars();
  for (objects::Item& item : items_)
    if (item.active && item.itemDef.transparent != 1) item.anim.Advance();
  for (objects::Shot& s : player_.playerShots)
    if (ShowsShot(s, world_, false, player_.dead != 0)) s.anim.Advance();
  for (objects::Shot& s : shots_.CharacterShots())
    if (ShowsShot(s, world_, true, player_.dead != 0)) s.anim.Advance();
  if (!player_.dead) {
    player_.anim.Advance();
    return;
  }
  if (++player_.deathTimer <= kPlayerDeathFrames) return;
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
  finishedDefeats_.clear();
  std::vector<Population::Handle> finished;
  for (const auto it : population_.Order()) {
    objects::Enemy& e = *it;
    if (e.dead) {
      if (e.alwaysTransparent) {
        finished.push_back(it);
      } else if (++e.deathTimer > kEnemyDeathFrames) {
        finishedDefeats_.push_back(e);
        finished.push_back(it);
      }
      continue;
    }
    if (e.active) e.anim.Advance();
  }
  for (const auto it : finished) EraseCharacter(population_, platforms_, it);
}

void PlaySession::CountPopupFrame() {
  if (ShowsPopup(popup_.timer)) popup_.timer += 1;
}

void PlaySession::RunDownShownBars() {
  for (const auto it : population_.Order())
    if (ShowsHpBar(*it) && ShowsCharacter(*it, world_)) RunDownHpBar(it->hpBar);
  if (ShowsHpBar(player_)) RunDownHpBar(player_.hpBar);
}

void PlaySession::CountStillFrame() {
  finishedDefeats_.clear();
  CountPopupFrame();
  RunDownShownBars();
}

}  // namespace vh::game
