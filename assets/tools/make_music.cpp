// Composes the game's three background pieces and writes them as General MIDI files into the
// folder given as the argument. The harmony and the tunes are written out below; the
// accompaniment is laid out from them by fixed patterns, and the small variations of touch come
// from a seeded generator, so running it again reproduces the committed files byte for byte.
//
// Each piece begins softly and ends on the chord it begins with, fading a little, so that when
// the game starts it again from the top the music simply goes on.
#include "midiwriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kBeat = MidiWriter::kTicksPerBeat;

// Key number of a note name such as "c4", "f#5" or "bb3" (middle C is c4 = 60).
int Key(const std::string& name) {
  static const std::map<char, int> kSteps = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                             {'g', 7}, {'a', 9}, {'b', 11}};
  int key = kSteps.at(name[0]);
  std::size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) key += name[i] == '#' ? 1 : -1;
  return key + 12 * (std::stoi(name.substr(i)) + 1);
}

// Touch: small, repeatable differences in loudness so the patterns do not sound mechanical.
class Touch {
 public:
  explicit Touch(std::uint32_t seed) : state_(seed) {}
  int Vary(int velocity, int spread) {
    state_ = state_ * 1664525u + 1013904223u;
    const int offset =
        static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(2 * spread + 1));
    return velocity + offset - spread;
  }

 private:
  std::uint32_t state_;
};

// A chord: the bass note and the notes above it, from a name such as "C", "Am7", "Fmaj7",
// "Dadd9", "Esus4", "C7", "Gm" or "Em7".
struct Chord {
  int root;                // pitch class
  std::vector<int> tones;  // intervals above the root
};

Chord ParseChord(const std::string& name) {
  std::size_t i = 1;
  std::string rootName(1, static_cast<char>(name[0] - 'A' + 'a'));
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) rootName += name[i++];
  const int root = Key(rootName + "-1");
  const std::string kind = name.substr(i);
  static const std::map<std::string, std::vector<int>> kKinds = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},  {"add9", {0, 4, 7, 14}},
      {"sus4", {0, 5, 7}},   {"m9", {0, 3, 7, 10, 14}}};
  return {root, kKinds.at(kind)};
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The chord's notes placed close around a centre key, lowest first.
std::vector<int> Voicing(const Chord& chord, int centre) {
  std::vector<int> keys;
  for (int interval : chord.tones) {
    int key = chord.root + interval;
    while (key < centre - 6) key += 12;
    while (key >= centre + 6) key -= 12;
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// A tune: "e5:3 d5:1 r:2 ..." with lengths in beats (halves allowed as "1.5").
struct TuneNote {
  int key;  // 0 for a rest
  int ticks;
};

std::vector<TuneNote> ParseTune(const std::string& text) {
  std::vector<TuneNote> notes;
  for (const std::string& word : Words(text)) {
    const std::size_t colon = word.find(':');
    const std::string name = word.substr(0, colon);
    const int ticks = static_cast<int>(std::stod(word.substr(colon + 1)) * kBeat + 0.5);
    notes.push_back({name == "r" ? 0 : Key(name), ticks});
  }
  return notes;
}

// One section: a chord per bar and, optionally, the tune over it.
struct Section {
  std::string chords;
  std::string tune;
};

enum class Style { kFlowing, kWaltz, kFingerpicked };

struct Piece {
  const char* fileName;
  const char* title;
  int beatsPerMinute;
  int beatsPerBar;
  Style style;
  int tuneProgram, accompanimentProgram, padProgram, bassProgram;
  std::vector<Section> sections;
  // Channel volumes are scaled by this, so the sparser pieces sound as loud as the fuller ones.
  double level = 1.0;
};

std::vector<std::uint8_t> Compose(const Piece& piece) {
  MidiWriter midi(piece.beatsPerMinute, piece.beatsPerBar);
  const auto Volume = [&piece](int volume) {
    return std::min(127, static_cast<int>(volume * piece.level + 0.5));
  };
  const int tune = midi.AddTrack("tune", 0, piece.tuneProgram, Volume(100), 72, 70);
  const int accompaniment =
      midi.AddTrack("accompaniment", 1, piece.accompanimentProgram, Volume(92), 50, 60);
  const int pad = midi.AddTrack("pad", 2, piece.padProgram, Volume(70), 80, 80);
  const int bass = midi.AddTrack("bass", 3, piece.bassProgram, Volume(88), 64, 40);
  Touch touch(0x7E55A12u + static_cast<std::uint32_t>(piece.beatsPerMinute));

  const int bar = piece.beatsPerBar * kBeat;
  int barCount = 0;
  for (const Section& section : piece.sections)
    barCount += static_cast<int>(Words(section.chords).size());
  const int lastBar = barCount - 1;

  // The whole piece swells in over its first two bars and settles over its last two, so that
  // the end flows into the beginning when it is started again.
  for (int t : {accompaniment, pad, bass, tune}) {
    for (int step = 0; step <= 8; ++step) {
      midi.Controller(t, step * bar / 4, 11, 84 + step * 5);
      midi.Controller(t, (barCount - 2) * bar + step * bar / 4, 11, 124 - step * 5);
    }
  }

  int barIndex = 0;
  for (const Section& section : piece.sections) {
    const int sectionStart = barIndex * bar;
    for (const std::string& chordName : Words(section.chords)) {
      const Chord chord = ParseChord(chordName);
      const int start = barIndex * bar;
      const bool last = barIndex == lastBar;
      const std::vector<int> middle = Voicing(chord, 62);
      // The bass keeps to E2..D#3, where a bass guitar sounds warm and clear.
      const int bassKey = 40 + (chord.root + 8) % 12;

      // Pad: the chord held through the bar, a little under everything else.
      const std::vector<int> padKeys = Voicing(chord, 58);
      for (int key : padKeys)
        midi.Note(pad, start, last ? bar + bar / 2 : bar, key, touch.Vary(54, 3));

      switch (piece.style) {
        case Style::kFlowing: {
          // Eighths rising and falling through the chord, an octave span.
          std::vector<int> run = middle;
          run.push_back(middle.front() + 12);
          const int eighths = piece.beatsPerBar * 2;
          const int n = static_cast<int>(run.size());
          for (int e = 0; e < (last ? 1 : eighths); ++e) {
            const int cycle = 2 * (n - 1);
            const int position = e % cycle < n ? e % cycle : cycle - e % cycle;
            const int accent = e % 4 == 0 ? 8 : 0;
            midi.Note(accompaniment, start + e * kBeat / 2, last ? bar : kBeat, run[position],
                      touch.Vary(52 + accent, 4));
          }
          midi.Note(bass, start, last ? bar + bar / 2 : bar - kBeat / 4, bassKey,
                    touch.Vary(66, 3));
          break;
        }
        case Style::kWaltz: {
          // Bass on the first beat, the chord broken over the second and third.
          midi.Note(bass, start, last ? bar + bar / 2 : kBeat * 2, bassKey, touch.Vary(70, 3));
          if (last) {
            for (std::size_t i = 0; i < middle.size(); ++i)
              midi.Note(accompaniment, start + static_cast<int>(i) * kBeat / 6, bar, middle[i],
                        touch.Vary(50, 3));
            break;
          }
          for (int beat = 1; beat < 3; ++beat) {
            const int at = start + beat * kBeat;
            const std::size_t from = beat == 1 ? 0 : 1;
            for (std::size_t i = from; i < middle.size(); i += 1 + (middle.size() > 3))
              midi.Note(accompaniment, at, kBeat - kBeat / 8, middle[i], touch.Vary(48, 4));
          }
          break;
        }
        case Style::kFingerpicked: {
          // Thumb on the bass, fingers walking up and back down the chord in eighths.
          const std::vector<int> fingers = Voicing(chord, 64);
          const int top = static_cast<int>(fingers.size()) - 1;
          if (last) {
            // The closing chord, rolled gently from the thumb up.
            midi.Note(accompaniment, start, bar, bassKey + 12, touch.Vary(56, 3));
            for (int i = 0; i <= top; ++i)
              midi.Note(accompaniment, start + (i + 1) * kBeat / 8, bar, fingers[i],
                        touch.Vary(46, 3));
          } else {
            // Thumb alone on the first and third beats; up the chord after it, down after that.
            constexpr int kThumb = -1;
            const int kPick[] = {kThumb, 0, 1, 2, kThumb, top, 2, 1};
            for (int e = 0; e < piece.beatsPerBar * 2; ++e) {
              const int at = start + e * kBeat / 2;
              const int pick = kPick[e % 8];
              if (pick == kThumb) {
                midi.Note(accompaniment, at, kBeat * 2, bassKey + 12, touch.Vary(60, 3));
              } else {
                midi.Note(accompaniment, at, kBeat, fingers[std::min(pick, top)],
                          touch.Vary(50, 4));
              }
            }
          }
          midi.Note(bass, start, last ? bar + bar / 2 : bar - kBeat / 4, bassKey,
                    touch.Vary(60, 3));
          break;
        }
      }
      ++barIndex;
    }

    int at = sectionStart;
    for (const TuneNote& note : ParseTune(section.tune)) {
      if (note.key != 0) midi.Note(tune, at, note.ticks - kBeat / 16, note.key, touch.Vary(74, 5));
      at += note.ticks;
    }
    if (!section.tune.empty() && at != barIndex * bar) {
      std::fprintf(stderr, "make_music: a tune of %s does not fill its bars\n", piece.title);
      std::exit(1);
    }
  }
  // The last chord is held for a bar and a half and given a little more than a second to fade.
  // Then every voice is silenced: the synthesizer would otherwise hold
  // the piece open while inaudible tails die away, and the pause before the game starts the
  // piece again would grow long.
  const int fade = kBeat * 6 * piece.beatsPerMinute / 300;  // 1.2 s
  const int end = barCount * bar + bar / 2 + fade;
  for (int t : {accompaniment, pad, bass, tune}) midi.Controller(t, end, 120, 0);
  midi.End(end);
  return midi.Bytes();
}

// General MIDI programs, counted from 0.
constexpr int kElectricPiano = 4, kCelesta = 8, kNylonGuitar = 24, kAcousticBass = 32,
              kFretlessBass = 35, kHarp = 46, kSlowStrings = 49, kChoir = 52, kFlute = 73,
              kPanFlute = 75, kWarmPad = 89;

const std::vector<Piece>& Pieces() {
  static const std::vector<Piece> kPieces = {
      // Slow Tide: C major, four in a bar; an electric piano flowing under a flute.
      {"Slow Tide.mid",
       "Slow Tide",
       70,
       4,
       Style::kFlowing,
       kFlute,
       kElectricPiano,
       kWarmPad,
       kFretlessBass,
       {
           {"C Am7 Fmaj7 G", ""},
           {"C Am7 Fmaj7 G C Em7 Fmaj7 G",
            "e5:3 d5:1 c5:2 e5:1 g5:1 a5:3 g5:1 d5:4 "
            "e5:2 g5:2 b5:2 a5:1 g5:1 a5:1.5 g5:0.5 f5:1 e5:1 d5:3 r:1"},
           {"Fmaj7 G Em7 Am7 Dm7 G C C",
            "c6:2 a5:1 c6:1 b5:2 g5:2 g5:1 a5:1 b5:1 g5:1 e5:4 "
            "f5:2 a5:1 c6:1 b5:2 d6:1 b5:1 c6:4 r:2 g5:1 f5:1"},
           {"C Am7 Fmaj7 G C Em7 Fmaj7 G",
            "e5:3 d5:1 c5:2 e5:1 g5:1 a5:3 g5:1 d5:4 "
            "e5:2 g5:2 b5:2 a5:1 g5:1 a5:1.5 g5:0.5 f5:1 e5:1 d5:3 r:1"},
           {"Fmaj7 G Em7 Am7 Dm7 G C C",
            "a5:2 c6:1 a5:1 g5:2 d5:2 e5:1 g5:1 b5:1 g5:1 a5:4 "
            "f5:2 a5:1 c6:1 d6:2 b5:2 c6:4 r:4"},
           {"Fmaj7 G C C", ""},
       },
       1.0},
      // Lantern Waltz: F major, three in a bar; a celesta over harp and quiet strings.
      {"Lantern Waltz.mid",
       "Lantern Waltz",
       88,
       3,
       Style::kWaltz,
       kCelesta,
       kHarp,
       kSlowStrings,
       kAcousticBass,
       {
           {"F Dm Bb C", ""},
           {"F Dm Bb C F Am Bb C",
            "c6:2 a5:1 f5:2 a5:1 d6:2 c6:1 bb5:1 a5:1 g5:1 a5:2 c6:1 e6:2 c6:1 d6:1 c6:1 bb5:1 "
            "g5:3"},
           {"Dm Am Bb F Gm C F C7",
            "a5:2 f5:1 e5:2 a5:1 f5:1 g5:1 a5:1 c6:3 bb5:2 g5:1 e5:1 f5:1 g5:1 a5:2 f5:1 g5:2 "
            "e5:1"},
           {"F Dm Bb C F Am Bb C",
            "c6:2 a5:1 f5:2 a5:1 d6:2 c6:1 bb5:1 a5:1 g5:1 a5:2 c6:1 e6:2 c6:1 d6:1 c6:1 bb5:1 "
            "g5:3"},
           {"Dm Am Bb F Gm C F F",
            "d6:2 a5:1 c6:2 e5:1 f5:1 d6:1 c6:1 a5:3 g5:2 bb5:1 c6:1 bb5:1 g5:1 a5:3 r:3"},
           {"Bb C F F", ""},
       },
       1.25},
      // Still Water: A minor with a Dorian lift, four in a bar; a pan flute over a nylon guitar.
      {"Still Water.mid",
       "Still Water",
       64,
       4,
       Style::kFingerpicked,
       kPanFlute,
       kNylonGuitar,
       kChoir,
       kFretlessBass,
       {
           {"Am7 Dadd9", ""},
           {"Am7 Dadd9 Am7 Dadd9 Fmaj7 G Em7 Am7",
            "e5:2 g5:1 a5:1 f#5:3 e5:1 c6:2 b5:1 a5:1 a5:4 "
            "a5:2 c6:1 e6:1 d6:3 b5:1 g5:2 e5:1 d5:1 e5:4"},
           {"Fmaj7 G Am7 Em7 Fmaj7 G Esus4 E",
            "a5:2 c6:2 b5:2 d6:1 b5:1 c6:3 e5:1 g5:4 "
            "f5:1 a5:1 c6:1 e6:1 d6:2 b5:2 a5:4 g#5:3 r:1"},
           {"Am7 Dadd9 Am7 Dadd9 Fmaj7 G Em7 Am7",
            "e5:2 g5:1 a5:1 f#5:3 e5:1 c6:2 b5:1 a5:1 a5:4 "
            "a5:2 c6:1 e6:1 d6:3 b5:1 g5:2 b5:1 d6:1 c6:2 b5:1 g5:1"},
           {"Fmaj7 Am7", "a5:4 a5:4"},
       },
       1.0},
  };
  return kPieces;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_music <output folder>\n");
    return 2;
  }
  for (const Piece& piece : Pieces()) {
    const std::vector<std::uint8_t> bytes = Compose(piece);
    const std::string path = std::string(argv[1]) + "/" + piece.fileName;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make_music: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
