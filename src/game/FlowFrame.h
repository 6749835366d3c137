// What one frame of the game scene's state machine tells the scene above:
// the sounds, what to draw, the fade, the work that needs files or devices,
// and the hand-over to the next scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/FrameResult.h"

namespace vh::game {

// The states of the game scene; kEntry is the set-up still to run.
enum class GameState : int32_t {
  kEntry = -1,
  kFadeIn = 0,
  kStageStart = 1,
  kPlay = 2,
  kMessage = 3,
  kPauseMenu = 4,
  kClear = 5,
  kClearShow = 6,
  kGameOver = 7,
  kFadeOut = 8,
};

// The scenes the game hands over to, numbered as the scene manager numbers
// them; the scene layer maps them to its own ids.
enum class FlowScene : int32_t { kTitle = 0, kSelect = 1, kGame = 2, kEdit = 3 };

// The fades run 16 frames: the drawing layer's fade with step 6 completes on
// its 16th call.
inline constexpr int32_t kFadeFrames = 16;
inline constexpr int32_t kBannerFrames = 80;
inline constexpr int32_t kClearTurnFrames = 100;
inline constexpr int32_t kClearRateFrames = 200;

enum class FadeKind : int32_t { kNone, kIn, kOut };

struct FadeStep {
  FadeKind kind = FadeKind::kNone;
  int32_t frame = 0;      // 1-based frame of the running fade
  bool finishes = false;  // the fade completes on this frame
};

enum class OverlayKind : int32_t { kNone, kBanner, kMessage, kPauseMenu, kClearShow, kGameOver };

// The phases of the clear display by its waitCount.
enum class ClearPhase : int32_t { kTurning, kStanding, kWithRate };

struct Overlay {
  OverlayKind kind = OverlayKind::kNone;
  // kBanner: the stage number; the banner of a stage from the edit menu has
  // a second picture.
  int32_t stage = 0;
  bool editMenuBanner = false;
  // kMessage: the oldest queued message.
  std::string message;
  // kPauseMenu: two or three items, the first one leading to the editor in a
  // test play; the cursor's row and screen position.
  int32_t menuItems = 0;
  bool toEditor = false;
  int32_t cursorRow = 0;
  int32_t cursorX = 0;
  int32_t cursorY = 0;
  // kClearShow: the frame counter, its phase, the turn of the banner
  // (integer part of waitCount x 0.01 x 1536) and the rate shown.
  int32_t waitCount = 0;
  ClearPhase clearPhase = ClearPhase::kTurning;
  int32_t turn = 0;
  int32_t clearRate = 0;
};

// The attempts a run keeps for the replay save keys: F1 saves the one being
// played, F2 the one before.
enum class ReplayAttempt : int32_t { kCurrent, kPrevious };

// A replay save key pressed in a frame, and whether its attempt is empty.
struct ReplaySaveKey {
  ReplayAttempt attempt = ReplayAttempt::kCurrent;
  bool empty = false;
};

// What the scene tells a frame besides the input record: the DirectKey bits
// held and a replay save key pressed, which the states that offer it answer.
struct FrameKeys {
  uint16_t direct = 0;
  std::optional<ReplaySaveKey> replaySave;
};

// Work the scene performs because it needs files or devices.
struct FlowRequests {
  bool entered = false;           // the scene was set up: start the stage's music, load its background
  bool loadSurfaces = false;      // the run begins here: load the game's bitmaps
  bool emptyReplayLogs = false;   // the run was reset outside replay playback
  bool stageSetUp = false;        // the stage was set up: slide the replay logs, rewind playback
  bool outOfMemory = false;       // the set-up failed: show kSetStageMemoryMessage and close
  bool recordHighScore = false;
  bool advanceAfterClear = false;  // run it and pass its scene to GameFlow::SetNextScene
  std::optional<int32_t> titleCursor;  // the title menu's cursor when going back to it
  std::optional<ReplayAttempt> saveReplay;  // open the replay save dialog for this attempt
};

enum class HandOverKind : int32_t {
  kNone,
  kAfterFade,   // the fade-out completed: the next scene becomes current
  kImmediate,   // no fade: the next scene becomes current on the next frame
};

struct HandOver {
  HandOverKind kind = HandOverKind::kNone;
  FlowScene scene = FlowScene::kTitle;
  // kGame after a fade: the same scene goes on with the next stage, or with
  // the replay from its beginning.
  bool replayRestart = false;
};

struct FlowFrame {
  GameState state = GameState::kEntry;  // the state whose handler ran
  std::vector<base::SoundId> sounds;    // in play order, the play frame's included
  bool drawView = false;                // the game view (with the HUD) is drawn
  Overlay overlay;
  FadeStep fade;
  FlowRequests requests;
  HandOver handOver;
  // The play frame when the play state ran (its sounds are in `sounds`).
  std::optional<FrameResult> play;
};

}  // namespace vh::game
