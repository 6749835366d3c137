#include "game/FrameEnd.h"

#include <vector>

#include "game/DrawPass.h"

namespace vh::game {

namespace {

void CountPopupFrame(PlayState& state) {
  if (ShowsPopup(state.popup.timer)) state.popup.timer += 1;
}

void RunDownShownBars(PlayState& state) {
  for (const auto it : state.population.Order())
    if (ShowsHpBar(*it) && ShowsCharacter(*it, state.world)) RunDownHpBar(it->hpBar);
  if (ShowsHpBar(state.player)) RunDownHpBar(state.player.hpBar);
}

// A defeated character that is always transparent has no picture to burst
// and leaves at once; the others leave when their defeat animation ends,
// its last picture kept for this frame's drawing.
void FinishCharacters(PlayState& state) {
  state.finishedDefeats.clear();
  std::vector<Population::Handle> finished;
  for (const auto it : state.population.Order()) {
    objects::Enemy& e = *it;
    if (e.dead) {
      if (e.alwaysTransparent) {
        finished.push_back(it);
      } else if (++e.deathTimer > kEnemyDeathFrames) {
        state.finishedDefeats.push_back(e);
        finished.push_back(it);
      }
      continue;
    }
    if (e.active) e.anim.Advance();
  }
  for (const auto it : finished) EraseCharacter(state.population, state.platforms, it);
}

}  // namespace

void AdvanceDrawnObjects(PlayState& state) {
  CountPopupFrame(state);
  FinishCharacters(state);
  RunDownShownBars(state);
  const bool playerDead = state.player.dead != 0;
  for (objects::Item& item : state.items)
    if (item.active && item.itemDef.transparent != 1) item.anim.Advance();
  for (objects::Shot& s : state.player.playerShots)
    if (ShowsShot(s, state.world, false, playerDead)) s.anim.Advance();
  for (objects::Shot& s : state.shots.CharacterShots())
    if (ShowsShot(s, state.world, true, playerDead)) s.anim.Advance();
}

void CountStillFrame(PlayState& state) {
  state.finishedDefeats.clear();
  CountPopupFrame(state);
  RunDownShownBars(state);
}

}  // namespace vh::game
