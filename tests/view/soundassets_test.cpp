// The committed effects and pieces: that the generators still make exactly them, that each
// effect has its format and length, and the parts of its character that are cheap to measure.
#include "support/tonemeasure.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Root that every committed asset path below is built on.
const fs::path kSource = SOURCE_DIR;

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector, which
// the later size and tag checks then fail on.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Assembles the value from the highest byte down, so bytes are little-endian: the pair 0x22, 0x56
// gives 0x5622 = 22050. Reading past the end throws from at().
std::uint32_t Little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i)
    value = (value << 8) | b.at(at + static_cast<std::size_t>(i));
  return value;
}

// Most significant byte first, as MIDI headers store numbers.
std::uint32_t Big(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | b.at(at + static_cast<std::size_t>(i));
  return value;
}

// Fields come from the "fmt " chunk and stay zero when none is found; data holds the raw bytes of
// the "data" chunk.
struct Wave {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::uint8_t> data;
  // The first channel, in -1..1.
  std::vector<double> Samples() const {
    std::vector<double> out;
    // Frames are interleaved, so stepping by the channel count picks the first channel. Each byte
    // is unsigned 8-bit with 128 as silence, so 192 becomes 0.5.
    for (std::size_t i = 0; i < data.size(); i += static_cast<std::size_t>(channels)) {
      out.push_back((data[i] - 128.0) / 128.0);
    }
    return out;
  }
};

Wave ReadWave(const fs::path& path) {
  const std::vector<std::uint8_t> b = ReadFile(path);
  Wave wave;
  // A file that is not RIFF/WAVE returns an all-zero Wave, which then fails the format check.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return wave;
  }
  // Each chunk has an 8-byte header, a 4-byte tag and a little-endian size, followed by its body.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.begin() + static_cast<std::ptrdiff_t>(at),
                          b.begin() + static_cast<std::ptrdiff_t>(at + 4));
    const std::uint32_t size = Little(b, at + 4, 4);
    if (tag == "fmt ") {
      wave.format = static_cast<int>(Little(b, at + 8, 2));
      wave.channels = static_cast<int>(Little(b, at + 10, 2));
      wave.rate = static_cast<int>(Little(b, at + 12, 4));
      // The sample width sits 14 bytes into the fmt body, after the block alignment.
      wave.bits = static_cast<int>(Little(b, at + 22, 2));
    } else if (tag == "data") {
      wave.data.assign(b.begin() + static_cast<std::ptrdiff_t>(at + 8),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 8 + size));
    }
    // Chunk bodies are padded to even length. A 5353-byte data chunk is followed by one pad byte,
    // so the next chunk starts 5362 bytes on.
    at += 8 + size + (size & 1);
  }
  return wave;
}

// Bounds are fractions of the length: with 1000 samples, 0.8 to 1.0 selects samples 800 to 999.
std::vector<double> Part(const std::vector<double>& s, double from, double to) {
  const auto size = static_cast<double>(s.size());
  return {s.begin() + static_cast<std::ptrdiff_t>(from * size),
          s.begin() + static_cast<std::ptrdiff_t>(to * size)};
}

struct EffectCase {
  int soundId;
  const char* file;
  // frames counts per channel, so the data chunk must hold frames × channels bytes.
  int rate, channels, frames;
  double lowest, highest;  // where the dominant frequency lies
  bool diesAway;
};

const EffectCase kEffects[] = {
    {1, "correct.wav", 22050, 1, 5353, 950, 1100, false},
    {2, "wrong.wav", 11025, 1, 8256, 240, 370, true},
    {3, "gameover.wav", 11025, 1, 12257, 650, 750, true},
    {4, "level.wav", 22050, 1, 32529, 2000, 11025, false},
    {5, "ringside.wav", 22050, 2, 1718, 750, 850, false},
    {6, "dealt.wav", 22255, 1, 11711, 1200, 1300, true},
};

TEST(SoundAssetsTest, EachEffectHasItsFormatLengthAndCharacter) {
  for (const EffectCase& effect : kEffects) {
    SCOPED_TRACE(effect.file);
    const Wave wave = ReadWave(kSource / "assets/sounds" / effect.file);
    EXPECT_EQ(wave.format, 1);  // uncompressed PCM
    EXPECT_EQ(wave.bits, 8);
    EXPECT_EQ(wave.rate, effect.rate);
    EXPECT_EQ(wave.channels, effect.channels);
    // ASSERT leaves the whole test, so a wrong length here skips every effect after this one.
    ASSERT_EQ(wave.data.size(), static_cast<std::size_t>(effect.frames * effect.channels));

    const std::vector<double> s = wave.Samples();
    const double dominant = spectrum::Dominant(s, wave.rate);
    EXPECT_GE(dominant, effect.lowest);
    EXPECT_LE(dominant, effect.highest);
    // No clipping, and no click where it starts or stops.
    for (std::uint8_t byte : wave.data) ASSERT_TRUE(byte > 0 && byte < 255);
    // The first and last bytes must lie within 2 of the midpoint 128, so the sound starts and
    // stops near silence.
    EXPECT_LE(std::abs(wave.data.front() - 128), 2);
    EXPECT_LE(std::abs(wave.data.back() - 128), 2);
    if (effect.diesAway) {
      // The RMS of the last quarter must be under 35% of the RMS of the first quarter.
      EXPECT_LT(spectrum::Rms(s, s.size() * 3 / 4, s.size()),
                0.35 * spectrum::Rms(s, 0, s.size() / 4));
    }
  }
}

TEST(SoundAssetsTest, WrongPickFallsAndLevelCompleteIsBright) {
  const Wave wrong = ReadWave(kSource / "assets/sounds/wrong.wav");
  const std::vector<double> w = wrong.Samples();
  // The first fifth peaks near 370 Hz and the last fifth near 250 Hz, so the pitch falls.
  EXPECT_NEAR(spectrum::Dominant(Part(w, 0.0, 0.2), wrong.rate), 370.0, 30.0);
  EXPECT_NEAR(spectrum::Dominant(Part(w, 0.8, 1.0), wrong.rate), 250.0, 30.0);

  const Wave level = ReadWave(kSource / "assets/sounds/level.wav");
  EXPECT_GT(spectrum::ShareAbove(level.Samples(), level.rate, 2000.0), 0.5);
}

// Length in seconds of a Standard MIDI File with one tempo: its latest event.
double MidiSeconds(const std::vector<std::uint8_t>& b) {
  // The header's division field is read as ticks per beat. The tempo defaults to 500000 µs per
  // beat until a tempo event changes it.
  const double ticksPerBeat = Big(b, 12, 2);
  double microsPerBeat = 500000.0;
  std::uint32_t longest = 0;
  std::size_t at = 14;
  while (at + 8 <= b.size()) {
    const std::size_t end = at + 8 + Big(b, at + 4, 4);
    std::size_t i = at + 8;
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    while (i < end) {
      std::uint32_t delta = 0;
      // Variable-length number: seven bits per byte, and a set high bit means another byte
      // follows.
      do delta = (delta << 7) | (b.at(i) & 0x7F);
      while (b.at(i++) & 0x80);
      tick += delta;
      // Running status: a data byte in this position reuses the previous status.
      if (b.at(i) & 0x80) status = b.at(i++);
      if (status == 0xFF) {
        const std::uint8_t kind = b.at(i++);
        std::uint32_t length = 0;
        do length = (length << 7) | (b.at(i) & 0x7F);
        while (b.at(i++) & 0x80);
        // Tempo meta events carry three big-endian bytes of microseconds per beat. The last tempo
        // read, in any track, is applied to every track.
        if (kind == 0x51) microsPerBeat = Big(b, i, 3);
        i += length;
      } else {
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        i += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      }
    }
    longest = std::max(longest, tick);
    at = end;
  }
  // Example: 11520 ticks at 96 per beat and 500000 µs per beat gives 120 beats × 0.5 s = 60 s.
  return longest / ticksPerBeat * microsPerBeat / 1e6;
}

TEST(SoundAssetsTest, ThereAreAtLeastThreePiecesOfOneToThreeMinutes) {
  int pieces = 0;
  for (const auto& entry : fs::directory_iterator(kSource / "assets/music")) {
    if (entry.path().extension() != ".mid") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++pieces;
    const double seconds = MidiSeconds(ReadFile(entry.path()));
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
  }
  EXPECT_GE(pieces, 3);
}

TEST(SoundAssetsTest, TheGeneratorsMakeTheCommittedFilesByteForByte) {
  // The process id in the folder name keeps simultaneous runs apart.
  const fs::path out = fs::temp_directory_path() / ("tessary-assets-" + std::to_string(::getpid()));
  fs::create_directories(out / "sounds");
  fs::create_directories(out / "music");
  const auto run = [](const std::string& tool, const fs::path& folder) {
    // Both paths are quoted for the shell, and exit status 0 counts as success.
    return std::system(("\"" + tool + "\" \"" + folder.string() + "\"").c_str());
  };
  ASSERT_EQ(run(MAKE_SOUNDS, out / "sounds"), 0);
  ASSERT_EQ(run(MAKE_MUSIC, out / "music"), 0);
  for (const char* kind : {"sounds", "music"}) {
    int made = 0;
    for (const auto& entry : fs::directory_iterator(out / kind)) {
      SCOPED_TRACE(entry.path().filename().string());
      ++made;
      // A committed file missing under the same name reads as empty and so mismatches.
      EXPECT_EQ(ReadFile(entry.path()),
                ReadFile(kSource / "assets" / kind / entry.path().filename()));
    }
    EXPECT_GT(made, 0);
  }
  // Reached only if both generators succeeded.
  fs::remove_all(out);
}

}  // namespace
