// One displayed frame of the play state: input housekeeping, pause, the
// timer, the logic sub-steps in their fixed order, and the bookkeeping of the
// drawing pass (animations, defeat animations, what follows a miss).
#include <algorithm>

#include "game/CharacterStep.h"
#include "game/FrameEnd.h"
#include "game/Interactions.h"
#include "game/PlayerStep.h"
#include "game/PlaySession.h"
#include "game/ShotStep.h"
#include "stage/StageSettings.h"

namespace vh::game {

using base::SoundId;

namespace {

// The last seconds of a time limit, each counted down with a sound.
constexpr int32_t kCountdownSeconds = 20;

// The frame's tick of the timer: true when the time ran out with it.
bool TickTime(PlayState& state) {
  if (state.timeLeft == stage::kUnlimitedTime) return false;
  state.secondCounter += 1;
  if (state.secondCounter < kSecondFrames) return false;
  state.secondCounter = 0;
  state.timeLeft = std::min(stage::kMaxTimeLimit, state.timeLeft - 1);
  if (state.timeLeft > 0) return false;
  state.timeLeft = 0;
  return true;
}

void TrimLists(PlayState& state) {
  Population& population = state.population;
  while (population.Characters().size() > kListCap) EraseCharacter(population, state.platforms, population.Last());
  state.shots.Trim(state.player.playerShots);
}

// A result that ends the frame early: a miss sounds and the player falls.
void Act(PlayState& state, Result result, FrameResult& out) {
  out.result = result;
  out.endedEarly = true;
  if (result == Result::kClear) {
    out.next = NextState::kClear;
  } else if (result == Result::kMessage) {
    out.next = NextState::kMessage;
  } else if (result == Result::kMiss) {
    state.world.PlaySound(SoundId::kScream);
    state.player.dead = 1;
  }
}

}  // namespace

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
  PrepareObjects(state_, candidates_);
  state_.world.cameraX.Scroll();
  state_.world.cameraY.Scroll();
  const auto step = [&](Result result) {
    if (result != Result::kNone) Act(state_, result, out);
    return result == Result::kNone;
  };
  const int32_t stageNumber = progress_->stage;
  if (!state_.player.dead && !step(CharacterStep(state_, spawner_, stageNumber, input).Run(candidates_, true)))
    return false;
  state_.platforms.Refresh();
  if (!state_.player.dead && !step(UpdatePlayer(state_, spawner_, stageNumber, input))) return false;
  if (!state_.player.dead && !step(CharacterStep(state_, spawner_, stageNumber, input).Run(candidates_, false)))
    return false;
  if (!state_.player.dead) UpdateShots(state_, state_.player.playerShots);
  UpdateShots(state_, state_.shots.CharacterShots());
  if (!state_.player.dead && !step(ShotsAgainstObjects(shotHits_, state_, palette_, stageNumber, input)))
    return false;
  TrimLists(state_);
  if (!state_.player.dead && !step(Interactions(state_, stageNumber, input).PlayerAgainstItems())) return false;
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
  if (TickTime(state_) && !state_.player.dead) {
    Act(state_, Result::kMiss, out);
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

// What the drawing pass decides: animations advance, hit-point bars run down,
// defeat animations run out, and a dead player's ends in a retry or the game
// over. The view draws the state this leaves, by the rules of DrawPass.h.
void PlaySession::FinishFrame(input::StepInput input, FrameResult& out) {
  if (state_.timeLeft > 0 && state_.timeLeft <= kCountdownSeconds && state_.secondCounter == 0)
    state_.world.PlaySound(base::SoundId::kCountdown);
  AdvanceDrawnObjects(state_);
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

void PlaySession::CountStillFrame() { game::CountStillFrame(state_); }

}  // namespace vh::game
