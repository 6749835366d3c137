/*
 * Draws one frame of the play view into the BackBuffer. A Pass bundles the device, the back
 * buffer, the read-only session, its world and the counters. DrawGameView calls it in a fixed
 * order: first everything on layer 0, then the blocks of layer 1 and what lies above them, then
 * the darkness, HUD and hints. FindDrawnCharacters must run before Characters and CarriedMarks,
 * because both walk the list it fills. The carried-mark counter advances only after everything is
 * drawn.
 */
#include "game/view/GameView.h"

#include <vector>

#include "draw/BitmapList.h"
#include "draw/Blit.h"
#include "game/DrawPass.h"
#include "game/view/Blocks.h"
#include "game/view/Darkness.h"
#include "game/view/Hud.h"
#include "game/view/ObjectDrawing.h"
#include "game/view/PaletteCycle.h"

namespace vh::game::view {
namespace {


// The "GO" picture shows on frame counts 1 through 50.
constexpr int kGoSignFrames = 50;
// carriedMarks runs from 0 to 95. Marks show from 64 to 95: values 64 to 79 give picture 0 and 80
// to 95 give picture 1.
constexpr int kMarkCycle = 96;
constexpr int kMarksShownAbove = 63;
constexpr int kMarkPictureFrames = 16;

// Only drawOrder 1 goes on the upper layer. Every other value, 0 included, is drawn on the lower
// one.
int LayerOf(int drawOrder) { return drawOrder == 1 ? 1 : 0; }

// One pass over the session's state, drawing into the BackBuffer.
class Pass {
 public:
  Pass(draw::DrawDevice& dd, const PlaySession& session, const ViewCounters& counters)
      : dd_(dd), dst_(dd.BackBuffer), s_(session), w_(session.State().world), counters_(counters) {}

  // A dead player draws its defeat animation with the player's spread and no bar. A living one
  // gets the HP bar only when ShowsHpBar allows it.
  void Player(int layer) {
    const objects::Player& p = s_.State().player;
    if (LayerOf(p.def.drawOrder) != layer) return;
    const objects::ScreenPos at = p.PlayerScreenPosIn(w_);
    if (p.dead) {
      DrawDeath(dd_, dst_, p, at, true);
      return;
    }
    DrawPlayer(dd_, dst_, p, at);
    if (ShowsHpBar(p)) DrawHpBar(dd_, dst_, p, at);
  }

  void Items() {
    for (const objects::Item& item : s_.State().items)
      if (ShowsItem(item, w_)) DrawItem(dd_, dst_, item, item.ScreenPosIn(w_));
  }

  // The characters the pass draws, in list order: the defeated ones (their
  // defeat animation) and the living ones on screen. Most of a long list is
  // off screen, so one walk over it serves both layers and the carried marks.
  void FindDrawnCharacters() {
    for (const objects::Enemy& e : s_.State().population.Characters())
      if (e.dead || ShowsCharacter(e, w_)) drawn_.push_back(&e);
  }

  void Characters(int layer) {
    for (const objects::Enemy* e : drawn_) {
      if (LayerOf(e->def.drawOrder) != layer) continue;
      const objects::ScreenPos at = e->ScreenPosIn(w_);
      if (e->dead) {
        DrawDeath(dd_, dst_, *e, at, false);
      } else {
        DrawEnemy(dd_, dst_, *e, at);
        if (ShowsHpBar(*e)) DrawHpBar(dd_, dst_, *e, at);
      }
    }
    // Defeats that are already finished live in their own list. They are drawn without the
    // on-screen test that FindDrawnCharacters applies.
    for (const objects::Enemy& e : s_.State().finishedDefeats)
      if (LayerOf(e.def.drawOrder) == layer) DrawDeath(dd_, dst_, e, e.ScreenPosIn(w_), false);
  }

  // Every 96 passes the marks show for the last 32, two pictures of 16 each.
  void CarriedMarks(int layer) {
    // For example, a count of 70 shows picture (70 / 16) % 2 = 0, while 85 shows picture 1.
    if (counters_.carriedMarks <= kMarksShownAbove) return;
    const int picture = (counters_.carriedMarks / kMarkPictureFrames) % 2;
    for (const objects::Enemy* e : drawn_) {
      // Marks are skipped for defeated characters, empty carried slots and characters that are
      // Hidden.
      if (e->dead || LayerOf(e->def.drawOrder) != layer || e->carried.Empty() || Hidden(*e)) continue;
      DrawItemMark(dd_, dst_, e->carried.itemDef.graphic, picture, e->ScreenPosIn(w_), e->drawWidth);
    }
  }

  void Shots() {
    // The player's state is passed on so ShowsShot can treat both player and character shots with
    // it.
    const bool playerDead = s_.State().player.dead != 0;
    for (const objects::Shot& shot : s_.State().player.playerShots)
      if (ShowsShot(shot, w_, false, playerDead)) DrawShot(dd_, dst_, shot, shot.ScreenPosIn(w_));
    for (const objects::Shot& shot : s_.State().shots.CharacterShots())
      if (ShowsShot(shot, w_, true, playerDead)) DrawShot(dd_, dst_, shot, shot.ScreenPosIn(w_));
  }

  void Darkness() {
    const objects::Player& p = s_.State().player;
    DrawDarkness(dd_, dst_, p, p.PlayerScreenPosIn(w_));
  }

  void Hud(const ViewContext& ctx) {
    DrawHud(dd_, dst_, s_, ctx);
    DrawTimer(dd_, dst_, s_.State().timeLeft);
    const objects::Player& p = s_.State().player;
    DrawPopup(dd_, dst_, s_.State().popup, p, p.PlayerScreenPosIn(w_), ctx.messageFont);
  }

  void PlayHints(const ViewContext& ctx, bool play) {
    // The "GO" picture is drawn only while playing. It is taken from FontSP at (192,160), 64 x 32,
    // and placed at (288,224).
    if (play && s_.State().frameCount >= 1 && s_.State().frameCount <= kGoSignFrames)
      draw::DDBlt(dd_, dst_, {288, 224}, dd_.SurfaceTable[draw::kBmpFontSP], {192, 160, 64, 32}, 1);
    // The test-play hint takes precedence and shows even when `play` is false. The replay hint
    // needs both play and replay mode.
    if (ctx.mode.testPlay) {
      DrawFontText(dd_, dst_, {144, 456}, draw::kBmpFont16, ctx.texts.Sjis(lang::TextId::kHintBackToEditor));
    } else if (play && ctx.mode.playMode == base::PlayMode::kReplay) {
      DrawFontText(dd_, dst_, {144, 456}, draw::kBmpFont16, ctx.texts.Sjis(lang::TextId::kHintBackToTitle));
    }
  }

 private:
  draw::DrawDevice& dd_;
  draw::SurfaceDesc& dst_;
  const PlaySession& s_;
  const objects::World& w_;
  const ViewCounters& counters_;
  std::vector<const objects::Enemy*> drawn_;
};

}  // namespace

void DrawGameView(draw::DrawDevice& dd, const PlaySession& session, const ViewContext& ctx,
                  ViewCounters& counters, ViewPass pass) {
  // The background is drawn even when the stage is hidden, so a hidden stage shows just the
  // background.
  DrawBackground(dd, dd.BackBuffer, ctx.background, session.State().world);
  if (pass.stageHidden) return;
  Pass p(dd, session, counters);
  p.FindDrawnCharacters();
  DrawBlocks(dd, dd.BackBuffer, session.State().world, 0);
  p.Player(0);
  p.Items();
  p.Characters(0);
  p.CarriedMarks(0);
  p.Shots();
  DrawBlocks(dd, dd.BackBuffer, session.State().world, 1);
  p.Player(1);
  p.Characters(1);
  p.CarriedMarks(1);
  p.Darkness();
  p.Hud(ctx);
  p.PlayHints(ctx, pass.play);
  // Runs after all drawing. The carried-mark counter then wraps at 96.
  CyclePalette(dd, counters);
  counters.carriedMarks = (counters.carriedMarks + 1) % kMarkCycle;
}

}  // namespace vh::game::view
