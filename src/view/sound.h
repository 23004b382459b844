#pragma once

#include "game/soundid.h"

#include <array>
#include <memory>

struct Mix_Chunk;
class AudioDevice;

// The six sound effects, played from memory on one voice: a new effect cuts off the one still
// playing. The device is opened and the waves are loaded when the first effect is played.
// Without an output device everything is silent.
class Sound {
 public:
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Returns at once. Nothing when SoundOn is false, the id is not one of the six, the wave is
  // empty or there is no device.
  void PlaySound(SoundId soundId);

  bool SoundOn = true;

  // Whether an effect is sounding right now.
  bool IsPlaying() const;

 private:
  bool Load();

  std::unique_ptr<AudioDevice> device_;
  bool loaded_ = false;
  std::array<Mix_Chunk*, kSoundCount> waves_{};
  // Each wave's gain to the common effect peak.
  std::array<float, kSoundCount> gains_{};
};
