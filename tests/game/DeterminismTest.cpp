/*
 * Checks that play depends only on the stage and the per-frame input. A busy stage is played with
 * keys fixed by frame number, and DumpState turns each frame into a text line. Two fresh runs, or
 * a run and a replay from a saved copy of the session, must give identical lines. The StateDump
 * tests pin down keys of the dumped line and that doubles read back exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestStage.h"
#include "game/StateDump.h"

namespace vh::game {
namespace {

// A stage with a bit of everything: ledges, a gap, blocks with actions, enemies
// (one carrying an item), items and a switch.
stage::Stage& BusyStage(test::TestStage& t) {
  t.Legend('^', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).blockAction = 1;
    m.Block(i).blockActionValue = 5;
  });
  t.Legend('>', [](stage::StageMap& m, int i) {
    m.Block(i) = test::Block();
    m.Block(i).blockAction = 6;
    m.Block(i).blockActionValue = 1;
  });
  t.Legend('c', [](stage::StageMap& m, int i) {
    stage::ItemDef d = test::ItemDef();
    d.score = 1;
    d.flagNumber = 1;
    d.flagOp = 2;
    m.Items().Set(i, d, {});
  });
  t.Legend('D', [](stage::StageMap& m, int i) {
    stage::CharDef d = test::EnemyDef();
    d.damage = 1;
    d.impact = 3;
    m.Characters().Set(i, d);
    stage::ItemDef item = test::ItemDef();
    item.timeChange = 5;
    m.Items().Set(i, item, {});
  });
  // This limit is what the dump test expects as "timeLeft":300 after one frame.
  t.Settings([](stage::StageSettings& s) { s.timeLimit = 300; });
  return t.Build({
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "                 E           ",
      "         ###    ####         ",
      "                        c    ",
      "     c         D       ###   ",
      "   #####            E        ",
      "              ####  #####    ",
      "  P     E  c       ^         ",
      "######>>>>>#####   ###########",
  });
}

// Frame f's keys: walk right, jump every 40 frames, sometimes turn back.
input::StepInput ScriptedKeys(int f) {
  // Frames 0–179 go right, 180–269 go left because (f / 90) % 3 == 2, and then the pattern
  // repeats. Button 1 is held for the first 12 of every 40 frames.
  const uint16_t directions = (f / 90) % 3 == 2 ? input::kLeft : input::kRight;
  const uint16_t buttons = f % 40 < 12 ? 1 : 0;
  return {directions, buttons};
}

// Plays frames [from, to) of the scripted keys.
std::vector<std::string> Play(PlaySession& session, int from, int to) {
  std::vector<std::string> lines;
  for (int f = from; f < to; ++f) {
    const FrameResult r = session.RunPlayFrame(ScriptedKeys(f));
    lines.push_back(DumpState(session, r, true));
    // A frame that asks for the message state has its message closed, so the next scripted frame
    // keeps playing.
    if (r.next == NextState::kMessage) session.CloseMessage();
  }
  return lines;
}

// Each call builds its own stage, progress and session, so two traces share no state.
std::vector<std::string> Trace(int frames) {
  test::TestStage t;
  PlayProgress progress;
  PlaySession session(progress, RunMode{});
  session.SetStage(BusyStage(t));
  return Play(session, 0, frames);
}

TEST(Determinism, TheSameStageAndInputGiveTheSameStateEveryFrame) {
  const std::vector<std::string> first = Trace(900);
  const std::vector<std::string> second = Trace(900);
  ASSERT_EQ(first.size(), second.size());
  // ASSERT stops at the first differing frame and names it.
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  // The run does something: the player moved and the state changed over time.
  EXPECT_NE(first.front(), first.back());
}

// A session put back to a state it was in plays the same frames again.
TEST(Determinism, ARestoredSessionPlaysThoseFramesAgain) {
  test::TestStage t;
  PlayProgress progress;
  PlaySession session(progress, RunMode{});
  session.SetStage(BusyStage(t));
  Play(session, 0, 300);
  // The snapshot gets its own copy of the progress, so play after this point, which writes into
  // progress, leaves the snapshot's progress untouched.
  PlayProgress savedProgress = progress;
  const PlaySession saved(session, savedProgress);
  const std::vector<std::string> first = Play(session, 300, 700);
  progress.score += 7;  // the run's progress moved on too
  // Restore must put back the session and the progress it uses, as the score check and the
  // identical replay show.
  session.Restore(saved);
  EXPECT_EQ(progress.score, savedProgress.score);
  EXPECT_EQ(Play(session, 300, 700), first);
}

TEST(StateDump, WritesThePlayerTheCountersAndTheCharacters) {
  test::TestStage t;
  PlayProgress progress;
  PlaySession session(progress, RunMode{});
  session.SetStage(BusyStage(t));
  const FrameResult r = session.RunPlayFrame({input::kRight});
  const std::string line = DumpState(session, r, true);
  // Each key is searched as a substring, so the order and other fields of the line are left free.
  for (const char* key : {"\"player\":{\"x\":", "\"camera\":{\"x\":", "\"lives\":3", "\"timeLeft\":300",
                          "\"clearItemsTotal\":3", "\"counts\":{\"characters\":4,\"items\":3,"
                          "\"playerShots\":0,\"characterShots\":0}",
                          "\"sounds\":[]", "\"characters\":[{\"id\":1,"})
    EXPECT_NE(line.find(key), std::string::npos) << key << "\n" << line;
  // With the flag false, the characters array is left out.
  EXPECT_EQ(DumpState(session, r, false).find("\"characters\":["), std::string::npos);
}

TEST(StateDump, DoublesReadBackExactly) {
  test::TestStage t;
  PlayProgress progress;
  PlaySession session(progress, RunMode{});
  session.SetStage(BusyStage(t));
  FrameResult r;
  for (int i = 0; i < 7; ++i) r = session.RunPlayFrame({input::kRight});
  const std::string line = DumpState(session, r, false);
  // The +4 skips the first "x": key, which is the player's because it comes before the camera's.
  // stod stops at the following comma, and exact equality needs DumpState to print enough digits
  // to round-trip the double.
  const std::size_t at = line.find("\"x\":") + 4;
  EXPECT_EQ(std::stod(line.substr(at)), session.State().player.x);
}

}  // namespace
}  // namespace vh::game
