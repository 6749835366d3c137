/*
 * Loads the sound-effect groups from WAV files into device buffers and plays them by id. DS_Init
 * sets deviceReady, and without it loading, playing and volume changes do nothing. A group holds
 * one buffer made from the file plus duplicates of it; PlaySound uses them in turn so a sound can
 * overlap itself. Volumes are kept per buffer in hundredths of a decibel, clamped to -10000..0.
 */
#include "sound/SoundEffects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/WholeFile.h"
#include "platform/PathMapping.h"
#include "platform/TextEncoding.h"
#include "sound/WaveReader.h"

namespace vh::sound {
namespace {

void ClearGroup(SoundSystem& sound, SoundGroup& group) {
  // Every device buffer is released before the record is reset, which also zeroes nextBuffer and
  // drops the volumes.
  for (const auto id : group.buffers) sound.Device().ReleaseBuffer(id);
  group = SoundGroup{};
}

// The group with id `group`, or null (with the debug line) when out of range.
SoundGroup* GroupAt(SoundSystem& sound, int group) {
  if (group < 0 || group >= kSoundGroupCount) {
    sound.Diag().DebugLog(kOutOfRangeLine);
    return nullptr;
  }
  return &sound.groups[static_cast<size_t>(group)];
}

bool Fail(SoundSystem& sound, std::string_view name, const char* suffix, const std::string& why) {
  sound.Diag().ReportError(std::string(name) + suffix);
  // The detail line is written only when a reason is given.
  if (!why.empty()) sound.Diag().Report(std::string(name) + " : " + why);
  return false;
}

}  // namespace

bool DS_Init(SoundSystem& sound, int samplesPerSec, int bitsPerSample, int channels) {
  std::string reason;
  // A failed open only clears deviceReady; the function answers true either way.
  if (!sound.Device().Open({samplesPerSec, bitsPerSample, channels}, reason)) {
    sound.deviceReady = false;
    sound.Diag().Report("Sound : no audio output (" + reason + "); the game runs silently");
    return true;
  }
  sound.deviceReady = true;
  sound.Diag().Report("Sound : " + sound.Device().Description());
  return true;
}

bool DSCreateBufferGroup(SoundSystem& sound, std::span<const SoundTableRow> table) {
  // Rows past the number of groups are ignored, and groups past a shorter table are left
  // untouched.
  const size_t count = std::min(table.size(), sound.groups.size());
  for (size_t id = 0; id < count; ++id) {
    SoundGroup& group = sound.groups[id];
    // Loaded groups are skipped, so calling again retries only the empty ones.
    if (!group.buffers.empty()) continue;
    const SoundTableRow& row = table[id];
    if (!DSCreateBufferGropeFromFile(sound, group, row.fileName, row.bufferCount, row.volume)) {
      sound.Diag().ReportError("DSCreateBufferGropeFromFile失敗！");
      return false;
    }
  }
  return true;
}

bool DSCreateBufferGropeFromFile(SoundSystem& sound, SoundGroup& group, std::string_view fileName,
                                 int bufferCount, int volume) {
  if (!sound.deviceReady) return true;
  // The group is cleared before any check, so each failure below leaves it empty.
  ClearGroup(sound, group);
  if (bufferCount < 1 || bufferCount > kMaxBuffersPerGroup) {
    return Fail(sound, fileName, "のメモリ確保失敗！",
                "buffer count " + std::to_string(bufferCount) + " is out of range");
  }

  // The table's UTF-8 name is converted to Shift-JIS before mapping, the same form PlayMusic
  // passes to MapPath.
  const auto path =
      platform::MapPath(sound.Root(), platform::Utf8ToShiftJis(std::string(fileName)));
  base::FileBytes file = base::ReadWholeFile(path, kMaxWaveFileBytes);
  if (!file.ok()) return Fail(sound, fileName, "読み込み失敗！", file.error);
  WaveData wave;
  std::string why;
  if (!ReadWave(file.bytes, wave, why)) return Fail(sound, fileName, "読み込み失敗！", why);
  file.bytes = {};

  platform::AudioDevice& device = sound.Device();
  const platform::AudioBufferId first = device.CreateBuffer(wave.format, wave.samples, why);
  if (first == platform::kNoAudioBuffer) return Fail(sound, fileName, "生成失敗！", why);
  std::vector<platform::AudioBufferId> buffers{first};
  // For example, bufferCount 3 gives one CreateBuffer and two DuplicateBuffer calls; a failed
  // duplicate releases all buffers made so far.
  while (static_cast<int>(buffers.size()) < bufferCount) {
    const platform::AudioBufferId copy = device.DuplicateBuffer(first, why);
    if (copy == platform::kNoAudioBuffer) {
      for (const auto id : buffers) device.ReleaseBuffer(id);
      return Fail(sound, fileName, "のメモリ共用バッファの生成失敗！", why);
    }
    buffers.push_back(copy);
  }

  // The group is filled only once every buffer exists.
  group.name = fileName;
  group.buffers = std::move(buffers);
  // For example, 500 becomes 0 and -20000 becomes -10000; the device call is skipped at 0.
  const int clamped = std::clamp(volume, -10000, 0);
  group.volumes.assign(group.buffers.size(), clamped);
  group.nextBuffer = 0;
  if (clamped != 0) {
    for (const auto id : group.buffers) device.SetBufferVolume(id, clamped);
  }
  return true;
}

void PlaySound(SoundSystem& sound, base::SoundId group, uint32_t flags) {
  // The play is noted before any check, so a recorded run logs it even without a device or with a
  // bad id.
  sound.NotePlay(group);
  if (!sound.deviceReady) return;
  SoundGroup* entry = GroupAt(sound, base::SoundIndex(group));
  if (entry == nullptr || entry->buffers.empty()) return;
  const int count = static_cast<int>(entry->buffers.size());
  // With 3 buffers, successive plays use buffers 0, 1, 2, 0; the clamp keeps a stray nextBuffer in
  // range.
  const int k = std::clamp(entry->nextBuffer, 0, count - 1);
  sound.Device().PlayBuffer(entry->buffers[static_cast<size_t>(k)], flags);
  entry->nextBuffer = (k + 1) % count;
}

void SetSoundVolume(SoundSystem& sound, base::SoundId group, int bufferIndex, int volume, bool relative) {
  if (!sound.deviceReady) return;
  SoundGroup* entry = GroupAt(sound, base::SoundIndex(group));
  if (entry == nullptr) return;
  if (bufferIndex < 0 || bufferIndex >= static_cast<int>(entry->buffers.size())) {
    sound.Diag().DebugLog(kOutOfRangeLine);
    return;
  }
  const size_t index = static_cast<size_t>(bufferIndex);
  // Summing in long long cannot overflow; for example, a current -3000 with relative -8000 gives
  // -11000, clamped to -10000.
  const long long wanted = static_cast<long long>(volume) + (relative ? entry->volumes[index] : 0);
  const int clamped = static_cast<int>(std::clamp<long long>(wanted, -10000, 0));
  entry->volumes[index] = clamped;
  sound.Device().SetBufferVolume(entry->buffers[index], clamped);
}

void ReleaseSound(SoundSystem& sound) {
  for (auto& group : sound.groups) ClearGroup(sound, group);
  // Clearing deviceReady lets CloseDeviceIfUnused close the device once the music is released as
  // well.
  sound.deviceReady = false;
  CloseDeviceIfUnused(sound);
}

}  // namespace vh::sound
