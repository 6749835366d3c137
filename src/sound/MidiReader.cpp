/*
 * Reads a standard MIDI file's header and tracks without keeping their events, to learn the
 * format, the number of tracks and the playing length. Each MTrk chunk is walked event by event to
 * find its last tick and the tempo changes in it. The longest track gives the length in ticks, and
 * the tempo changes of all tracks, pooled, convert it to milliseconds.
 */
#include "sound/MidiReader.h"

#include <algorithm>
#include <vector>

#include "base/ByteReader.h"

namespace vh::sound {
namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

struct TempoChange {
  uint64_t tick;
  uint32_t microsPerQuarter;
};

// A variable-length quantity of at most four bytes.
bool ReadVlq(base::ByteReader& in, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    uint8_t byte = 0;
    if (!in.U8(byte, "a variable-length number")) return false;
    // Seven bits per byte, most significant first: 0x81 0x00 gives 128, and a fourth byte with its
    // top bit set fails.
    value = (value << 7) | (byte & 0x7fu);
    if ((byte & 0x80u) == 0) return true;
  }
  return false;
}

int ChannelDataBytes(uint8_t status) {
  const uint8_t kind = status & 0xf0;
  return (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
}

// Reads one track; its length in ticks goes to `endTick`, tempo changes to `tempos`.
bool ReadTrack(std::span<const uint8_t> body, uint64_t& endTick, std::vector<TempoChange>& tempos,
               std::string& why) {
  base::ByteReader cursor(body);
  uint64_t tick = 0;
  uint8_t running = 0;
  while (!cursor.AtEnd()) {
    uint32_t delta = 0;
    uint8_t status = 0;
    if (!ReadVlq(cursor, delta) || !cursor.U8(status, "an event status")) {
      why = "a track event is cut off";
      return false;
    }
    tick += delta;
    if (status < 0x80) {
      if (running == 0) {
        why = "a track event has no status";
        return false;
      }
      // Running status: this byte was the first data byte.
      if (!cursor.Skip(static_cast<size_t>(ChannelDataBytes(running) - 1), "event data")) {
        why = "a track event is cut off";
        return false;
      }
      continue;
    }
    if (status < 0xf0) {
      running = status;
      if (!cursor.Skip(static_cast<size_t>(ChannelDataBytes(status)), "event data")) {
        why = "a track event is cut off";
        return false;
      }
      continue;
    }
    running = 0;  // system exclusive and meta events cancel running status
    uint8_t metaType = 0;
    if (status == 0xff && !cursor.U8(metaType, "a meta event type")) {
      why = "a meta event is cut off";
      return false;
    }
    // Only meta (0xFF) and system exclusive (0xF0, 0xF7) events are allowed here; each is followed
    // by a length and that many bytes.
    if (status != 0xff && status != 0xf0 && status != 0xf7) {
      why = "a track holds a system message that files may not contain";
      return false;
    }
    uint32_t length = 0;
    if (!ReadVlq(cursor, length)) {
      why = "an event length is cut off";
      return false;
    }
    std::span<const uint8_t> data;
    if (!cursor.View(data, length, "event data")) {
      why = "an event runs past the end of its track";
      return false;
    }
    if (status == 0xff && metaType == 0x51 && length >= 3) {
      // The set tempo event (type 0x51) holds microseconds per quarter note in three big-endian
      // bytes; a zero tempo is ignored.
      const uint32_t tempo = (static_cast<uint32_t>(data[0]) << 16) | (data[1] << 8) | data[2];
      if (tempo > 0) tempos.push_back({tick, tempo});
    }
    if (status == 0xff && metaType == 0x2f) break;
  }
  endTick = tick;
  return true;
}

double TicksToMs(uint64_t ticks, uint16_t division, std::vector<TempoChange> tempos) {
  if (division & 0x8000) {
    // SMPTE time: frames per second in the high byte (negative), ticks per frame low.
    const int fps = -static_cast<int8_t>(division >> 8);
    const int ticksPerFrame = division & 0xff;
    // For 0xE728 the high byte is -25, giving 25 frames of 40 ticks a second, so 1000 ticks take
    // 1000 ms.
    return static_cast<double>(ticks) * 1000.0 / (static_cast<double>(fps) * ticksPerFrame);
  }
  // Sorting by tick applies changes from several tracks in time order; because the sort is stable,
  // changes at the same tick keep their read order and the later one wins.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  // Each span adds ticks * tempo / division microseconds: 960 ticks at 480 per quarter with the
  // default tempo give 1,000,000 microseconds, or 1000 ms. Changes at or after the end are never
  // applied.
  double micros = 0;
  uint64_t at = 0;
  uint32_t tempo = kDefaultTempo;
  for (const auto& change : tempos) {
    if (change.tick >= ticks) break;
    micros += static_cast<double>(change.tick - at) * tempo / division;
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  micros += static_cast<double>(ticks - at) * tempo / division;
  return micros / 1000.0;
}

bool ValidDivision(uint16_t division) {
  if ((division & 0x8000) == 0) return division != 0;
  const int fps = -static_cast<int8_t>(division >> 8);
  // Metrical time needs nonzero ticks per quarter. SMPTE time needs a frame rate of 24, 25, 29 or
  // 30 and nonzero ticks per frame, so TicksToMs never divides by zero.
  return (fps == 24 || fps == 25 || fps == 29 || fps == 30) && (division & 0xff) != 0;
}

}  // namespace

bool ReadMidiInfo(std::span<const uint8_t> file, MidiInfo& info, std::string& why) {
  base::ByteReader in(file);
  // Fourteen bytes cover the id, the size and the three header fields, so the reads up to the
  // division stay within the file.
  if (file.size() < 14 || !in.NextIs("MThd")) {
    why = "not a standard MIDI file";
    return false;
  }
  uint32_t headerSize = 0;
  in.Skip(4, "the header id");
  in.U32Be(headerSize, "the header size");
  if (headerSize < 6 || in.Remaining() < headerSize) {
    why = "the MIDI header is damaged";
    return false;
  }
  uint16_t format = 0, declaredTracks = 0, division = 0;
  in.U16Be(format, "the file format");
  in.U16Be(declaredTracks, "the track count");
  in.U16Be(division, "the time division");
  if (format > 2 || declaredTracks == 0 || !ValidDivision(division)) {
    why = "the MIDI header is damaged";
    return false;
  }
  in.Skip(headerSize - 6, "the header");

  std::vector<TempoChange> tempos;
  uint64_t longest = 0;
  int tracks = 0;
  // Only MTrk chunks count toward the declared number, and other chunks are stepped over. Reading
  // stops when fewer bytes remain than a chunk header.
  while (tracks < declaredTracks && in.Remaining() >= 8) {
    const bool isTrack = in.NextIs("MTrk");
    uint32_t size = 0;
    in.Skip(4, "the chunk id");
    in.U32Be(size, "the chunk size");
    std::span<const uint8_t> body;
    if (!in.View(body, size, "a chunk")) {
      why = "a MIDI track is truncated";
      return false;
    }
    if (isTrack) {
      uint64_t endTick = 0;
      if (!ReadTrack(body, endTick, tempos, why)) return false;
      longest = std::max(longest, endTick);
      ++tracks;
    }
  }
  if (tracks == 0) {
    why = "the MIDI file has no track";
    return false;
  }

  MidiInfo result;
  result.format = format;
  result.trackCount = tracks;
  result.lengthTicks = longest;
  const double ms = TicksToMs(longest, division, std::move(tempos));
  // The length is rounded to the nearest millisecond; a length too long for 32 bits becomes the
  // largest value.
  result.lengthMs = ms >= 4294967295.0 ? 0xffffffffu : static_cast<uint32_t>(ms + 0.5);
  info = result;
  return true;
}

}  // namespace vh::sound
