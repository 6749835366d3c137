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
    messages_.push_back(text);
    newModalTexts_.push_back(text);
  } else {
    popup_ = Popup{.text = text, .picture = 0, .timer = 0};
    newPopupText_ = text;
  }
}

Result PlaySession::ApplyItem(const Item& item, input::StepInput input) {
  const stage::ItemDef& d = item.itemDef;
  if (item.Empty() || d.pickup == objects::kPickupNever) return Result::kNone;
  if (!item.Appears(world_.activeFlagMask)) return Result::kNone;
  if (d.score > 0) clearItemsTaken_ += d.score;
  if (const uint32_t bit = objects::BlockMap::MaskOfFlag(d.flagNumber)) {
    if (d.flagOp == kFlagSet) world_.activeFlagMask |= bit;
    else if (d.flagOp == kFlagClear) world_.activeFlagMask &= ~bit;
    else world_.activeFlagMask ^= bit;
  }
  if (d.timeChange != 0 && timeLeft_ != stage::kUnlimitedTime) {
    timeLeft_ = std::min(stage::kMaxTimeLimit, timeLeft_ + d.timeChange);
    if (timeLeft_ <= 0) {
      timeLeft_ = 0;
      return Result::kMiss;
    }
  }
  const objects::PlayerChange change = objects::ApplyPlayerChanges(player_, world_, d);
  if (change.killed) return Result::kMiss;
  // A player landing from flight meets, in this sub-step, the characters its
  // taller body now touches.
  const Result contact = change.walksAgain ? BodyContact(input) : Result::kNone;
  if (contact == Result::kMiss) return Result::kMiss;
  const auto scroll = [this](objects::CameraAxis& axis, int setting, double bodyPos, int size) {
    if (setting == kUnchanged) return;
    axis.SetAutoScroll(setting, world_.units.nd);
    if (axis.speed == 0 && !axis.fixed) axis.Follow(bodyPos, size);
  };
  scroll(world_.cameraX, d.scrollX, player_.x, player_.width);
  scroll(world_.cameraY, d.scrollY, player_.y, player_.height);
  objects::ItemWarp(player_, world_, d);
  // Setting 0 is no sound.
  if (d.effectSound > 0) {
    if (const auto sound = stage::EffectSoundId(d.effectSound)) world_.PlaySound(*sound);
  }
  objects::AddItemActions(player_, d, input, world_.units);
  const bool goal = d.stageClear != kNoGoal;
  if (goal) clearNextStage_ = d.stageClear == 0 ? progress_->stage + 1 : d.stageClear;
  const std::string text = MessageText(item.message);
  const bool modal = !text.empty() && d.messagePause != 0;
  if (!text.empty()) ShowText(text, modal);
  if (modal) return Result::kMessage;
  return goal ? Result::kClear : contact;
}

Result PlaySession::PlayerAgainstItems(input::StepInput input) {
  std::vector<int32_t>& touching = player_.touchList;
  const objects::Box body = player_.BodyBox();
  for (std::size_t i = 0; i < items_.size();) {
    Item& item = items_[i];
    const int pickup = item.itemDef.pickup;
    if (!item.Appears(world_.activeFlagMask) || pickup == objects::kPickupNever) {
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
    if (pickup == objects::kPickupOnce) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
    if (result != Result::kNone) return result;
  }
  return Result::kNone;
}

NextState PlaySession::CloseMessage() {
  if (!messages_.empty()) messages_.pop_front();
  if (!messages_.empty()) return NextState::kStay;
  world_.PlaySound(base::SoundId::kDecide);
  suppressButtons_ = 1;
  return clearNextStage_ != 0 ? NextState::kClear : NextState::kPlay;
}

bool PlaySession::AccountClear() {
  progress_->clearRate = ClearRateOf(clearItemsTaken_, clearItemsTotal_);
  const bool extraLife = AddClearRate(*progress_);
  if (extraLife) ShowText("1UP!!", false);
  return extraLife;
}

void PlaySession::RetryFromPause(input::StepInput input) {
  RestoreStageStart(*progress_);
  SetStage(*stage_, input);
}

}  // namespace vh::game
