// Measures how soon an effect starts: the time from PlaySound to the audio callback that mixes
// its first samples, over many tries at random moments. What the player hears comes one mixing
// buffer later still, when the device has played that buffer out. Runs on whatever driver
// SDL_AUDIODRIVER names (the disk driver keeps real time without a sound card).
#include "view/audiodevice.h"
#include "view/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::atomic<Uint64> firstMixed{0};
std::atomic<bool> armed{false};

// Runs after every mixed buffer; the first one with sound in it after the start is the effect's.
void NoteMixed(void*, Uint8* stream, int length) {
  if (!armed) return;
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < length / 2; ++i) {
    if (samples[i] != 0) {
      Uint64 expected = 0;
      firstMixed.compare_exchange_strong(expected, SDL_GetPerformanceCounter());
      return;
    }
  }
}

}  // namespace

int main() {
  if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  }
  AudioDevice device;
  Sound sound;
  if (!device.Open()) {
    std::fprintf(stderr, "no audio device\n");
    return 1;
  }
  Mix_SetPostMix(NoteMixed, nullptr);
  std::vector<double> delays;
  unsigned seed = 12345;
  for (int trial = 0; trial < 200; ++trial) {
    seed = seed * 1103515245u + 12345u;
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + (seed >> 8) % 20000));
    // The last try's effect is silenced first, so the probe hears only the new one.
    armed = false;
    AudioDevice::StopEffect();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    firstMixed = 0;
    armed = true;
    const Uint64 start = SDL_GetPerformanceCounter();
    sound.PlaySound(SoundId::Correct);
    while (firstMixed == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    delays.push_back(1000.0 * static_cast<double>(firstMixed - start) /
                     static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  std::sort(delays.begin(), delays.end());
  double sum = 0;
  for (double d : delays) sum += d;
  const double buffer = 1000.0 * AudioDevice::BufferFrames() / AudioDevice::Frequency();
  std::printf("mixing buffer: %d frames at %d Hz = %.1f ms\n", AudioDevice::BufferFrames(),
              AudioDevice::Frequency(), buffer);
  std::printf("PlaySound to first mixed: mean %.2f ms, median %.2f ms, 95%% %.2f ms, max %.2f ms\n",
              sum / static_cast<double>(delays.size()), delays[delays.size() / 2],
              delays[delays.size() * 95 / 100], delays.back());
  std::printf(
      "so heard after about %.1f ms on average, at most %.1f ms (plus the device's own "
      "queue)\n",
      sum / static_cast<double>(delays.size()) + buffer, delays.back() + buffer);
  return 0;
}
