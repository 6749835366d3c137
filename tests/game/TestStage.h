// Small stages written in code: a map as rows of characters and a legend that
// says what each character puts into its cell. Unlisted characters are empty.
//   '#' solid block, 'X' deadly block, 'P' the player start, 'E' a plain enemy.
#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/PlaySession.h"
#include "input/InputFilters.h"
#include "stage/Stage.h"

namespace vh::game::test {

using CellFill = std::function<void(stage::StageMap& map, int index)>;

// Fourteen rows (the given ones first, then empty ones) above a solid floor
// 32 cells wide: the 15 rows of one screen.
inline std::vector<std::string> Rows(std::vector<std::string> top) {
  top.resize(14);
  top.push_back(std::string(32, '#'));
  return top;
}

inline stage::CharDef PlayerDef() {
  stage::CharDef d{};
  d.kind = stage::kCharPlayer;
  d.graphic = 1;
  d.facing = 1;
  d.giantScale = 1;
  d.hp = 10;
  d.speed = 4;
  d.actions[0].actionType = 2;  // jump of power 8 on key A
  d.actions[0].useKey = 1;
  d.actions[0].useDuration = 8;
  return d;
}

inline stage::CharDef EnemyDef() {
  stage::CharDef d{};
  d.kind = stage::kCharEnemy;
  d.graphic = 2;
  d.giantScale = 1;
  d.hp = 3;
  d.faction = 1;
  return d;
}

// An item that changes nothing and is taken once.
inline stage::ItemDef ItemDef() {
  stage::ItemDef d{};
  d.graphic = 3;
  d.stageClear = -1;
  d.warpX = d.warpY = -1;
  for (int8_t* f : {&d.giantScale, &d.damage, &d.impact, &d.flight, &d.speed, &d.inertiaType,
                    &d.maxSpeed, &d.scrollX, &d.scrollY})
    *f = objects::kUnchanged;
  return d;
}

// A cell fill that places ItemDef() with `change` made to it.
inline CellFill PlaceItem(std::function<void(stage::ItemDef&)> change) {
  return [change = std::move(change)](stage::StageMap& map, int index) {
    stage::ItemDef d = ItemDef();
    change(d);
    map.Items().Set(index, d, {});
  };
}

inline stage::BlockDef Block(int hitType = 2) {
  stage::BlockDef b{};
  b.graphic = 1;
  b.hitType = static_cast<int8_t>(hitType);
  b.ignoreFaction = -1;
  return b;
}

class TestStage {
 public:
  TestStage() {
    legend_['#'] = [](stage::StageMap& m, int i) { m.Block(i) = Block(); };
    legend_['X'] = [](stage::StageMap& m, int i) { m.Block(i) = Block(1); };
    legend_['P'] = [](stage::StageMap& m, int i) { m.Characters().Set(i, PlayerDef()); };
    legend_['E'] = [](stage::StageMap& m, int i) { m.Characters().Set(i, EnemyDef()); };
  }

  TestStage& Legend(char c, CellFill fill) {
    legend_[c] = std::move(fill);
    return *this;
  }
  TestStage& Settings(std::function<void(stage::StageSettings&)> change) {
    change(stage.settings);
    return *this;
  }

  // Rows from the top; the width is rounded up to a power of two of at least 32.
  stage::Stage& Build(const std::vector<std::string>& rows) {
    int width = 32;
    for (const std::string& r : rows)
      while (width < static_cast<int>(r.size())) width *= 2;
    const int height = std::max<int>(15, static_cast<int>(rows.size()));
    stage.settings = Merge(stage.settings, width, height);
    stage.map.Reset(width, height);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const auto it = legend_.find(rows[y][x]);
        if (it != legend_.end()) it->second(stage.map, stage.map.Shape().IndexOf(x, y));
      }
    return stage;
  }

  stage::Stage stage;

 private:
  static stage::StageSettings Merge(stage::StageSettings s, int width, int height) {
    s.widthChips = width;
    s.widthShift = stage::ShiftOfWidth(width);
    s.widthPixels = width * 32;
    s.heightChips = height;
    s.heightPixels = height * 32;
    return s;
  }
  std::map<char, CellFill> legend_;
};

// A session over a stage with its own progress record.
struct Play {
  explicit Play(const stage::Stage& stage, RunMode mode = {}) : session(progress, mode) {
    session.SetStage(stage);
  }
  // Runs `frames` frames holding the same keys; returns the last result.
  FrameResult Frames(int frames, uint16_t directions = 0, uint16_t buttons = 0) {
    FrameResult last;
    for (int i = 0; i < frames; ++i) {
      last = session.RunPlayFrame({directions, buttons});
      sounds.insert(sounds.end(), last.sounds.begin(), last.sounds.end());
    }
    return last;
  }
  // Sets the state up as the test needs: `edit` changes a copy of it, which
  // the session then plays on from.
  void Edit(const std::function<void(PlayState&)>& edit) {
    PlayState state;
    state = session.State();
    edit(state);
    session.Restore(state);
  }
  PlayProgress progress;
  PlaySession session;
  std::vector<base::SoundId> sounds;  // of every frame run
};

// The character at `index` of the state's list.
inline objects::Enemy& Nth(PlayState& state, int index) {
  return *std::next(state.population.Characters().begin(), index);
}
inline const objects::Enemy& Nth(const PlayState& state, int index) {
  return *std::next(state.population.Characters().begin(), index);
}

}  // namespace vh::game::test
