/*
 * Turns recorded notes and controller changes into Standard MIDI File bytes. AddTrack, Note and
 * Controller only append timed events to a track, each stamped with a rising order number, and End
 * records the final tick. Nothing is encoded until Bytes, which writes the header, a conductor
 * track with tempo and metre, then every instrument track sorted by time, with any event later
 * than the end tick pulled back to it.
 */
#include "midiwriter.h"

#include <algorithm>

namespace {

// Writes a MIDI variable-length number: seven bits per byte, most significant group first, top bit
// set on every byte but the last. Example: 200 has a low group of 0x48 and a high group of 1, so
// it comes out as 0x81 0x48.
void PutVariable(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t buffer[5];
  int count = 0;
  buffer[count++] = value & 0x7F;
  while ((value >>= 7) != 0) buffer[count++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
  while (count > 0) out.push_back(buffer[--count]);
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xFF);
}

// Events must come in rising tick order, because each one is written as the gap since the one
// before it.
std::vector<std::uint8_t> TrackChunk(std::vector<std::pair<int, std::vector<std::uint8_t>>> events,
                                     int endTick) {
  std::vector<std::uint8_t> body;
  int now = 0;
  for (const auto& [tick, bytes] : events) {
    PutVariable(body, static_cast<std::uint32_t>(tick - now));
    body.insert(body.end(), bytes.begin(), bytes.end());
    now = tick;
  }
  // The end-of-track event sits at endTick, and its gap is clamped at zero so it is never
  // negative.
  PutVariable(body, static_cast<std::uint32_t>(std::max(endTick - now, 0)));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  PutBig(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<std::uint8_t> Text(std::uint8_t kind, const std::string& text) {
  std::vector<std::uint8_t> bytes = {0xFF, kind};
  PutVariable(bytes, static_cast<std::uint32_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

}  // namespace

MidiWriter::MidiWriter(int beatsPerMinute, int beatsPerBar)
    : beatsPerMinute_(beatsPerMinute), beatsPerBar_(beatsPerBar) {}

int MidiWriter::AddTrack(const std::string& name, int channel, int program, int volume, int pan,
                         int reverb) {
  tracks_.push_back({name, channel, {}});
  Track& track = tracks_.back();
  const auto status = static_cast<std::uint8_t>(channel);
  Add(track, 0, Text(0x03, name));
  Add(track, 0, {static_cast<std::uint8_t>(0xC0 | status), static_cast<std::uint8_t>(program)});
  // General MIDI controllers 7, 10, 91 and 93 are channel volume, pan, reverb depth and chorus
  // depth, which is switched off here.
  Add(track, 0, {static_cast<std::uint8_t>(0xB0 | status), 7, static_cast<std::uint8_t>(volume)});
  Add(track, 0, {static_cast<std::uint8_t>(0xB0 | status), 10, static_cast<std::uint8_t>(pan)});
  Add(track, 0, {static_cast<std::uint8_t>(0xB0 | status), 91, static_cast<std::uint8_t>(reverb)});
  Add(track, 0, {static_cast<std::uint8_t>(0xB0 | status), 93, 0});
  return static_cast<int>(tracks_.size()) - 1;
}

void MidiWriter::Note(int track, int startTick, int lengthTicks, int key, int velocity) {
  Track& t = tracks_[track];
  const auto channel = static_cast<std::uint8_t>(t.channel);
  const auto k = static_cast<std::uint8_t>(std::clamp(key, 0, 127));
  const auto v = static_cast<std::uint8_t>(std::clamp(velocity, 1, 127));
  Add(t, startTick, {static_cast<std::uint8_t>(0x90 | channel), k, v});
  // A note-off status (0x80) with velocity zero at start plus length.
  Add(t, startTick + lengthTicks, {static_cast<std::uint8_t>(0x80 | channel), k, 0});
}

void MidiWriter::Controller(int track, int tick, int controller, int value) {
  Track& t = tracks_[track];
  Add(t, tick,
      {static_cast<std::uint8_t>(0xB0 | t.channel), static_cast<std::uint8_t>(controller),
       static_cast<std::uint8_t>(std::clamp(value, 0, 127))});
}

void MidiWriter::End(int tick) { endTick_ = tick; }

void MidiWriter::Add(Track& track, int tick, std::vector<std::uint8_t> bytes) {
  track.events.push_back({tick, order_++, std::move(bytes)});
}

std::vector<std::uint8_t> MidiWriter::Bytes() const {
  // Header chunk of length 6 in format 1. The track count written next includes the conductor
  // track.
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBig(out, static_cast<std::uint32_t>(tracks_.size() + 1), 2);
  PutBig(out, kTicksPerBeat, 2);

  // The tempo event holds microseconds per beat in three bytes, so 120 beats per minute gives
  // 500000.
  const std::uint32_t microsPerBeat = 60000000u / static_cast<std::uint32_t>(beatsPerMinute_);
  std::vector<std::uint8_t> tempo = {0xFF, 0x51, 0x03};
  PutBig(tempo, microsPerBeat, 3);
  // Metre numerator is beatsPerBar. The denominator exponent 2 means quarter notes, followed by 24
  // clocks per click and 8 thirty-seconds per quarter.
  const std::vector<std::uint8_t> metre = {
      0xFF, 0x58, 0x04, static_cast<std::uint8_t>(beatsPerBar_), 2, 24, 8};
  auto conductor = TrackChunk({{0, tempo}, {0, metre}}, endTick_);
  out.insert(out.end(), conductor.begin(), conductor.end());

  for (const Track& track : tracks_) {
    std::vector<Event> events = track.events;
    // At one instant a note ends before the next one starts, so repeated keys are not cut short.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      if (a.tick != b.tick) return a.tick < b.tick;
      // Only note-offs are moved ahead at a shared tick. Other events at that tick keep the order
      // in which they were added.
      const bool aOff = (a.bytes[0] & 0xF0) == 0x80, bOff = (b.bytes[0] & 0xF0) == 0x80;
      if (aOff != bOff) return aOff;
      return a.order < b.order;
    });
    std::vector<std::pair<int, std::vector<std::uint8_t>>> timed;
    // The clamp runs after sorting, so the ticks stay non-decreasing.
    for (const Event& e : events) timed.emplace_back(std::min(e.tick, endTick_), e.bytes);
    auto chunk = TrackChunk(std::move(timed), endTick_);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}
