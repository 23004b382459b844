#pragma once

// One audio output shared by the effects and the music. SDL's audio subsystem and the mixer
// are opened by the first holder and closed by the last, so Sound and Music can live side by
// side (and come and go in tests) without opening the device twice or closing it under the
// other one's feet.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False when no output device could be opened: then everything stays silent.
  bool IsOpen() const;

  // The mixer's output format, valid while open.
  static int Frequency();
  static int BufferFrames();

  // Requested mixing buffer: small, so an effect starts within a few milliseconds.
  static constexpr int kBufferFrames = 512;
  static constexpr int kFrequency = 44100;
};
