/*
 * Rules that change a PlayProgress: using lives, turning a clear rate into score and extra lives,
 * and resetting for a run or a retry.
 */
#include "game/PlayProgress.h"

#include <algorithm>

namespace vh::game {

bool UseLife(PlayProgress& progress, const RunMode& mode) {
  if (mode.testPlay) return true;
  if (progress.lives <= 0) return false;
  progress.lives -= 1;
  return true;
}

// Integer division truncates, so 2 items taken out of 3 give a rate of 66.
int32_t ClearRateOf(int32_t taken, int32_t total) { return total == 0 ? 0 : taken * 100 / total; }

bool AddClearRate(PlayProgress& progress) {
  // For example, score 90 plus rate 20 gives 110. The hundreds go from 0 to 1, so one life is
  // added, capped at kMaxLives.
  const int32_t old = progress.score / 100;
  progress.score += progress.clearRate;
  if (progress.score / 100 <= old) return false;
  progress.lives = std::min(kMaxLives, progress.lives + 1);
  return true;
}

void ResetRunProgress(PlayProgress& progress, const RunMode& mode) {
  progress.lives = progress.startLives;
  progress.clearRate = 0;
  progress.score = 0;
  if (mode.testPlay) progress.stage = 1;
}

void RestoreStageStart(PlayProgress& progress) {
  progress.lives = progress.livesAtStageStart;
  progress.score = progress.scoreAtStageStart;
}

}  // namespace vh::game
