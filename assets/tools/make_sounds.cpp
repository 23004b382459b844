// Writes the six sound effects as 8-bit PCM WAV files into the folder given as the argument.
// Everything is computed from fixed parameters (the noise from a seeded generator), so running
// it again reproduces the committed files byte for byte.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Effect {
  const char* fileName;
  int rate;
  int channels;
  int frames;
  // Loudest sample, as a fraction of full scale. The files use most of their eight bits, for
  // the least quantisation noise; the player turns them all down together to sit over the music.
  double peak;
  std::function<std::vector<double>(int rate, int frames)> render;
};

// Deterministic noise that does not depend on the standard library's generators.
class Noise {
 public:
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

// Rises over attack seconds and falls over release seconds, with raised-cosine edges so the
// effect neither clicks on nor clicks off.
double Edges(double t, double length, double attack, double release) {
  double gain = 1.0;
  if (t < attack) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  const double left = length - t;
  if (left < release)
    gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(left, 0.0) / release);
  return gain;
}

std::vector<double> CorrectPick(int rate, int frames) {
  // A soft, steady C6 with a little second and third harmonic.
  std::vector<double> out(frames);
  const double length = static_cast<double>(frames) / rate;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double phase = kTwoPi * 1046.5 * t;
    const double tone = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
    out[i] = tone * Edges(t, length, 0.006, 0.06) * (1.0 - 0.25 * t / length);
  }
  return out;
}

std::vector<double> WrongPick(int rate, int frames) {
  // A low, round tone gliding down from 370 Hz to 240 Hz and fading as it goes.
  std::vector<double> out(frames);
  const double length = static_cast<double>(frames) / rate;
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double frequency = 370.0 * std::pow(240.0 / 370.0, t / length);
    phase += kTwoPi * frequency / rate;
    const double tone = std::sin(phase) + 0.32 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    out[i] = tone * std::exp(-2.6 * t) * Edges(t, length, 0.008, 0.08);
  }
  return out;
}

std::vector<double> GameOver(int rate, int frames) {
  // A tone near 700 Hz that wavers in pitch and loudness while it dies away.
  std::vector<double> out(frames);
  const double length = static_cast<double>(frames) / rate;
  double phase = 0.0;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double frequency = 700.0 * (1.0 + 0.025 * std::sin(kTwoPi * 5.5 * t));
    phase += kTwoPi * frequency / rate;
    const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    const double tremolo = 0.8 + 0.2 * std::sin(kTwoPi * 5.5 * t + 1.0);
    out[i] = tone * tremolo * std::exp(-2.2 * t) * Edges(t, length, 0.01, 0.12);
  }
  return out;
}

std::vector<double> LevelComplete(int rate, int frames) {
  // A rising run of four high chimes (C7 E7 G7 C8) over a swell of bright, high-passed noise.
  std::vector<double> out(frames);
  const double length = static_cast<double>(frames) / rate;
  constexpr double kChimes[] = {2093.0, 2637.0, 3136.0, 4186.0};
  constexpr double kStep = 0.14;
  // Two-pole high-pass at 3 kHz so the shimmer stays above the chimes' fundamentals.
  const double w = kTwoPi * 3000.0 / rate;
  const double alpha = std::sin(w) / (2.0 * 0.707);
  const double a0 = 1.0 + alpha;
  const double b0 = (1.0 + std::cos(w)) / 2.0 / a0, b1 = -(1.0 + std::cos(w)) / a0, b2 = b0;
  const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Noise noise;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    double chimes = 0.0;
    for (int n = 0; n < 4; ++n) {
      const double start = n * kStep;
      if (t < start) continue;
      const double local = t - start;
      const double decay = n == 3 ? 2.4 : 6.0;
      const double strike = std::min(local / 0.003, 1.0);
      chimes += strike * std::exp(-decay * local) *
                (std::sin(kTwoPi * kChimes[n] * local) +
                 0.2 * std::sin(kTwoPi * kChimes[n] * 2.01 * local));
    }
    const double x = noise.Next();
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    const double swell = std::min(t / 0.45, 1.0) * std::exp(-2.8 * std::max(t - 0.45, 0.0));
    out[i] = (0.55 * chimes + 0.35 * y * swell) * Edges(t, length, 0.004, 0.2);
  }
  return out;
}

std::vector<double> RingSide(int rate, int frames) {
  // A short wooden knock at 800 Hz.
  std::vector<double> out(frames);
  const double length = static_cast<double>(frames) / rate;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double phase = kTwoPi * 800.0 * t;
    out[i] = (std::sin(phase) + 0.2 * std::sin(2.0 * phase)) * std::exp(-45.0 * t) *
             Edges(t, length, 0.0015, 0.02);
  }
  return out;
}

std::vector<double> Dealt(int rate, int frames) {
  // A small bell at 1.25 kHz: the fundamental rings on, an inharmonic partial fades quickly.
  std::vector<double> out(frames);
  const double length = static_cast<double>(frames) / rate;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double phase = kTwoPi * 1250.0 * t;
    const double bell = std::sin(phase) * std::exp(-5.5 * t) +
                        0.25 * std::sin(2.76 * phase) * std::exp(-14.0 * t) +
                        0.1 * std::sin(5.4 * phase) * std::exp(-24.0 * t);
    out[i] = bell * Edges(t, length, 0.003, 0.08);
  }
  return out;
}

void Put16(std::vector<std::uint8_t>& bytes, unsigned value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& bytes, unsigned value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& bytes, const char* tag) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

std::vector<std::uint8_t> MakeWave(const Effect& effect) {
  std::vector<double> samples = effect.render(effect.rate, effect.frames);
  double loudest = 0.0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0.0 ? effect.peak / loudest : 0.0;

  const unsigned dataSize = static_cast<unsigned>(effect.frames * effect.channels);
  std::vector<std::uint8_t> bytes;
  PutTag(bytes, "RIFF");
  Put32(bytes, 4 + 8 + 16 + 8 + dataSize + (dataSize & 1));
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, 1);  // uncompressed PCM
  Put16(bytes, effect.channels);
  Put32(bytes, effect.rate);
  Put32(bytes, effect.rate * effect.channels);  // bytes per second
  Put16(bytes, effect.channels);                // bytes per frame
  Put16(bytes, 8);
  PutTag(bytes, "data");
  Put32(bytes, dataSize);
  for (double s : samples) {
    const long value = std::lround(128.0 + 127.0 * s * scale);
    const auto sample = static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
    for (int c = 0; c < effect.channels; ++c) bytes.push_back(sample);
  }
  if (dataSize & 1) bytes.push_back(0);  // chunks are word aligned
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <output folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  const Effect effects[] = {
      {"correct.wav", 22050, 1, 5353, 0.6, CorrectPick},
      {"wrong.wav", 11025, 1, 8256, 0.85, WrongPick},
      {"gameover.wav", 11025, 1, 12257, 0.85, GameOver},
      {"level.wav", 22050, 1, 32529, 0.85, LevelComplete},
      {"ringside.wav", 22050, 2, 1718, 0.8, RingSide},
      {"dealt.wav", 22255, 1, 11711, 0.6, Dealt},
  };
  for (const Effect& effect : effects) {
    const std::vector<std::uint8_t> bytes = MakeWave(effect);
    const std::string path = folder + "/" + effect.fileName;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
