/*
 * Builds one line of JSON by hand through a small writer that only appends text and remembers
 * whether the next member needs a comma. DumpState and DumpFlowState each open the outer object,
 * the flow version first writing the frame number and state. Both then hand the rest to
 * WriteState, which writes the player, camera, counters and sounds and, on request, each character
 * and both shot lists. Take must come last, after every Close.
 */
#include "game/StateDump.h"

#include <charconv>
#include <cstdio>

namespace vh::game {

namespace {

// first_ is true right after an opening bracket, so the first member gets no comma, and false
// after a close, so a following sibling does: Open(), Int("a", 1), Int("b", 2), Close() gives
// {"a":1,"b":2}. Keys are written as given, without escaping.
class JsonLine {
 public:
  void Open(const char* key = nullptr) { Key(key); text_ += '{'; first_ = true; }
  void Close() { text_ += '}'; first_ = false; }
  void OpenArray(const char* key) { Key(key); text_ += '['; first_ = true; }
  void CloseArray() { text_ += ']'; first_ = false; }
  // A null key writes a bare value, as the sound array's elements are.
  void Int(const char* key, long long v) { Key(key); text_ += std::to_string(v); }
  void Double(const char* key, double v) {
    Key(key);
    char buffer[32];
    // With no format given, to_chars writes the shortest text that reads back as the same double;
    // 32 bytes hold any double written so.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    text_.append(buffer, end);
  }
  std::string Take() { return std::move(text_); }

 private:
  void Key(const char* key) {
    if (!first_) text_ += ',';
    first_ = false;
    if (key == nullptr) return;
    text_ += '"';
    text_ += key;
    text_ += "\":";
  }
  std::string text_;
  bool first_ = true;
};

void WritePlayer(JsonLine& j, const objects::Player& p) {
  j.Open("player");
  j.Double("x", p.x);
  j.Double("y", p.y);
  j.Double("vx", p.vx);
  j.Double("vy", p.vy);
  j.Int("width", p.width);
  j.Int("height", p.height);
  j.Int("hpNow", p.hpNow);
  j.Int("dead", p.dead);
  j.Int("facing", p.facing);
  j.Int("flying", p.flying);
  j.Int("airborne", p.airborne);
  j.Int("jumping", p.jumping);
  j.Int("riding", p.riding);
  j.Int("pose", p.anim.pose);
  j.Int("cell", p.anim.Cell());
  j.Int("blockedLeft", p.blockedLeft);
  j.Int("blockedRight", p.blockedRight);
  j.Int("blockedUp", p.blockedUp);
  j.Int("blockedDown", p.blockedDown);
  j.Close();
}

void WriteCharacters(JsonLine& j, const PlaySession& s) {
  j.OpenArray("characters");
  for (const objects::Enemy& e : s.State().population.Characters()) {
    j.Open();
    j.Int("id", e.id);
    j.Double("x", e.x);
    j.Double("y", e.y);
    j.Double("vx", e.vx);
    j.Double("vy", e.vy);
    j.Int("hpNow", e.hpNow);
    j.Int("dead", e.dead);
    j.Int("facing", e.facing);
    j.Int("flying", e.flying);
    j.Int("pose", e.anim.pose);
    j.Int("riding", e.riding);
    j.Close();
  }
  j.CloseArray();
}

void WriteShots(JsonLine& j, const char* key, const std::list<objects::Shot>& shots) {
  j.OpenArray(key);
  for (const objects::Shot& s : shots) {
    j.Open();
    j.Int("id", s.id);
    j.Double("x", s.x);
    j.Double("y", s.y);
    j.Double("vx", s.vx);
    j.Double("vy", s.vy);
    j.Close();
  }
  j.CloseArray();
}

// The fields after any leading ones: the player, camera, counters, sounds
// and, optionally, every character and shot.
void WriteState(JsonLine& j, const PlaySession& s, const std::vector<base::SoundId>& sounds, bool withCharacters) {
  WritePlayer(j, s.State().player);
  j.Open("camera");
  j.Double("x", s.State().world.cameraX.pos);
  j.Double("y", s.State().world.cameraY.pos);
  j.Close();
  j.Int("lives", s.Progress().lives);
  j.Int("score", s.Progress().score);
  j.Int("timeLeft", s.State().timeLeft);
  j.Int("clearItemsTaken", s.State().clearItemsTaken);
  j.Int("clearItemsTotal", s.State().clearItemsTotal);
  j.Int("activeFlagMask", s.State().world.activeFlagMask);
  j.Open("counts");
  // Sizes are cast to long long, the type Int takes.
  j.Int("characters", static_cast<long long>(s.State().population.Characters().size()));
  j.Int("items", static_cast<long long>(s.State().items.size()));
  j.Int("playerShots", static_cast<long long>(s.State().player.playerShots.size()));
  j.Int("characterShots", static_cast<long long>(s.State().shots.CharacterShots().size()));
  j.Close();
  j.OpenArray("sounds");
  for (const base::SoundId id : sounds) j.Int(nullptr, base::SoundIndex(id));
  j.CloseArray();
  // Without characters the object ends after the sounds; the counts above are written either way.
  if (!withCharacters) return;
  WriteCharacters(j, s);
  WriteShots(j, "playerShots", s.State().player.playerShots);
  WriteShots(j, "characterShots", s.State().shots.CharacterShots());
}

}  // namespace

std::string DumpState(const PlaySession& s, const FrameResult& frame, bool withCharacters) {
  JsonLine j;
  j.Open();
  WriteState(j, s, frame.sounds, withCharacters);
  j.Close();
  return j.Take();
}

std::string DumpFlowState(int64_t frameNumber, const GameFlow& flow, const FlowFrame& frame,
                          bool withCharacters) {
  JsonLine j;
  j.Open();
  j.Int("frame", frameNumber);
  // The state is written as its enum's integer value.
  j.Int("state", static_cast<int>(frame.state));
  WriteState(j, flow.Session(), frame.sounds, withCharacters);
  j.Close();
  return j.Take();
}

}  // namespace vh::game
