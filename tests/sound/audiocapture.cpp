/*
 * Captures SDL's mixed output in a raw file inside a temporary folder. The constructor sets the
 * disk driver through environment variables, and the destructor returns SDL to the dummy driver.
 * Recorded() reads the file back and folds each stereo frame into one mono sample. NoAudioDevice
 * names a driver that cannot open, and WaitMilliseconds sleeps in real time.
 */
#include "sound/audiocapture.h"

#include "view/audiodevice.h"

#include <QFile>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

AudioCapture::AudioCapture() : file_((folder_.path() + "/out.raw").toStdString()) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
}

AudioCapture::~AudioCapture() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_DISKAUDIOFILE");
}

int AudioCapture::Rate() { return AudioDevice::kFrequency; }

std::vector<double> AudioCapture::Recorded() const {
  // The mixer's output: signed 16-bit stereo frames in the machine's byte order.
  QFile file(QString::fromStdString(file_));
  std::vector<double> mono;
  if (!file.open(QIODevice::ReadOnly)) return mono;
  const QByteArray bytes = file.readAll();
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
  // Each frame is 4 bytes, so a trailing partial frame is dropped.
  const std::size_t frames = static_cast<std::size_t>(bytes.size()) / 4;
  mono.reserve(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // The two 16-bit samples are summed and divided by 65536, giving their average scaled to
    // -1..1: 32767 and 32767 give 65534/65536, just under 1.
    mono.push_back((samples[2 * i] + samples[2 * i + 1]) / 65536.0);
  }
  return mono;
}

NoAudioDevice::NoAudioDevice() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }

NoAudioDevice::~NoAudioDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

void WaitMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
