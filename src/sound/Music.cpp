/*
 * Drives music playback through the sound context's audio device, with one piece open at a time.
 * ResizeSound starts the player once and sets up the slots, and it must run before PlayMusic,
 * which rejects any slot outside that vector. PlayMusic closes every slot, loads a MIDI file into
 * one slot and starts it. OnMusicFinished replays the current piece when the device reports its
 * end. lastMusicId lets a repeated request be skipped unless forced, and every failure clears it.
 */
#include "sound/Music.h"

#include <string>
#include <vector>

#include "base/WholeFile.h"
#include "platform/PathMapping.h"
#include "platform/TextEncoding.h"
#include "sound/MidiReader.h"

namespace vh::sound {
namespace {

// Afterwards no slot is open and playingSlot names none.
void CloseSlots(SoundSystem& sound) {
  sound.Device().StopMusic();
  sound.Device().CloseMusic();
  for (auto& slot : sound.music.slots) slot.open = false;
  sound.music.playingSlot = -1;
}

// Always answers false; clearing lastMusicId keeps the next request for the same id from being
// skipped as a repeat.
bool Failed(SoundSystem& sound, std::string_view fileName, const std::string& why) {
  sound.music.lastMusicId = -1;
  sound.Diag().Report("Music : cannot play " + platform::ShiftJisToUtf8(fileName) + " (" + why +
                      ")");
  return false;
}

}  // namespace

bool ResizeSound(SoundSystem& sound, int slots) {
  MusicDevice& music = sound.music;
  if (!music.enabled) return true;
  if (slots < 1 || slots > kMaxMusicSlots) return false;
  if (!music.playerStarted) {
    std::vector<std::string> lines;
    // The player's lines are reported before its result is checked, so they appear on failure too.
    const bool started = sound.Device().StartMusicPlayer(lines);
    for (const auto& line : lines) sound.Diag().Report(line);
    if (!started) {
      // A player that cannot start switches music off but still succeeds, so later music calls
      // return at once.
      music.enabled = false;
      return true;
    }
    music.playerStarted = true;
  }
  CloseSlots(sound);
  music.slots.assign(static_cast<size_t>(slots), MusicSlot{});
  music.lastMusicId = -1;
  return true;
}

bool PlayMusic(SoundSystem& sound, int slot, int musicId, std::string_view fileName,
               uint32_t startPosition, bool force) {
  MusicDevice& music = sound.music;
  // For example, with lastMusicId 3, a second unforced request for id 3 returns true without
  // touching the device.
  if (!music.enabled || (musicId == music.lastMusicId && !force)) return true;
  if (slot < 0 || slot >= static_cast<int>(music.slots.size())) {
    return Failed(sound, fileName, "no music slot " + std::to_string(slot));
  }
  if (startPosition != 0) {
    return Failed(sound, fileName, "a piece can only start from its beginning");
  }

  // The slots are closed before loading, so a failed load leaves nothing open.
  CloseSlots(sound);
  MusicSlot& target = music.slots[static_cast<size_t>(slot)];
  target.fileName = fileName;

  const auto path = platform::MapPath(sound.Root(), fileName);
  base::FileBytes file = base::ReadWholeFile(path, kMaxMidiFileBytes);
  if (!file.ok()) return Failed(sound, fileName, file.error);
  MidiInfo info;
  std::string why;
  // ReadMidiInfo supplies the length in milliseconds that OpenMusic needs, and the bytes pass to
  // the device only after they parse.
  if (!ReadMidiInfo(file.bytes, info, why) ||
      !sound.Device().OpenMusic(std::move(file.bytes), info.lengthMs, why)) {
    return Failed(sound, fileName, why);
  }
  target.open = true;
  if (!sound.Device().PlayMusic(why)) {
    // This close clears target.open, which was set just above.
    CloseSlots(sound);
    return Failed(sound, fileName, why);
  }
  music.playingSlot = slot;
  music.lastMusicId = musicId;
  return true;
}

void StopMusic(SoundSystem& sound) {
  if (sound.music.playingSlot < 0) return;
  sound.Device().StopMusic();
  sound.music.playingSlot = -1;
}

void OnMusicFinished(SoundSystem& sound, int generation) {
  MusicDevice& music = sound.music;
  if (!music.enabled || music.playingSlot < 0) return;
  // A finish notice whose generation differs from the device's current one is dropped, so it
  // cannot replay another piece.
  if (generation != sound.Device().MusicGeneration()) return;
  std::string why;
  if (!sound.Device().PlayMusic(why)) {
    const std::string name = music.slots[static_cast<size_t>(music.playingSlot)].fileName;
    CloseSlots(sound);
    Failed(sound, name, why);
  }
}

void ReleaseMusic(SoundSystem& sound) {
  CloseSlots(sound);
  // Emptying the slots is what lets CloseDeviceIfUnused see the music as released.
  sound.music.slots.clear();
  sound.music.lastMusicId = -1;
  CloseDeviceIfUnused(sound);
}

}  // namespace vh::sound
