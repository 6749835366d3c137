/*
 * Builds standard MIDI files in memory. A MidiTrack collects events in any order, each with an
 * absolute tick, a sort order and its encoded bytes. Encode sorts a copy by tick and then by
 * order, keeping insertion order among equal ones, turns the ticks into delta times and wraps the
 * body in an MTrk chunk. EncodeMidiFile writes the MThd header and appends each track's encoding
 * in the order given.
 */
#include "MidiWriter.h"

#include <algorithm>
#include <cmath>

#include "base/ByteWriter.h"

namespace vh::assetgen {
namespace {

// Writes a MIDI variable-length number: seven bits per byte, most significant first, with the top
// bit set on every byte but the last. The groups are gathered low first and pushed in reverse, so
// 200 gives 0x48, then 0x81, and is written as 0x81 0x48.
void PutVlq(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[5];
  int count = 0;
  bytes[count++] = value & 0x7f;
  while (value >>= 7) bytes[count++] = static_cast<uint8_t>((value & 0x7f) | 0x80);
  while (count > 0) out.push_back(bytes[--count]);
}

uint8_t Clamp7(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Meta(uint32_t tick, uint8_t type, std::vector<uint8_t> data, int order) {
  std::vector<uint8_t> bytes{0xff, type};
  PutVlq(bytes, static_cast<uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Name(std::string_view text) { Meta(0, 0x03, {text.begin(), text.end()}); }

void MidiTrack::Tempo(uint32_t tick, double beatsPerMinute) {
  // Tempo is microseconds per quarter note in three big-endian bytes; 120 beats per minute gives
  // 500000, written as 0x07 0xA1 0x20.
  const uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / beatsPerMinute));
  Meta(tick, 0x51, {static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
                    static_cast<uint8_t>(micros)});
}

void MidiTrack::TimeSignature(uint32_t tick, int numerator, int denominatorPower) {
  Meta(tick, 0x58, {static_cast<uint8_t>(numerator), static_cast<uint8_t>(denominatorPower), 24, 8});
}

void MidiTrack::KeySignature(uint32_t tick, int sharps, bool minor) {
  Meta(tick, 0x59, {static_cast<uint8_t>(static_cast<int8_t>(sharps)), static_cast<uint8_t>(minor ? 1 : 0)});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
  events_.push_back({tick, 1, {static_cast<uint8_t>(0xc0 | channel), Clamp7(program)}});
}

void MidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
  events_.push_back(
      {tick, 1, {static_cast<uint8_t>(0xb0 | channel), Clamp7(controller), Clamp7(value)}});
}

void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // Velocity is kept at least 1 because a note-on with velocity 0 means note-off. The off has
  // order 0 and the on order 2, so at one tick offs come before program and control changes (order
  // 1) and before new ons, and End's order 3 puts end of track after them all.
  events_.push_back({tick, 2, {static_cast<uint8_t>(0x90 | channel), Clamp7(key), Clamp7(std::max(1, velocity))}});
  events_.push_back({tick + length, 0, {static_cast<uint8_t>(0x80 | channel), Clamp7(key), 0}});
}

void MidiTrack::End(uint32_t tick) { Meta(tick, 0x2f, {}, 3); }

uint32_t MidiTrack::LastTick() const {
  uint32_t last = 0;
  for (const auto& e : events_) last = std::max(last, e.tick);
  return last;
}

std::vector<uint8_t> MidiTrack::Encode() const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  uint32_t at = 0;
  for (const auto& e : sorted) {
    PutVlq(body, e.tick - at);
    at = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  base::ByteWriter out;
  out.Tag("MTrk");
  out.U32Be(static_cast<uint32_t>(body.size()));
  out.Bytes(body);
  return out.Take();
}

std::vector<uint8_t> EncodeMidiFile(uint16_t ticksPerQuarter, const std::vector<MidiTrack>& tracks) {
  base::ByteWriter out;
  out.Tag("MThd");
  out.U32Be(6);  // header size
  out.U16Be(1);  // format 1: tracks played together
  out.U16Be(static_cast<uint16_t>(tracks.size()));
  out.U16Be(ticksPerQuarter);
  for (const auto& track : tracks) out.Bytes(track.Encode());
  return out.Take();
}

}  // namespace vh::assetgen
