// The runtime of one played stage: block map, player, characters, items,
// shots, camera and counters, with the play frame that advances them. Pure:
// no clock, device or randomness; the same stage and input give the same state.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/CharacterStep.h"
#include "game/FrameResult.h"
#include "game/PlayProgress.h"
#include "game/PlayState.h"
#include "game/Population.h"
#include "game/ShotHits.h"
#include "game/ShotLists.h"
#include "game/Spawner.h"
#include "input/StepInput.h"
#include "objects/ActionHost.h"
#include "objects/Enemy.h"
#include "objects/Formations.h"
#include "objects/Item.h"
#include "objects/PlatformSet.h"
#include "objects/Player.h"
#include "objects/Shot.h"
#include "objects/World.h"
#include "stage/Palette.h"
#include "stage/Stage.h"

namespace vh::game {

inline constexpr std::string_view kSetStageMemoryMessage =
    "メモリ不足により、ステージの初期設定に失敗しました！";
inline constexpr int32_t kSecondFrames = 60;
inline constexpr int32_t kPlayerDeathFrames = 80;

class PlaySession {
 public:
  PlaySession(PlayProgress& progress, RunMode mode) : progress_(&progress), mode_(mode) {}
  // A copy that plays on exactly as `other` would, into `progress`; give it a
  // copy of other's progress for a run of its own.
  PlaySession(const PlaySession& other, PlayProgress& progress);
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;
  // Takes the whole play state of `other`, the values of its progress
  // record included; this session keeps playing into its own record.
  void Restore(const PlaySession& other);
  // Plays on from `state`, a copy of one this session (or a copy of it) had.
  void Restore(const PlayState& state) { state_ = state; }

  // Builds the runtime world from `stage`, which must outlive the session's
  // use of it (a retry sets it up again). False when memory ran out: the
  // caller shows kSetStageMemoryMessage and closes.
  bool SetStage(const stage::Stage& stage, input::StepInput input = {});

  // What play reads of the frame's input `held`: the directions and buttons
  // that running actions switched off are left out.
  input::StepInput KeysAllowed(input::StepInput held) const;
  // One displayed frame of the play state from what it allows of `held`, or
  // from `replay`'s records when it is given.
  FrameResult RunPlayFrame(input::StepInput held, SubStepSource* replay = nullptr);
  // A frame of the play state that the pause key or a replay save key used
  // up: nothing moves, but buttons released end their suppression.
  FrameResult SkipFrame(input::StepInput held);

  // The palette that summons and shot drops build their objects from; it
  // must outlive the session's use of it. Without one nothing is summoned.
  void SetPalette(const stage::Palette* palette) { palette_ = palette; }
  // How a damaged stage's out-of-range list indexes are answered; the build's
  // own policy (stop in test builds, count in the game) unless set.
  void SetFallbacks(base::RangeFallbacks fallbacks) { state_.world.fallbacks = std::move(fallbacks); }

  // The pause menu's retry: lives and score of the stage start, set up again.
  void RetryFromPause(input::StepInput input = {});
  // The clear state: computes the clear rate and adds it to the score; true
  // when that gave an extra life (the popup then reads "1UP!!").
  bool AccountClear();
  // Decide on the oldest modal message: removes it; the state to go to when
  // none is left (clear when a goal is pending, else play), else kStay.
  NextState CloseMessage();
  // The stage-start banner ended: the player stands in its first pose.
  void EndStageStartBanner() {
    state_.player.anim.SetPose(0);
    state_.player.walkPoseFlag = 0;
  }
  // A menu or message closed: buttons read as released until all are up.
  void SuppressButtons() { state_.suppressButtons = 1; }
  // A new run starts with the buttons read as they are.
  void ReleaseButtons() { state_.suppressButtons = 0; }
  // The sounds played outside a play frame (closing a message), in order.
  std::vector<base::SoundId> TakeSounds() { return std::exchange(state_.world.sounds, {}); }
  // A drawing of the game view outside the play state: the popup's time and
  // the hit-point bars of what is shown move on, as with every drawing, while
  // animations and defeat animations stand still.
  void CountStillFrame();

  // State read by the scene and the traces.
  const PlayState& State() const { return state_; }
  const PlayProgress& Progress() const { return *progress_; }

 private:
  // The frame's start, common to a played and a skipped frame: the frame's
  // lists are emptied and `held` loses the keys switched off and the buttons
  // still suppressed.
  void BeginFrame(input::StepInput& held);
  // False when the sub-step ended the frame.
  bool RunSubStep(int subStep, input::StepInput& input, SubStepSource* replay, FrameResult& out);
  // What the drawing pass decides, and what a finished miss leads to.
  void FinishFrame(input::StepInput input, FrameResult& out);

  PlayProgress* progress_;
  RunMode mode_;
  const stage::Stage* stage_ = nullptr;
  PlayState state_;
  ShotHits shotHits_;
  const stage::Palette* palette_ = nullptr;
  // Working lists of the running sub-step, rebuilt at each use.
  WakeCandidates candidates_;
  // What actions create, into the state.
  Spawner spawner_{{state_.world, state_.player, state_.population, state_.items, state_.shots,
                    state_.platforms, state_.nextCharacterId, state_.nextItemId, palette_, stage_}};
};

}  // namespace vh::game
