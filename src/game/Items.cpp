// The player against items, what applying an item does to the stage and the
// player, in its fixed order, and a defeat, which applies the carried item.
#include <algorithm>

#include "game/Interactions.h"
#include "objects/ItemEffects.h"
#include "stage/EffectSounds.h"
#include "stage/StageSettings.h"

namespace vh::game {

using objects::Item;
using objects::kUnchanged;

namespace {

// flagOp 1 sets the flag's bit, 0 clears it, and any other value toggles it.
constexpr int kFlagSet = 1;
constexpr int kFlagClear = 0;
// stageClear -1 means no goal, 0 means the next stage, and any other value is the stage to go to.
constexpr int kNoGoal = -1;

// The text of an item's message: its bytes up to the NUL, carriage returns removed.
std::string MessageText(const std::string& stored) {
  // Building from c_str() stops at the first NUL, so any bytes stored after it are dropped.
  std::string text(stored.c_str());
  std::erase(text, '\r');
  return text;
}

}  // namespace

void ShowText(PlayState& state, const std::string& text, bool modal) {
  // A modal text waits in the message list and is also reported in this frame's new modal texts. A
  // non-modal text replaces the popup, with its timer restarted.
  if (modal) {
    state.messages.push_back(text);
    state.newModalTexts.push_back(text);
  } else {
    state.popup = Popup{.text = text, .picture = 0, .timer = 0};
    state.newPopupText = text;
  }
}

Result Interactions::ApplyItem(const Item& item) {
  const stage::ItemDef& d = item.itemDef;
  // Empty items, never-pickup items and items hidden by the active flags change nothing.
  if (item.Empty() || d.pickup == objects::kPickupNever) return Result::kNone;
  if (!item.Appears(s_.world.activeFlagMask)) return Result::kNone;
  // Only positive scores count toward the items taken for the clear rate.
  if (d.score > 0) s_.clearItemsTaken += d.score;
  // MaskOfFlag gives 0 when there is no flag, and then the flags are left alone.
  if (const uint32_t bit = objects::BlockMap::MaskOfFlag(d.flagNumber)) {
    if (d.flagOp == kFlagSet) s_.world.activeFlagMask |= bit;
    else if (d.flagOp == kFlagClear) s_.world.activeFlagMask &= ~bit;
    else s_.world.activeFlagMask ^= bit;
  }
  // An unlimited time is not touched. The new time is capped at kMaxTimeLimit, and reaching 0 is a
  // miss that skips every later effect.
  if (d.timeChange != 0 && s_.timeLeft != stage::kUnlimitedTime) {
    s_.timeLeft = std::min(stage::kMaxTimeLimit, s_.timeLeft + d.timeChange);
    if (s_.timeLeft <= 0) {
      s_.timeLeft = 0;
      return Result::kMiss;
    }
  }
  const objects::PlayerChange change = objects::ApplyPlayerChanges(s_.player, s_.world, d);
  if (change.killed) return Result::kMiss;
  // A player landing from flight meets, in this sub-step, the characters its
  // taller body now touches.
  const Result contact = change.walksAgain ? BodyContact() : Result::kNone;
  if (contact == Result::kMiss) return Result::kMiss;
  // kUnchanged leaves the axis as it is. After the new auto-scroll is set, a camera axis that
  // neither moves nor is fixed follows the player's body.
  const auto scroll = [this](objects::CameraAxis& axis, int setting, double bodyPos, int size) {
    if (setting == kUnchanged) return;
    axis.SetAutoScroll(setting, s_.world.units.nd);
    if (axis.speed == 0 && !axis.fixed) axis.Follow(bodyPos, size);
  };
  scroll(s_.world.cameraX, d.scrollX, s_.player.x, s_.player.width);
  scroll(s_.world.cameraY, d.scrollY, s_.player.y, s_.player.height);
  objects::ItemWarp(s_.player, s_.world, d);
  // Setting 0 is no sound.
  if (d.effectSound > 0) {
    if (const auto sound = stage::EffectSoundId(d.effectSound)) s_.world.PlaySound(*sound);
  }
  objects::AddItemActions(s_.player, d, input_, s_.world.units);
  const bool goal = d.stageClear != kNoGoal;
  // For example, on stage 3 a stageClear of 0 leads to stage 4.
  if (goal) s_.clearNextStage = d.stageClear == 0 ? stageNumber_ + 1 : d.stageClear;
  const std::string text = MessageText(item.message);
  const bool modal = !text.empty() && d.messagePause != 0;
  if (!text.empty()) ShowText(s_, text, modal);
  // A modal message wins over the clear; the goal stays pending in clearNextStage, and closing the
  // messages then leads to the clear.
  if (modal) return Result::kMessage;
  return goal ? Result::kClear : contact;
}

Result Interactions::PlayerAgainstItems() {
  // touchList holds the ids of repeat items the body overlaps now, so a repeat item applies once
  // each time an overlap begins.
  std::vector<int32_t>& touching = s_.player.touchList;
  const objects::Box body = s_.player.BodyBox();
  for (std::size_t i = 0; i < s_.items.size();) {
    Item& item = s_.items[i];
    const int pickup = item.itemDef.pickup;
    if (!item.Appears(s_.world.activeFlagMask) || pickup == objects::kPickupNever) {
      ++i;
      continue;
    }
    const bool repeat = pickup == objects::kPickupRepeat;
    const auto touch = std::find(touching.begin(), touching.end(), item.id);
    // When the overlap ends, the id is removed so that the next touch applies the item again.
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
    const Result result = ApplyItem(item);
    // After a once-item is erased, i stays put, because the next item has moved down to the same
    // index.
    if (pickup == objects::kPickupOnce) s_.items.erase(s_.items.begin() + static_cast<std::ptrdiff_t>(i));
    else ++i;
    // The first result other than kNone ends the scan, and the items after it wait for a later
    // sub-step.
    if (result != Result::kNone) return result;
  }
  return Result::kNone;
}

Result Interactions::Defeat(objects::Enemy& e) {
  const Item* item = e.CarriedItem();
  const Result result = item != nullptr ? ApplyItem(*item) : Result::kNone;
  // The enemy is marked dead after its item is applied, whatever the item's result.
  e.dead = 1;
  return result;
}

}  // namespace vh::game
