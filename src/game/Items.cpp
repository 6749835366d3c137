// The player against items, and what applying an item does to the stage and
// the player, in its fixed order.
#include <algorithm>

#include "game/PlaySession.h"
#include "objects/ItemEffects.h"
#include "stage/EffectSounds.h"
#include "stage/StageSettings.h"

namespace vh::game {

using objects::Item;
using objects::kUnchanged;

namespace {

constexpr int kFlagSet = 1;
constexpr int kFlagClear = 0;
constexpr int kNoGoal = -1;

// The text of an item's message: its bytes up to the NUL, carriage returns removed.
std::string MessageText(const std::string& stored) {
  std::string text(stored.c_str());
  std::erase(text, '\r');
  return text;
}

}  // namespace

void PlaySession::ShowText(const std::string& text, bool modal) {
  if (modal) {
    state_.messages.push_back(text);
    state_.newModalTexts.push_back(text);
  } else {
    state_.popup = Popup{.text = text, .picture = 0, .timer = 0};
    state_.newPopupText = text;
  }
}

Result PlaySession::ApplyItem(const Item& item, input::StepInput input) {
  const stage::ItemDef& d = item.itemDef;
  if (item.Empty() || d.pickup == objects::kPickupNever) return Result::kNone;
  if (!item.Appears(state_.world.activeFlagMask)) return Result::kNone;
  if (d.score > 0) state_.clearItemsTaken += d.score;
  if (const uint32_t bit = objects::BlockMap::MaskOfFlag(d.flagNumber)) {
    if (d.flagOp == kFlagSet) state_.world.activeFlagMask |= bit;
    else if (d.flagOp == kFlagClear) state_.world.activeFlagMask &= ~bit;
    else state_.world.activeFlagMask ^= bit;
  }
  if (d.timeChange != 0 && state_.timeLeft != stage::kUnlimitedTime) {
    state_.timeLeft = std::min(stage::kMaxTimeLimit, state_.timeLeft + d.timeChange);
    if (state_.timeLeft <= 0) {
      state_.timeLeft = 0;
      return Result::kMiss;
    }
  }
  const objects::PlayerChange change = objects::ApplyPlayerChanges(state_.player, state_.world, d);
  if (change.killed) return Result::kMiss;
  // A player landing from flight meets, in this sub-step, the characters its
  // taller body now touches.
  const Result contact = change.walksAgain ? BodyContact(input) : Result::kNone;
  if (contact == Result::kMiss) return Result::kMiss;
  const auto scroll = [this](objects::CameraAxis& axis, int setting, double bodyPos, int size) {
    if (setting == kUnchanged) return;
    axis.SetAutoScroll(setting, state_.world.units.nd);
    if (axis.speed == 0 && !axis.fixed) axis.Follow(bodyPos, size);
  };
  scroll(state_.world.cameraX, d.scrollX, state_.player.x, state_.player.width);
  scroll(state_.world.cameraY, d.scrollY, state_.player.y, state_.player.height);
  objects::ItemWarp(state_.player, state_.world, d);
  // Setting 0 is no sound.
  if (d.effectSound > 0) {
    if (const auto sound = stage::EffectSoundId(d.effectSound)) state_.world.PlaySound(*sound);
  }
  objects::AddItemActions(state_.player, d, input, state_.world.units);
  const bool goal = d.stageClear != kNoGoal;
  if (goal) state_.clearNextStage = d.stageClear == 0 ? progress_->stage + 1 : d.stageClear;
  const std::string text = MessageText(item.message);
  const bool modal = !text.empty() && d.messagePause != 0;
  if (!text.empty()) ShowText(text, modal);
  if (modal) return Result::kMessage;
  return goal ? Result::kClear : contact;
}

Result PlaySession::PlayerAgainstItems(input::StepInput input) {
  std::vector<int32_t>& touching = state_.player.touchList;
  const objects::Box body = state_.player.BodyBox();
  for (std::size_t i = 0; i < state_.items.size();) {
    Item& item = state_.items[i];
    const int pickup = item.itemDef.pickup;
    if (!item.Appears(state_.world.activeFlagMask) || pickup == objects::kPickupNever) {
      ++i;
      continue;
    }
    const bool repeat = pickup == objects::kPickupRepeat;
    const auto touch = std::find(touching.begin(), touching.end(), item.id);
    if (!item.BodyBox().Overlaps(body)) {
      if (repeat && touch != touching.end()) touching.erase(touch);
      ++i;
      continue;
    }
    if (repeat) {
      if (touch != touching.end()) {
        ++i;
        continue;
      }
      touching.push_back(item.id);
    }
    const Result result = ApplyItem(item, input);
    if (pickup == objects::kPickupOnce) state_.items.erase(state_.items.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
    if (result != Result::kNone) return result;
  }
  return Result::kNone;
}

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
  if (extraLife) ShowText("1UP!!", false);
  return extraLife;
}

void PlaySession::RetryFromPause(input::StepInput input) {
  RestoreStageStart(*progress_);
  SetStage(*stage_, input);
}

}  // namespace vh::game
