// The characters' part of a sub-step: who wakes, what each thinks, its moves
// against the blocks and platforms, and a defeat when a move ends it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/FrameResult.h"
#include "game/PlayState.h"
#include "game/Population.h"
#include "input/StepInput.h"
#include "objects/ActionHost.h"
#include "objects/Enemy.h"

namespace vh::game {

// The characters that may act in the running sub-step, in list order: the
// sleeping majority of a large list is looked at once per sub-step only.
struct WakeCandidates {
  std::vector<Population::Handle> blocks;
  std::vector<Population::Handle> others;
};

class CharacterStep {
 public:
  // `stageNumber` is the stage played, which a goal item carried by a
  // defeated character may lead on from.
  CharacterStep(PlayState& state, objects::ActionHost& host, int32_t stageNumber, input::StepInput input)
      : s_(state), host_(host), stageNumber_(stageNumber), input_(input) {}

  // The block characters move before the player, which they may carry; the
  // others after it. The first result other than kNone ends the step.
  Result Run(const WakeCandidates& candidates, bool blockCharacters);

 private:
  bool WakeCheck(objects::Enemy& e) const;
  // True when the enemy paid its hit points down to 0 and is finished.
  bool Think(objects::Enemy& e);
  Result Update(objects::Enemy& e, bool blockCharacter, bool& remove);
  Result Defeat(objects::Enemy& e);

  PlayState& s_;
  objects::ActionHost& host_;
  int32_t stageNumber_;
  input::StepInput input_;
};

// The start of a sub-step: guards count down, every object learns whether it
// is in view, the platforms are gathered and the characters that may act
// are listed in `candidates`.
void PrepareObjects(PlayState& state, WakeCandidates& candidates);

}  // namespace vh::game
