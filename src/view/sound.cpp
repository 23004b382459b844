#include "view/sound.h"

#include "view/audiodevice.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// The effect list `waves`, in SoundId order.
constexpr std::array<const char*, Sound::kSoundCount> kWaveFiles = {
    ":/sounds/correct.wav", ":/sounds/wrong.wav",    ":/sounds/gameover.wav",
    ":/sounds/level.wav",   ":/sounds/ringside.wav", ":/sounds/dealt.wav"};

// The only channel there is: playing on it halts whatever it was playing.
constexpr int kEffectChannel = 0;
// The waves are stored near full scale; played at this level they stand a few decibels above
// the music, clear cues that do not startle.
constexpr int kEffectVolume = 40;

Mix_Chunk* LoadWave(const char* path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return nullptr;
  // The mixer converts the wave to the device's format here, so playing costs nothing later.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
  return source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
}

}  // namespace

Sound::Sound() : device_(std::make_unique<AudioDevice>()) {
  if (!device_->IsOpen()) return;
  for (int i = 0; i < kSoundCount; ++i) waves_[i] = LoadWave(kWaveFiles[i]);
  Mix_Volume(kEffectChannel, kEffectVolume);
}

Sound::~Sound() {
  if (device_->IsOpen()) Mix_HaltChannel(kEffectChannel);
  for (Mix_Chunk* wave : waves_) {
    if (wave != nullptr) Mix_FreeChunk(wave);
  }
}

void Sound::PlaySound(int soundId) {
  if (!SoundOn) return;
  if (soundId < 1 || soundId > kSoundCount) return;
  Mix_Chunk* wave = waves_[soundId - 1];
  if (wave == nullptr || wave->alen == 0 || !device_->IsOpen()) return;
  Mix_PlayChannel(kEffectChannel, wave, 0);
}

bool Sound::IsPlaying() const { return device_->IsOpen() && Mix_Playing(kEffectChannel) != 0; }
