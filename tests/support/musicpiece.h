#pragma once

#include "midiwriter.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// A MIDI piece of one held note; short ones end within a test, long ones play on through it.
inline QByteArray OneNotePiece(int key, int beats) {
  MidiWriter midi(120, 4);
  const int track = midi.AddTrack("tone", 0, 73, 100, 64, 0);
  midi.Note(track, 0, beats * MidiWriter::kTicksPerBeat, key, 100);
  midi.End(beats * MidiWriter::kTicksPerBeat);
  const std::vector<std::uint8_t> bytes = midi.Bytes();
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}
