#pragma once

#include <array>
#include <memory>

struct Mix_Chunk;
class AudioDevice;

// The six sound effects, played from memory on one channel: a new effect cuts off the one still
// playing. Without an output device everything is silent.
class Sound {
 public:
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // SoundId 1..6; returns at once. Nothing when SoundOn is false, the wave is empty or there
  // is no device.
  void PlaySound(int soundId);

  bool SoundOn = true;

  static constexpr int kSoundCount = 6;
  // Whether an effect is sounding right now.
  bool IsPlaying() const;

 private:
  std::unique_ptr<AudioDevice> device_;
  std::array<Mix_Chunk*, kSoundCount> waves_{};
};
