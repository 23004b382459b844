// Measures what the first effect of a run costs: opening the audio device (with the audio
// libraries, where they are loaded then) and the first PlaySound (which loads the waves), in a
// fresh process, with the processor time the whole process has used by then. Run it several
// times; each run is one first effect. Runs on whatever driver SDL_AUDIODRIVER names (default:
// the disk driver into /dev/null).
#include "view/audiodevice.h"
#include "view/sound.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

double ProcessorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main() {
  if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  }
  const double processorBefore = ProcessorMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  AudioDevice device;
  const bool open = device.Open();
  const auto opened = std::chrono::steady_clock::now();
  Sound sound;
  sound.PlaySound(SoundId::Correct);
  const auto played = std::chrono::steady_clock::now();
  const double processorAfter = ProcessorMilliseconds();
  std::printf(
      "open %s %.2f ms, first PlaySound %.2f ms, processor %.2f ms in them, %.2f ms in all\n",
      open ? "ok" : "failed", Milliseconds(opened - start), Milliseconds(played - opened),
      processorAfter - processorBefore, processorAfter);
  return open ? 0 : 1;
}
