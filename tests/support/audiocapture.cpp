/*
 * Routes SDL output to a raw file through environment variables set at construction and reset on
 * destruction. RecordedStereo decodes the file into interleaved left and right samples scaled to
 * -1..1, and Recorded averages each pair into one mono sample. NoAudioDevice points SDL at a
 * driver name that does not exist, and WaitMilliseconds sleeps in real time.
 */
#include "support/audiocapture.h"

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

std::vector<double> AudioCapture::RecordedStereo() const {
  // The mixer's output: signed 16-bit stereo frames in the machine's byte order.
  QFile file(QString::fromStdString(file_));
  std::vector<double> stereo;
  if (!file.open(QIODevice::ReadOnly)) return stereo;
  const QByteArray bytes = file.readAll();
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
  // Only whole 4-byte frames count, two samples each: 10 bytes give 2 frames and 4 samples, and
  // the last 2 bytes are ignored.
  const std::size_t count = static_cast<std::size_t>(bytes.size()) / 4 * 2;
  stereo.reserve(count);
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (std::size_t i = 0; i < count; ++i) stereo.push_back(samples[i] / 32768.0);
  return stereo;
}

std::vector<double> AudioCapture::Recorded() const {
  const std::vector<double> stereo = RecordedStereo();
  std::vector<double> mono;
  mono.reserve(stereo.size() / 2);
  // The test i + 1 < size stops before an unpaired last sample.
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
    mono.push_back((stereo[i] + stereo[i + 1]) / 2);
  return mono;
}

NoAudioDevice::NoAudioDevice() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }

NoAudioDevice::~NoAudioDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

void WaitMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
