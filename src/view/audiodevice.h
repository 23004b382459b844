#pragma once

#include <cstddef>
#include <cstdint>

// Something that plays in the audio thread: the music. Render writes `frames` interleaved
// stereo frames, full scale being 1.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  virtual void Render(float* stereo, int frames) = 0;
};

// One audio output shared by the effects and the music. The audio libraries are loaded
// (AudioLibrary) and SDL's audio subsystem and the mixer opened only when something is first to
// be heard, and the device is closed by the last holder, so Sound and Music can live side by
// side (and come and go in tests) without opening the device twice or closing it under the
// other one's feet. A game that is never heard loads and opens nothing.
//
// The mix is done here: one effect voice and the music. The effects sit at a fixed peak level
// above the music, and the music alone gives way where the two together would reach the
// ceiling, so nothing ever clips and the effects are never dulled.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the output on the first call (while the device has holders, a failed open is not
  // tried again). False when there is no output device or the audio libraries are missing:
  // then everything stays silent.
  bool Open();
  bool IsOpen() const;

  // The mixer's output format, valid while open.
  static int Frequency();
  static int BufferFrames();

  // Starts an effect: `frames` stereo frames of signed 16-bit samples in the device's format,
  // scaled by `gain`. A new effect cuts off the one still sounding. The samples must outlive
  // the effect (StopEffect ends it at once).
  static void PlayEffect(const std::int16_t* samples, std::size_t frames, float gain);
  static void StopEffect();
  static bool EffectPlaying();

  // The music now playing, or nullptr. Once this returns, the audio thread no longer touches
  // the source it replaced.
  static void SetMusic(MusicSource* source);
  // Takes the source out of the mix if it is the one playing.
  static void RemoveMusic(const MusicSource* source);

  // Requested mixing buffer: small, so an effect starts within a few milliseconds.
  static constexpr int kBufferFrames = 256;
  // The effects were recorded at 22 kHz and below, and the music's instruments hold little
  // above 11 kHz: at this rate nothing is lost, and the synthesizer does half the work.
  static constexpr int kFrequency = 22050;
  // Every effect peaks at -2 dBFS, whatever level its wave was stored at.
  static constexpr float kEffectPeak = 0.7943f;
  // The mix never goes above -0.6 dBFS.
  static constexpr float kCeiling = 0.9333f;
};
