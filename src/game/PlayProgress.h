// The run-wide progress shared by the select scene, the game and the editor,
// and the pure rules over it: lives, extra lives, clear rate, retry.
#pragma once

#include <cstdint>

#include "base/PlayMode.h"

namespace vh::game {

inline constexpr int32_t kMaxLives = 99;
// The world numbers of the runs that are not a world's: the hell stages and a
// stage from the edit menu.
inline constexpr int32_t kHellWorld = -1;
inline constexpr int32_t kUserStageWorld = -2;

struct PlayProgress {
  int32_t world = 1;       // 1.., kHellWorld or kUserStageWorld
  int32_t stage = 1;
  int32_t startLives = 3;
  int32_t lives = 3;
  int32_t clearRate = 0;   // 0..100
  int32_t score = 0;
  int32_t livesAtStageStart = 0;
  int32_t scoreAtStageStart = 0;
};

// How the run was started.
struct RunMode {
  base::PlayMode playMode = base::PlayMode::kNormal;
  bool testPlay = false;   // started from the editor: lives never run out
  int32_t objectCompat = 0;  // the system settings' ObjectCompat
};

// Takes a life; false when none is left. Test play always succeeds.
bool UseLife(PlayProgress& progress, const RunMode& mode);

// clearItemsTaken x 100 / clearItemsTotal, 0 without clear-rate items.
int32_t ClearRateOf(int32_t taken, int32_t total);

// Adds the clear rate to the score; true when that crossed a multiple of 100,
// which gives an extra life (at most 99 lives).
bool AddClearRate(PlayProgress& progress);

// A run begins: the lives of the mode, no score and no clear rate; a test
// play starts at stage 1.
void ResetRunProgress(PlayProgress& progress, const RunMode& mode);

// The pause menu's retry: the lives and score the stage started with.
void RestoreStageStart(PlayProgress& progress);

}  // namespace vh::game
