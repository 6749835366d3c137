// What touches do in a sub-step, over the play state: the player's body
// against the characters of the other factions and against items, what an
// applied item does, and a character's defeat (its carried item applied).
#pragma once

#include <cstdint>
#include <string>

#include "game/FrameResult.h"
#include "game/PlayState.h"
#include "input/StepInput.h"
#include "objects/Enemy.h"
#include "objects/Item.h"

namespace vh::game {

class Interactions {
 public:
  // `stageNumber` is the stage played: a goal item without a stage of its
  // own leads to the one after it.
  Interactions(PlayState& state, int32_t stageNumber, input::StepInput input)
      : s_(state), stageNumber_(stageNumber), input_(input) {}

  Result BodyContact();
  Result PlayerAgainstItems();
  Result ApplyItem(const objects::Item& item);
  Result Defeat(objects::Enemy& e);

 private:
  Result ContactWith(objects::Enemy& e);

  PlayState& s_;
  int32_t stageNumber_;
  input::StepInput input_;
};

// A text to show: a modal one waits in the message list, any other replaces
// the popup.
void ShowText(PlayState& state, const std::string& text, bool modal);

}  // namespace vh::game
