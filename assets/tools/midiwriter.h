#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small Standard MIDI File writer (format 1): one conductor track for tempo and metre, and
// one track per instrument. Events are kept in the order they were added at equal times, so the
// same calls always give the same bytes.
class MidiWriter {
 public:
  static constexpr int kTicksPerBeat = 480;

  MidiWriter(int beatsPerMinute, int beatsPerBar);

  // Adds an instrument track on the given channel (0..15) with a General MIDI program (0..127);
  // returns its number for the calls below.
  int AddTrack(const std::string& name, int channel, int program, int volume, int pan, int reverb);
  void Note(int track, int startTick, int lengthTicks, int key, int velocity);
  void Controller(int track, int tick, int controller, int value);
  // The piece ends here (every track's end-of-track event).
  void End(int tick);

  std::vector<std::uint8_t> Bytes() const;

 private:
  struct Event {
    int tick;
    int order;
    std::vector<std::uint8_t> bytes;
  };
  struct Track {
    std::string name;
    int channel;
    std::vector<Event> events;
  };
  void Add(Track& track, int tick, std::vector<std::uint8_t> bytes);

  int beatsPerMinute_;
  int beatsPerBar_;
  int endTick_ = 0;
  int order_ = 0;
  std::vector<Track> tracks_;
};
