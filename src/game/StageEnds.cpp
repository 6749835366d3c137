// What the message, clear and pause states ask of the session: closing a
// message, the clear account and the retry.
#include "game/Interactions.h"
#include "game/PlaySession.h"

namespace vh::game {

NextState PlaySession::CloseMessage() {
  if (!state_.messages.empty()) state_.messages.pop_front();
  if (!state_.messages.empty()) return NextState::kStay;
  state_.world.PlaySound(base::SoundId::kDecide);
  state_.suppressButtons = 1;
  return state_.clearNextStage != 0 ? NextState::kClear : NextState::kPlay;
}

bool PlaySession::AccountClear() {
  progress_->clearRate = ClearRateOf(state_.clearItemsTaken, state_.clearItemsTotal);
  const bool extraLife = AddClearRate(*progress_);
  if (extraLife) ShowText(state_, "1UP!!", false);
  return extraLife;
}

void PlaySession::RetryFromPause(input::StepInput input) {
  RestoreStageStart(*progress_);
  SetStage(*stage_, input);
}

}  // namespace vh::game
