// The effect player, heard through SDL's disk driver: what the player would hear.
#include "support/audiocapture.h"
#include "support/tonemeasure.h"
#include "view/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Absolute sample level at or below which the mono recording counts as silent.
constexpr double kSilence = 0.002;

// Index of the first sample louder than silence, from the given one on.
std::size_t FirstSound(const std::vector<double>& samples, std::size_t from = 0) {
  // Returns samples.size() when nothing after from is louder than kSilence.
  for (std::size_t i = from; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > kSilence) return i;
  }
  return samples.size();
}

// Index just past the last sample louder than silence.
std::size_t EndOfSound(const std::vector<double>& samples) {
  // Returns 0 for an all-silent recording. Together with FirstSound returning the size, the start
  // < end assertions then fail on silence.
  for (std::size_t i = samples.size(); i > 0; --i) {
    if (std::abs(samples[i - 1]) > kSilence) return i;
  }
  return 0;
}

std::vector<double> Slice(const std::vector<double>& samples, std::size_t from, std::size_t to) {
  // Both bounds are clamped to the size, so a window that runs past the recording is simply
  // shortened.
  return {samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, samples.size())),
          samples.begin() + static_cast<std::ptrdiff_t>(std::min(to, samples.size()))};
}

double Seconds(std::size_t samples) { return static_cast<double>(samples) / AudioCapture::Rate(); }

TEST(SoundTest, CorrectPickSoundsAsAShortToneNearOneKilohertz) {
  AudioCapture capture;
  {
    Sound sound;
    sound.PlaySound(SoundId::Correct);
    WaitMilliseconds(500);
  }
  const std::vector<double> out = capture.Recorded();
  const std::size_t start = FirstSound(out), end = EndOfSound(out);
  ASSERT_LT(start, end);
  // 5353 samples at 22050 Hz is about 0.243 s, the tone's length within 20 ms.
  EXPECT_NEAR(Seconds(end - start), 5353.0 / 22050.0, 0.02);
  EXPECT_NEAR(spectrum::Dominant(Slice(out, start, end), AudioCapture::Rate()), 1000.0, 80.0);
}

TEST(SoundTest, NewEffectCutsOffTheOneStillPlaying) {
  AudioCapture capture;
  {
    Sound sound;
    sound.PlaySound(SoundId::GameOver);  // the game-over tone, 1.1 s long
    const auto started = std::chrono::steady_clock::now();
    WaitMilliseconds(200);
    sound.PlaySound(SoundId::Correct);
    // The second effect must start within 0.6 s of the first, otherwise the length bound below
    // would not hold, so the test is skipped on a slow machine.
    if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(600)) {
      GTEST_SKIP() << "the machine is too busy to place the second effect in time";
    }
    WaitMilliseconds(1400);
  }
  const std::vector<double> out = capture.Recorded();
  const std::size_t start = FirstSound(out), end = EndOfSound(out);
  ASSERT_LT(start, end);
  // Had the game-over tone played on, the sound would have lasted its 1.1 s; cut off, it ends
  // with the 0.24 s tone that replaced it.
  EXPECT_LT(Seconds(end - start), 0.6 + 0.24 + 0.1);
  EXPECT_NEAR(spectrum::Dominant(Slice(out, start, start + 4096), AudioCapture::Rate()), 700.0,
              40.0);
  // The first 4096 samples still hold the 700 Hz game-over tone; the last 2048 belong to the tone
  // that replaced it.
  const std::vector<double> tail = Slice(out, end - 2048, end);
  EXPECT_NEAR(spectrum::Dominant(tail, AudioCapture::Rate()), 1046.0, 40.0);
}

TEST(SoundTest, SwitchedOffNothingNewSoundsButThePlayingEffectEnds) {
  AudioCapture capture;
  {
    Sound sound;
    sound.PlaySound(SoundId::GameOver);
    WaitMilliseconds(200);
    sound.SoundOn = false;
    // Every id is played after SoundOn goes false, so any sound heard beyond the first effect
    // would stretch the length checked below.
    for (int id = 1; id <= kSoundCount; ++id) sound.PlaySound(SoundId{id});
    WaitMilliseconds(1400);
  }
  const std::vector<double> out = capture.Recorded();
  const std::size_t start = FirstSound(out), end = EndOfSound(out);
  ASSERT_LT(start, end);
  // 12257 samples at 11025 Hz is about 1.112 s: the first effect plays to its own end, and nothing
  // follows it.
  EXPECT_NEAR(Seconds(end - start), 12257.0 / 11025.0, 0.05);
  EXPECT_NEAR(spectrum::Dominant(Slice(out, end - 4096, end), AudioCapture::Rate()), 700.0, 40.0);
}

TEST(SoundTest, EveryEffectPeaksAtTheSameLevelTwoDecibelsBelowFullScale) {
  // The waves are stored between -1.5 and -4.5 dBFS; played, they all peak at -2 dBFS.
  constexpr int kLengthMs[kSoundCount] = {243, 749, 1112, 1475, 78, 526};
  for (int id = 1; id <= kSoundCount; ++id) {
    SCOPED_TRACE(id);
    AudioCapture capture;
    {
      Sound sound;
      sound.PlaySound(SoundId{id});
      WaitMilliseconds(kLengthMs[id - 1] + 100);
    }
    double peak = 0;
    for (double sample : capture.RecordedStereo()) peak = std::max(peak, std::abs(sample));
    // A peak of 0 would give minus infinity here, so a silent effect fails this check too.
    EXPECT_NEAR(20 * std::log10(peak), -2.0, 0.1);
  }
}

TEST(SoundTest, UnknownIdsAndAMissingDeviceAreSilentAndHarmless) {
  {
    AudioCapture capture;
    {
      Sound sound;
      // None of these ids is played by the other tests, and none may produce any sound.
      for (int id : {-1, 0, 7, 1000}) sound.PlaySound(SoundId{id});
      EXPECT_FALSE(sound.IsPlaying());
      WaitMilliseconds(100);
    }
    EXPECT_EQ(FirstSound(capture.Recorded()), capture.Recorded().size());
  }
  // Without a device, every id from 0 to 7 must still leave the player silent.
  NoAudioDevice noDevice;
  Sound sound;
  for (int id = 0; id <= 7; ++id) sound.PlaySound(SoundId{id});
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
